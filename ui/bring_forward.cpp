#include "ui/bring_forward.h"

#include "ui/exit_screen.h"

#include <QApplication>
#include <QWidget>

namespace tarnholt {

QWidget *windowToBringForward()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *shown = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        if (qobject_cast<ExitScreen *>(window))
            return window;
        shown = window;
    }
    return shown;
}

void bringProgramForward(const QString &activationToken)
{
    QWidget *window = windowToBringForward();
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    // Qt's Wayland plugin takes the token from this variable when the window asks for the focus;
    // it must not linger for the programs this one starts (the browser).
    const bool handOn = !activationToken.isEmpty();
    if (handOn)
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window->activateWindow();
    if (handOn)
        qunsetenv("XDG_ACTIVATION_TOKEN");
    // Where the desktop refuses the focus, it marks the window instead; taking the focus clears
    // the mark.
    QApplication::alert(window);
}

} // namespace tarnholt
