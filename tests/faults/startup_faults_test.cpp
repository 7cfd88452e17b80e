// Start-up where the settings store or the runtime folder is broken: the program starts, shows
// its main window and says nothing; a stored setting it cannot use is left as it was; and where
// a lock could be made anywhere, a second copy is still kept out.
#include "full_file_system.h"
#include "message_box_answerer.h"
#include "test_files.h"
#include "window_lookup.h"

#include "app/startup.h"
#include "read_only_path.h"
#include "shell/settings_codec.h"
#include "shell/single_instance.h"
#include "shell/update_reminder.h"
#include "ui/main_window.h"

#include <QSettings>
#include <QtTest>

#include <memory>
#include <optional>

using namespace tarnholt;

namespace {

// Read, write and execute for the owner only, which is the access the XDG base directory
// specification expects of a runtime folder.
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Each value breaks one part of start-up: the settings store, the runtime folder, or the temporary
// folder that Qt falls back to.
enum class Fault {
    GarbageSettings,
    FolderInPlaceOfSettings,
    ReadOnlySettingsReminderDue,
    SettingsOnFullFileSystem,
    RuntimeFolderIsAFile,
    NoRuntimeNorTemporaryFolder,
    RuntimeFolderOnFullFileSystem,
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class StartUpFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Quitting on the last closed window is turned off so that removing the main window between
    // rows does not end the test run. The two environment variables are saved once so that each
    // row can restore them.
    void initTestCase();
    void cleanup();
    void startsQuietly_data();
    void startsQuietly();

private:
    QByteArray m_runtimeBefore;
    QByteArray m_temporaryBefore;
};

void StartUpFaultsTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    m_runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    m_temporaryBefore = qgetenv("TMPDIR");
}

// The restore loop tells an unset variable (a null QByteArray from qgetenv) apart from an empty
// one, and unsets it or puts the old value back accordingly.
void StartUpFaultsTest::cleanup()
{
    // Deleted, not closed: closing would bring up the exit screen.
    delete findMainWindow();
    for (const auto &[name, before] :
         {std::pair{"XDG_RUNTIME_DIR", m_runtimeBefore}, std::pair{"TMPDIR", m_temporaryBefore}}) {
        if (before.isNull())
            qunsetenv(name);
        else
            qputenv(name, before);
    }
}

void StartUpFaultsTest::startsQuietly_data()
{
    QTest::addColumn<Fault>("fault");
    // lockKept is whether a lock file exists after start-up. It does not when neither the runtime
    // nor the temporary folder can take one.
    QTest::addColumn<bool>("lockKept");

    QTest::newRow("settings file of garbage") << Fault::GarbageSettings << true;
    QTest::newRow("folder in place of the settings file") << Fault::FolderInPlaceOfSettings << true;
    QTest::newRow("read-only settings file, reminder due")
        << Fault::ReadOnlySettingsReminderDue << true;
    QTest::newRow("settings on a full file system, first start")
        << Fault::SettingsOnFullFileSystem << true;
    // Qt falls back to a runtime folder of its own in the temporary folder.
    QTest::newRow("runtime folder is a file") << Fault::RuntimeFolderIsAFile << true;
    QTest::newRow("no runtime nor temporary folder can be made")
        << Fault::NoRuntimeNorTemporaryFolder << false;
    QTest::newRow("runtime folder on a full file system")
        << Fault::RuntimeFolderOnFullFileSystem << false;
}

