#include "ui/enter_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tarnholt {

namespace {

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries the keypad modifier; any other modifier makes a shortcut.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void pressOnEnter(QAbstractButton *button)
{
    // One filter per button, owned by it, so that it goes with the button.
    button->installEventFilter(new EnterPressesButton(button));
}

} // namespace tarnholt
