#include "ui/window_closing.h"

#include "ui/frm_nag_screen2.h"

#include <QCloseEvent>

namespace tarnholt {

void CloseToExitScreen(QCloseEvent *event)
{
    ShowExitScreen();
    event->accept();
}

} // namespace tarnholt
