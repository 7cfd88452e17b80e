#include "app/startup.h"

#include "assets/sign_pictures.h"
#include "shell/forward_request.h"
#include "shell/random.h"
#include "shell/shutdown.h"
#include "shell/single_instance.h"
#include "shell/update_reminder.h"
#include "site/page_opener.h"
#include "ui/bring_forward.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

namespace tarnholt {

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("tarnholt"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orrelsoft.tarnholt"));
    // Every window shows it: none has an icon of its own.
    QApplication::setWindowIcon(programIcon());
    // Windows come and go (the main and the result window hand over to each other, and to the
    // exit screen); the program ends only from the exit screen.
    QApplication::setQuitOnLastWindowClosed(false);
}

void remindOfUpdate()
{
    const QString programName =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (programName.isEmpty())
        return;

    QSettings store(programName, programName);
    // Only the user's own remembered date counts, never a system-wide default.
    store.setFallbacksEnabled(false);
    remindOfUpdate(
        store, QDate::currentDate(),
        [] { return askYesNo(nullptr, updateQuestion(), QMessageBox::Information); },
        [] { openPublisherPage(PublisherPage::DownloadWebPage); });
}

bool startUp(SingleInstance &instance)
{
    const QString forwardAddress = forwardAddressFor(instance.lockFilePath());
    if (!instance.tryAcquire()) {
        // Taken before any window of ours shows: Qt may spend it on the first one it activates.
        const QString activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
        // The first copy may be showing its always-on-top exit screen; the message must not
        // open unseen beneath it.
        showMessageAboveAll(
            QCoreApplication::translate("StartUp", "Application is already running"),
            QMessageBox::Information);
        // Then the user finds the copy that runs in front.
        requestForward(forwardAddress, activationToken);
        closeAllAndExit();
        return false;
    }

    // It lives as long as the application.
    auto *forwardRequests =
        new ForwardRequestListener(forwardAddress, QCoreApplication::instance());
    QObject::connect(forwardRequests, &ForwardRequestListener::forwardRequested, forwardRequests,
                     &bringProgramForward);

    seedProgramRandom();
    remindOfUpdate();

    // It deletes itself when closed; the exit screen takes over from there.
    auto *mainWindow = new MainWindow;
    mainWindow->show();
    mainWindow->pickFrontPromoLabel();
    return true;
}

} // namespace tarnholt
