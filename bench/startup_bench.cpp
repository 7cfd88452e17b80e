// The program's own start-up, StartUp as main() runs it, ended as soon as the main window has
// been painted once. Its settings and lock live in folders of its own, so the update reminder
// finds its date there and never asks, and a running copy of the program is not disturbed.

#include "bench/first_paint.h"
#include "shell/single_instance.h"
#include "shell/startup.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// XDG_CONFIG_HOME and XDG_RUNTIME_DIR, kept between runs so that every run but the first is an
// ordinary start (a stored date, no write), and private as Qt wants the runtime folder.
void UseBenchFolders()
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "tarnholt-bench";
    for (const char *name : {"config", "runtime"}) {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    }
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
}

} // namespace

int main(int argc, char *argv[])
{
    UseBenchFolders();
    // From here on as app/main.cpp, with the watcher that ends the run at the first picture.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnholt"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orrelsoft.tarnholt"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    tarnholt::bench::EndAfterFirstPaint(
        [](const QWidget *window) { return window->objectName() == QLatin1String("frmMain"); });

    tarnholt::SingleInstance instance;
    if (!tarnholt::StartUp(instance))
        return 1;
    return QApplication::exec();
}
