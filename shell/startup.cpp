#include "shell/startup.h"

#include "assets/sign_pictures.h"

#include "shell/message_box.h"
#include "shell/random.h"
#include "shell/shutdown.h"
#include "shell/single_instance.h"
#include "shell/update_reminder.h"
#include "ui/frm_main.h"

#include <QApplication>

namespace tarnholt {

void ConfigureApplication()
{
    QApplication::setApplicationName(QStringLiteral("tarnholt"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orrelsoft.tarnholt"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(ProgramIcon());
    // Windows come and go (the main and the result window hand over to each other, and to the
    // exit screen); the program ends only from the exit screen.
    QApplication::setQuitOnLastWindowClosed(false);
}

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
