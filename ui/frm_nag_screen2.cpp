#include "ui/frm_nag_screen2.h"

#include <QCoreApplication>

namespace tarnholt {

void ShowExitScreen()
{
    QCoreApplication::quit();
}

} // namespace tarnholt
