/*
 * Supplies the shared look of the windows: fonts, palette colours, helpers that place captioned
 * controls, and two behaviours. EnterPressesButton clicks its button when Enter is pressed.
 * FirstShowCentring centres a window on its first show, then removes and deletes itself. Each
 * filter is parented to the widget it watches, so it goes away with that widget.
 */
#include "ui/look.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace tarnholt {

namespace {

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every event other than a key press passes through untouched.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries the keypad modifier; any other modifier makes a shortcut.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Only enabled buttons are clicked; anything else lets the Enter key through.
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        // A held Enter clicks once, while the repeats are still swallowed by the true below.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

void centreOnScreen(QWidget *window)
{
    // A window not yet on a screen is left where it is.
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        // Example: available area 0,0 to 1920×1040 has centre (959,519). A 600×400 frame then
        // moves to (660,320).
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// Watches the window for its first show event. It sees the event before the window's own
// handling does: a dialog, moved here, then no longer places itself over its parent.
class FirstShowCentring : public QObject {
public:
    FirstShowCentring(QWidget *window, std::function<void()> alsoOnFirstShow)
        : QObject(window), m_window(window), m_alsoOnFirstShow(std::move(alsoOnFirstShow))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            // The filter is removed first, so later shows of the window are not centred again.
            m_window->removeEventFilter(this);
            centreOnScreen(m_window);
            if (m_alsoOnFirstShow)
                m_alsoOnFirstShow();
            // deleteLater is used rather than delete, because this filter call is still running.
            deleteLater();
        }
        // Returning false lets the window handle its show as usual.
        return false;
    }

private:
    QWidget *const m_window;
    const std::function<void()> m_alsoOnFirstShow;
};

} // namespace

QFont verdanaFont(qreal points, Weight weight, Underline underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    // Weight is either regular or bold.
    font.setBold(weight == Weight::Bold);
    font.setUnderline(underline == Underline::Yes);
    return font;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autofill, a child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // All three text roles are set, so labels, frames and buttons all take the colour.
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void keepLightScrollBar(QAbstractScrollArea *box)
{
    // The scroll bar takes the style's standard palette, so a coloured parent palette does not
    // reach it.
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
    // Auto-default is off, so the dialog's default-button handling does not claim Enter; the
    // filter below handles it.
    button->setAutoDefault(false);
    pressOnEnter(button);
    return button;
}

void pressOnEnter(QAbstractButton *button)
{
    // One filter per button, owned by it, so that it goes with the button.
    button->installEventFilter(new EnterPressesButton(button));
}

void centreOnFirstShow(QWidget *window, std::function<void()> alsoOnFirstShow)
{
    // No pointer is kept: the window owns the object, and the object deletes itself after the
    // first show.
    new FirstShowCentring(window, std::move(alsoOnFirstShow));
}

} // namespace tarnholt
