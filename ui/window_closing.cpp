/*
 * Shows the exit screen unless shutdown is underway, and always accepts the close.
 */
#include "ui/window_closing.h"

#include "shell/shutdown.h"
#include "ui/exit_screen.h"

#include <QCloseEvent>

namespace tarnholt {

void closeToExitScreen(QCloseEvent *event)
{
    if (!isShuttingDown())
        showExitScreen();
    event->accept();
}

} // namespace tarnholt
