#include "ui/window_closing.h"

#include "shell/shutdown.h"
#include "ui/frm_nag_screen2.h"

#include <QCloseEvent>

namespace tarnholt {

void closeToExitScreen(QCloseEvent *event)
{
    if (!isShuttingDown())
        showExitScreen();
    event->accept();
}

} // namespace tarnholt
