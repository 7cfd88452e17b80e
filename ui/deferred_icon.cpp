#include "ui/deferred_icon.h"

#include "assets/lazy_icon_engine.h"

#include <QPointer>

namespace tarnholt {

namespace {

// Stands in for a standard icon of a style until the icon is needed, then asks the style. The
// extension icons do not depend on the widget, so none is kept.
class DeferredIconEngine final : public LazyIconEngine {
public:
    DeferredIconEngine(QStyle *style, QStyle::StandardPixmap which) : m_style(style), m_which(which)
    {
    }

    QIconEngine *clone() const override
    {
        auto *copy = new DeferredIconEngine(m_style, m_which);
        copy->takeIconOf(*this);
        return copy;
    }
    QString key() const override { return QStringLiteral("tarnholt-deferred-standard-icon"); }
    // Every standard icon of the styles the program runs in has pixels; saying so spares the
    // look-up where a widget only asks whether it has an icon.
    bool isNull() override { return made() && icon().isNull(); }

protected:
    QIcon makeIcon() override
    {
        const QStyle *style = m_style.data();
        return style != nullptr ? style->standardIcon(m_which) : QIcon();
    }

private:
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
};

} // namespace

QIcon deferredStandardIcon(QStyle *style, QStyle::StandardPixmap which)
{
    return QIcon(new DeferredIconEngine(style, which));
}

} // namespace tarnholt
