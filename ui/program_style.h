#pragma once

#include <QProxyStyle>

class QStyleOptionComboBox;

namespace tarnholt {

// Fusion with the program's own faces: buttons and drop-down lists are flat in the colours each
// control sets (Button and ButtonText of its palette), and a list opens as a plain list that
// takes the list's palette and its number of visible rows. The menu bar's extension icon is
// looked up only when first shown.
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
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    void drawButtonPanel(const QStyleOption &option, QPainter *painter) const;
    void drawListFace(const QStyleOptionComboBox &option, QPainter *painter,
                      const QWidget *widget) const;
};

// Makes ProgramStyle the application's style; the application owns it.
void useProgramStyle();

} // namespace tarnholt
