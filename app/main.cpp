#include "assets/sign_pictures.h"
#include "shell/single_instance.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnholt"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orrelsoft.tarnholt"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(tarnholt::ProgramIcon());
    // Windows come and go (the main and the result window hand over to each other, and to the
    // exit screen); the program ends only from the exit screen.
    QApplication::setQuitOnLastWindowClosed(false);

    // Holding the lock for the whole run is what keeps a second copy out.
    tarnholt::SingleInstance instance;
    if (!tarnholt::StartUp(instance))
        return 0;
    return QApplication::exec();
}
