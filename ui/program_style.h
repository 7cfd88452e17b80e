#pragma once

#include <QProxyStyle>

class QStyleOptionComboBox;

namespace tarnholt {

// Fusion with the program's own faces: buttons and drop-down lists are flat in the colours each
// control sets (Button and ButtonText of its palette), and a list opens as a plain list that
// takes the list's palette and its number of visible rows.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    void drawButtonPanel(const QStyleOption &option, QPainter *painter) const;
    void drawListFace(const QStyleOptionComboBox &option, QPainter *painter,
                      const QWidget *widget) const;
};

// Draws one of the program's windows in ProgramStyle, whatever the desktop's style: the window
// and every widget in it, those it makes later (a list's drop-down, a context menu) included.
// Qt's dialogs and message boxes opened over it keep the desktop's style, as in every other
// program on that desktop. Call it once the window has made its widgets.
void useProgramStyle(QWidget *window);

} // namespace tarnholt
