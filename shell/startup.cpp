#include "shell/startup.h"

#include "shell/message_box.h"
#include "shell/random.h"
#include "shell/shutdown.h"
#include "shell/single_instance.h"
#include "shell/update_reminder.h"
#include "ui/frm_main.h"

namespace tarnholt {

bool StartUp(SingleInstance &instance)
{
    if (!instance.tryAcquire()) {
        ShowMessage(nullptr, QStringLiteral("Application is already running"),
                    QMessageBox::Information);
        CloseAllAndExit();
        return false;
    }

    SeedProgramRandom();
    RemindOfUpdate();

    // It deletes itself when closed; the exit screen takes over from there.
    auto *mainWindow = new frmMain;
    mainWindow->show();
    mainWindow->PickFrontPromoLabel();
    return true;
}

} // namespace tarnholt
