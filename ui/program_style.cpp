#include "ui/program_style.h"

#include "ui/deferred_icon.h"

#include <QApplication>
#include <QPainter>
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

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (option == nullptr && (standardIcon == SP_ToolBarHorizontalExtensionButton ||
                              standardIcon == SP_ToolBarVerticalExtensionButton))
        return deferredStandardIcon(baseStyle(), standardIcon);
    return QProxyStyle::standardIcon(standardIcon, option, widget);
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

void useProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace tarnholt
