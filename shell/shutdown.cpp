#include "shell/shutdown.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tarnholt {

namespace {

bool shuttingDown = false;

} // namespace

void closeAllAndExit()
{
    shuttingDown = true;

    // A window's close handling may delete another window, so hold them weakly.
    QList<QPointer<QWidget>> windows;
    for (QWidget *const widget : QApplication::topLevelWidgets())
        windows.append(widget);
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (!window.isNull())
            window->close();
    }

    // quit() is lost when no event loop runs yet, so then it waits for the loop to start.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
    else
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

bool isShuttingDown()
{
    return shuttingDown;
}

void endProcessIfTeardownHangs(int status, std::chrono::milliseconds grace)
{
    // A teardown that finishes ends the process, and this thread with it.
    std::thread([status, grace] {
        std::this_thread::sleep_for(grace);
        std::fflush(nullptr);
        std::_Exit(status);
    }).detach();
}

} // namespace tarnholt