void StartUpFaultsTest::startsQuietly()
{
    QFETCH(Fault, fault);
    QFETCH(bool, lockKept);

    // The temporary home holds the settings, runtime and temporary folders, so each row starts
    // from fresh folders.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir homeFolder(home.path());
    QVERIFY(homeFolder.mkdir(QStringLiteral("config")));
    QVERIFY(homeFolder.mkdir(QStringLiteral("runtime"), kOwnerOnly));
    QVERIFY(homeFolder.mkdir(QStringLiteral("tmp")));
    QString config = home.filePath(QStringLiteral("config"));
    QString runtime = home.filePath(QStringLiteral("runtime"));
    QString temporary = home.filePath(QStringLiteral("tmp"));

    std::unique_ptr<FullFileSystem> full;
    // The full file system takes the place of either the settings folder or the runtime folder,
    // depending on the fault.
    if (fault == Fault::SettingsOnFullFileSystem || fault == Fault::RuntimeFolderOnFullFileSystem) {
        full = std::make_unique<FullFileSystem>();
        if (!full->isMounted())
            QSKIP("No file system of our own can be mounted here (needs root)");
        QVERIFY(full->fill());
        (fault == Fault::SettingsOnFullFileSystem ? config : runtime) = full->path();
    }

    // The reminder's store is named after the program, here this test.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // Native user-scope settings are redirected into the test's config folder. The file path built
    // below is where QSettings then keeps the program's store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    const QString settingsFile = config + u'/' + program + u'/' + program + QStringLiteral(".conf");
    std::optional<ReadOnlyPath> readOnly;
    switch (fault) {
    case Fault::GarbageSettings: {
        QVERIFY(QDir(config).mkpath(program));
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The written length excludes only the literal's terminating null, so the embedded zero
        // bytes are written too.
        static const char garbage[] = "\x01[Settings\n\xff\xfe=[\n\0\0";
        QCOMPARE(file.write(garbage, sizeof garbage - 1), qint64(sizeof garbage - 1));
        break;
    }
    case Fault::FolderInPlaceOfSettings:
        QVERIFY(QDir(config).mkpath(program + u'/' + program + QStringLiteral(".conf")));
        break;
    // The inner scope destroys the QSettings before the file is made read-only, so the value is
    // written to disk first. Setting the date 30 days back makes the reminder due.
    case Fault::ReadOnlySettingsReminderDue: {
        {
            QSettings store(settingsFile, QSettings::IniFormat);
            store.setValue(QStringLiteral("Settings/") + encodeSetting(QStringLiteral("Duration")),
                           encodeSetting(QDate::currentDate().addDays(-30).toString(Qt::ISODate)));
        }
        readOnly.emplace(settingsFile);
        if (!readOnly->isReadOnly())
            QSKIP("This file system cannot make a file read-only for this user");
        break;
    }
    case Fault::RuntimeFolderIsAFile:
        runtime = home.filePath(QStringLiteral("runtime-file"));
        QVERIFY(QFile(runtime).open(QIODevice::WriteOnly));
        break;
    // The runtime and temporary folders both point at a plain file, so neither can hold a lock.
    case Fault::NoRuntimeNorTemporaryFolder:
        // A temporary folder that does not exist would make Qt fall back to the root folder.
        runtime = home.filePath(QStringLiteral("runtime-file"));
        QVERIFY(QFile(runtime).open(QIODevice::WriteOnly));
        temporary = runtime;
        break;
    case Fault::SettingsOnFullFileSystem:
    case Fault::RuntimeFolderOnFullFileSystem:
        break;
    }
    // The environment is set only after the fault is prepared and before startUp reads it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("TMPDIR", QFile::encodeName(temporary));
    // When the settings file is missing or is a folder, the read gives an empty array and the
    // unchanged-content check below is skipped.
    const QByteArray settingsBefore = readFile(settingsFile);

    const MessageBoxAnswerer answerer;
    SingleInstance instance;
    QVERIFY(startUp(instance));

    const MainWindow *const mainWindow = findMainWindow();
    QVERIFY(mainWindow);
    QVERIFY(mainWindow->isVisible());
    // A due reminder asks its question even where its date cannot be kept; nothing else speaks.
    const bool reminderDue = fault == Fault::ReadOnlySettingsReminderDue;
    // The reminder's question is the only message allowed, and only in the row where the reminder
    // is due.
    QCOMPARE(answerer.seen().size(), reminderDue ? 1u : 0u);
    // The question is compared with its CR characters turned into LF.
    if (reminderDue)
        QCOMPARE(answerer.seen().front().text, updateQuestion().replace(u'\r', u'\n'));
    if (!settingsBefore.isEmpty())
        QCOMPARE(readFile(settingsFile), settingsBefore);

    // A second SingleInstance must then fail to acquire the lock while the first one holds it.
    QCOMPARE(QFileInfo::exists(instance.lockFilePath()), lockKept);
    if (lockKept)
        QVERIFY2(!SingleInstance().tryAcquire(), "a second copy is still kept out");
}

QTEST_MAIN(StartUpFaultsTest)
#include "startup_faults_test.moc"
