#include "ui/look.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tarnholt {

QFont VerdanaFont(qreal points, Weight weight, Underline underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    font.setUnderline(underline == Underline::Yes);
    return font;
}

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void CentreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

QLabel *PlaceLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                   const QColor &colour, const QFont &font)
{
    auto *label = Place<QLabel>(parent, name, geometry);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    SetTextColour(label, colour);
    return label;
}

QGroupBox *PlaceFrame(QWidget *parent, const char *name, const QRect &geometry,
                      const QString &caption, const QColor &background, const QColor &captionColour,
                      const QFont &captionFont)
{
    auto *frame = Place<QGroupBox>(parent, name, geometry);
    frame->setTitle(caption);
    frame->setFont(captionFont);
    SetBackground(frame, background);
    SetTextColour(frame, captionColour);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QPushButton *PlaceButton(QWidget *parent, const char *name, const QRect &geometry,
                         const QString &caption, const QFont &font)
{
    auto *button = Place<QPushButton>(parent, name, geometry);
    button->setText(caption);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Colour::Lavender);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    button->setAutoDefault(false);
    return button;
}

} // namespace tarnholt
