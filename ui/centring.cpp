#include "ui/centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tarnholt {

namespace {

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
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
            m_window->removeEventFilter(this);
            centreOnScreen(m_window);
            if (m_alsoOnFirstShow)
                m_alsoOnFirstShow();
            deleteLater();
        }
        return false;
    }

private:
    QWidget *const m_window;
    const std::function<void()> m_alsoOnFirstShow;
};

} // namespace

void centreOnFirstShow(QWidget *window, std::function<void()> alsoOnFirstShow)
{
    new FirstShowCentring(window, std::move(alsoOnFirstShow));
}

} // namespace tarnholt
