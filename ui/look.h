#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tarnholt {

// The program's colours.
namespace Colour {
inline const QColor Purple{83, 55, 104};
inline const QColor LightYellow{255, 255, 128};
inline const QColor Cyan{0, 255, 255};
inline const QColor PaleCyan{128, 255, 255};
inline const QColor LightCyan{192, 255, 255};
inline const QColor Green{0, 255, 0};
inline const QColor Lavender{192, 192, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Parchment{238, 232, 170};
} // namespace Colour

enum class Weight { Regular, Bold };
enum class Underline { No, Yes };

// Verdana where the machine has it; fontconfig substitutes a close relative elsewhere.
QFont VerdanaFont(qreal points, Weight weight = Weight::Regular,
                  Underline underline = Underline::No);

// Background colour and default font of a window or a container.
void SetBackground(QWidget *widget, const QColor &colour);
void SetTextColour(QWidget *widget, const QColor &colour);

// Children are placed by hand at twips positions: each gets its parent, name and rectangle.
template <typename Widget> Widget *Place(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

void CentreOnScreen(QWidget *window);

// A plain label: transparent, one colour, one font.
QLabel *PlaceLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                   const QColor &colour, const QFont &font);

// A caption frame with a coloured background and caption.
QGroupBox *PlaceFrame(QWidget *parent, const char *name, const QRect &geometry,
                      const QString &caption, const QColor &background, const QColor &captionColour,
                      const QFont &captionFont);

// A command button in the program's face colour.
QPushButton *PlaceButton(QWidget *parent, const char *name, const QRect &geometry,
                         const QString &caption, const QFont &font);

} // namespace tarnholt
