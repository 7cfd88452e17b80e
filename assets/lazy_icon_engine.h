#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPainter>

namespace tarnholt {

// An icon engine that makes its icon only when pixels or sizes are first asked for, and then
// hands every question on to it. Subclasses say how the icon is made.
class LazyIconEngine : public QIconEngine {
public:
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

protected:
    virtual QIcon makeIcon() = 0;
    bool made() const { return m_made; }
    const QIcon &icon()
    {
        if (!m_made) {
            m_made = true;
            m_icon = makeIcon();
        }
        return m_icon;
    }
    // For clone(): a copy keeps what was made.
    void takeIconOf(const LazyIconEngine &other)
    {
        m_icon = other.m_icon;
        m_made = other.m_made;
    }

private:
    QIcon m_icon;
    bool m_made = false;
};

} // namespace tarnholt
