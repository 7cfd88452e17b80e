#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <functional>

class QAbstractButton;
class QAbstractScrollArea;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tarnholt {

// The program's colours.
inline const QColor kPurple{83, 55, 104};
inline const QColor kLightYellow{255, 255, 128};
inline const QColor kCyan{0, 255, 255};
inline const QColor kPaleCyan{128, 255, 255};
inline const QColor kLightCyan{192, 255, 255};
inline const QColor kGreen{0, 255, 0};
inline const QColor kLavender{192, 192, 255};
inline const QColor kYellow{255, 255, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kParchment{238, 232, 170};

enum class Weight { Regular, Bold };
enum class Underline { No, Yes };

// Verdana where the machine has it; fontconfig substitutes a close relative elsewhere.
QFont verdanaFont(qreal points, Weight weight = Weight::Regular,
                  Underline underline = Underline::No);

// Background colour and default font of a window or a container.
void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
// A light box keeps its scroll bar in the style's own light colours, whatever the desktop's
// colours are: a dark desktop palette would put a dark bar beside the light box.
void keepLightScrollBar(QAbstractScrollArea *box);

// Children are placed by hand at twips positions: each gets its parent, name and rectangle.
template <typename Widget> Widget *place(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// A plain label: transparent, one colour, one font.
QLabel *placeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                   const QColor &colour, const QFont &font);

// A label of several lines: wrapped, from the top left.
QLabel *placeParagraph(QWidget *parent, const char *name, const QRect &geometry,
                       const QString &text, const QColor &colour, const QFont &font);

// A caption frame with a coloured background and caption.
QGroupBox *placeFrame(QWidget *parent, const char *name, const QRect &geometry,
                      const QString &caption, const QColor &background, const QColor &captionColour,
                      const QFont &captionFont);

// A command button in the program's face colour, pressed by Enter as well as Space.
QPushButton *placeButton(QWidget *parent, const char *name, const QRect &geometry,
                         const QString &caption, const QFont &font);

// A focused button is pressed by Enter and Return as well as by Space, as on every desktop.
// Qt does this only for a dialog's auto-default buttons; ours are neither default nor
// auto-default, so that Enter keeps no window-wide meaning.
void pressOnEnter(QAbstractButton *button);

// Centres the window on its screen as it is shown the first time, before it appears; later
// showings leave it where it was. alsoOnFirstShow, if given, runs at that moment too.
void centreOnFirstShow(QWidget *window, std::function<void()> alsoOnFirstShow = {});

} // namespace tarnholt
