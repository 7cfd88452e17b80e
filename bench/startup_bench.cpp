// The program's own start-up, startUp as main() runs it, ended as soon as the main window has
// been painted once. Its settings and lock live in folders of its own, so the update reminder
// finds its date there and never asks, and a running copy of the program is not disturbed.

#include "app/startup.h"
#include "first_paint.h"
#include "shell/single_instance.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path privateFolder(const fs::path &parent, const char *name)
{
    const fs::path folder = parent / name;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    return folder;
}

// XDG_CONFIG_HOME and XDG_RUNTIME_DIR of the benchmark's own, private as Qt wants the runtime
// folder. The settings are kept between runs, so that every run but the first is an ordinary
// start (a stored date, no write). The runtime folder is in memory where the machine has
// /dev/shm, as a desktop session's /run/user folder is: the lock is written and synced there.
void useBenchFolders()
{
    const fs::path config =
        privateFolder(privateFolder(fs::temp_directory_path(), "tarnholt-bench"), "config");
    const fs::path shm = "/dev/shm";
    const fs::path runtime =
        privateFolder(fs::is_directory(shm) ? shm : fs::temp_directory_path(),
                      ("tarnholt-bench-runtime-" + std::to_string(getuid())).c_str());
    // The run before ended at its first paint without letting go of the lock; a copy that
    // had been closed would have, and the next start would find none. Whatever else is there
    // goes too (a D-Bus session leaves a folder of its own).
    for (const fs::directory_entry &entry : fs::directory_iterator(runtime))
        fs::remove_all(entry.path());
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

} // namespace

int main(int argc, char *argv[])
{
    useBenchFolders();
    // From here on as app/main.cpp, with the watcher that ends the run at the first picture.
    QApplication app(argc, argv);
    tarnholt::configureApplication();
    tarnholt::bench::endAfterFirstPaint(
        [](const QWidget *window) { return window->objectName() == QLatin1String("frmMain"); });

    tarnholt::SingleInstance instance;
    if (!tarnholt::startUp(instance))
        return 1;
    return QApplication::exec();
}
