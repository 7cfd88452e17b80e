#include "ui/look.h"

#include "ui/enter_presses_button.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace tarnholt {

QFont verdanaFont(qreal points, Weight weight, Underline underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    font.setUnderline(underline == Underline::Yes);
    return font;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void keepLightScrollBar(QAbstractScrollArea *box)
{
    box->verticalScrollBar()->setPalette(box->style()->standardPalette());
}

QLabel *placeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                   const QColor &colour, const QFont &font)
{
    auto *label = place<QLabel>(parent, name, geometry);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

QLabel *placeParagraph(QWidget *parent, const char *name, const QRect &geometry,
                       const QString &text, const QColor &colour, const QFont &font)
{
    QLabel *label = placeLabel(parent, name, geometry, text, colour, font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QGroupBox *placeFrame(QWidget *parent, const char *name, const QRect &geometry,
                      const QString &caption, const QColor &background, const QColor &captionColour,
                      const QFont &captionFont)
{
    auto *frame = place<QGroupBox>(parent, name, geometry);
    frame->setTitle(caption);
    frame->setFont(captionFont);
    setBackground(frame, background);
    setTextColour(frame, captionColour);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QPushButton *placeButton(QWidget *parent, const char *name, const QRect &geometry,
                         const QString &caption, const QFont &font)
{
    auto *button = place<QPushButton>(parent, name, geometry);
    button->setText(caption);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, kLavender);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    button->setAutoDefault(false);
    pressOnEnter(button);
    return button;
}

} // namespace tarnholt
