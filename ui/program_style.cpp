#include "ui/program_style.h"

#include <QApplication>
#include <QChildEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace tarnholt {

namespace {

// As in Fusion, the focus shows once the user moves it with the keyboard.
bool showsFocus(const QStyleOption &option)
{
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

// A one-pixel frame whose top and left edges are drawn in one colour and whose bottom and
// right edges in another: the same pair swapped makes a raised face look pressed.
void drawEdges(QPainter *painter, const QRect &rect, const QColor &topLeft,
               const QColor &bottomRight)
{
    painter->setPen(topLeft);
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->setPen(bottomRight);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand) {
        drawButtonPanel(*option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ComboBox) {
        if (const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            drawListFace(*list, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // A menu-like pop-up would take the menu's colours and ignore the list's row limit.
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// The face in the button colour, flat; a pressed button sinks by its edges, and the focus is a
// frame in the highlight colour just inside them.
void ProgramStyle::drawButtonPanel(const QStyleOption &option, QPainter *painter) const
{
    const QColor face = option.palette.color(QPalette::Button);
    const QColor shadow = face.darker(200);
    const QColor light = face.lighter(130);
    const QRect edge = option.rect.adjusted(0, 0, -1, -1);
    const bool pressed = option.state & (State_Sunken | State_On);

    painter->save();
    painter->fillRect(option.rect, face);
    if (pressed) {
        drawEdges(painter, edge, shadow, light);
        drawEdges(painter, edge.adjusted(1, 1, -1, -1), shadow.lighter(130), face);
    } else {
        drawEdges(painter, edge, light, shadow);
    }
    if (showsFocus(option)) {
        painter->setPen(option.palette.color(QPalette::Highlight));
        painter->drawRect(edge.adjusted(2, 2, -2, -2));
    }
    painter->restore();
}

// The closed list: flat in the button colour, the arrow in the text colour, and a frame that
// turns to the highlight colour while the list has the focus.
void ProgramStyle::drawListFace(const QStyleOptionComboBox &option, QPainter *painter,
                                const QWidget *widget) const
{
    const QRect edge = option.rect.adjusted(0, 0, -1, -1);
    const bool focused = showsFocus(option);

    painter->save();
    painter->fillRect(option.rect, option.palette.color(QPalette::Button));
    painter->setPen(focused ? option.palette.color(QPalette::Highlight)
                            : option.palette.color(QPalette::Button).darker(140));
    painter->drawRect(edge);
    if (focused)
        painter->drawRect(edge.adjusted(1, 1, -1, -1));
    painter->restore();

    if (option.subControls & SC_ComboBoxArrow) {
        QStyleOption arrow = option;
        arrow.rect = subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget);
        arrow.palette.setColor(QPalette::WindowText, option.palette.color(QPalette::ButtonText));
        arrow.palette.setColor(QPalette::ButtonText, option.palette.color(QPalette::ButtonText));
        proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
}

namespace {

// A window's own parts: its widgets and its pop-ups (a list's drop-down, a menu), but not the
// dialogs and message boxes opened over it, which keep the desktop's style.
bool partOfWindow(const QWidget *widget)
{
    return !widget->isWindow() || widget->windowType() == Qt::Popup;
}

// Gives a widget that a styled window makes later (a list's drop-down is made when it first
// opens) the window's style, once it is polished.
class StyleKeeper : public QObject {
public:
    explicit StyleKeeper(QObject *parent) : QObject(parent) {}

    void keep(QWidget *widget, QStyle *style)
    {
        if (widget->style() != style)
            widget->setStyle(style);
        widget->installEventFilter(this);
        for (QObject *child : widget->children()) {
            auto *childWidget = qobject_cast<QWidget *>(child);
            if (childWidget != nullptr && partOfWindow(childWidget))
                keep(childWidget, style);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            auto *parent = static_cast<QWidget *>(watched);
            auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
            if (child != nullptr && partOfWindow(child) && child->style() != parent->style())
                keep(child, parent->style());
        }
        return false;
    }
};

struct ProgramLook {
    QPointer<ProgramStyle> style;
    QPointer<StyleKeeper> keeper;
};

ProgramLook &programLook()
{
    static ProgramLook look;
    if (look.style.isNull()) {
        // The application owns both, so that they go before it does.
        look.style = new ProgramStyle;
        look.style->setParent(QCoreApplication::instance());
        look.keeper = new StyleKeeper(QCoreApplication::instance());
    }
    return look;
}

} // namespace

void useProgramStyle(QWidget *window)
{
    ProgramLook &look = programLook();
    look.keeper->keep(window, look.style);
}

} // namespace tarnholt
