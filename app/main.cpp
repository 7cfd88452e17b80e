#include "app/command_line.h"
#include "app/startup.h"
#include "app/translations.h"
#include "app/window_system_guard.h"
#include "shell/shutdown.h"
#include "shell/single_instance.h"

#include <QApplication>
#include <QLocale>

#include <optional>

int main(int argc, char *argv[])
{
    // --help, --version and --sign are answered before any window system is touched.
    if (const std::optional<int> status = tarnholt::runCommandLine(argc, argv))
        return *status;

    std::optional<tarnholt::WindowSystemGuard> unreachableDisplay(std::in_place);
    QApplication app(argc, argv);
    unreachableDisplay.reset();
    tarnholt::configureApplication();
    tarnholt::installTranslations(QLocale::system());

    // Holding the lock for the whole run is what keeps a second copy out. It is released before
    // the application is torn down.
    tarnholt::SingleInstance instance;
    const int status = tarnholt::startUp(instance) ? QApplication::exec() : 0;
    tarnholt::endProcessIfTeardownHangs(status);
    return status;
}
