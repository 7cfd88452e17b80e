#include "app/command_line.h"
#include "app/startup.h"
#include "app/translations.h"
#include "shell/shutdown.h"
#include "shell/single_instance.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    // --help, --version and --sign are answered before any window system is touched.
    if (const std::optional<int> status = tarnholt::runCommandLine(argc, argv))
        return *status;

    QApplication app(argc, argv);
    tarnholt::configureApplication();
    tarnholt::installTranslations(QLocale::system());

    // Holding the lock for the whole run is what keeps a second copy out. It is released before
    // the application is torn down.
    tarnholt::SingleInstance instance;
    const int status = tarnholt::startUp(instance) ? QApplication::exec() : 0;
    tarnholt::endProcessIfTeardownHangs(status);
    return status;
}
