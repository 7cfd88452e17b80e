#include "ui/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace tarnholt {

namespace {

// Stands in for a standard icon of a style until the icon is needed, then asks the style. The
// extension icons do not depend on the widget, so none is kept.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(QStyle *style, QStyle::StandardPixmap which) : m_style(style), m_which(which)
    {
    }

    QIconEngine *clone() const override
    {
        auto *copy = new DeferredIconEngine(m_style, m_which);
        copy->m_icon = m_icon;
        copy->m_resolved = m_resolved;
        return copy;
    }
    QString key() const override { return QStringLiteral("tarnholt-deferred-standard-icon"); }
    // Every standard icon of the styles the program runs in has pixels; saying so spares the
    // look-up where a widget only asks whether it has an icon.
    bool isNull() override { return m_resolved && m_icon.isNull(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &icon()
    {
        if (!m_resolved) {
            m_resolved = true;
            if (const QStyle *style = m_style.data(); style != nullptr)
                m_icon = style->standardIcon(m_which);
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_resolved = false;
};

} // namespace

QIcon deferredStandardIcon(QStyle *style, QStyle::StandardPixmap which)
{
    return QIcon(new DeferredIconEngine(style, which));
}

} // namespace tarnholt
