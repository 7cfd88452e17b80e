#include "message_box_answerer.h"
#include "url_catcher.h"
#include "window_lookup.h"

#include "app/startup.h"
#include "shell/settings_codec.h"
#include "shell/shutdown.h"
#include "shell/single_instance.h"
#include "ui/main_window.h"
#include "ui/program_style.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarnholt;

namespace {

// The process id the lock file names, or 0.
qint64 lockHolderOf(const QString &lockFilePath)
{
    QFile lock(lockFilePath);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

// A user of the real program, with a home, settings and runtime folder of their own.
class User {
public:
    User()
    {
        QDir home(m_home.path());
        home.mkdir(QStringLiteral("config"));
        home.mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(runtimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString runtimeFolder() const { return m_home.filePath(QStringLiteral("runtime")); }
    QString lockFilePath() const { return runtimeFolder() + QStringLiteral("/tarnholt.lock"); }

    std::unique_ptr<QProcess> startProgram() const
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        program->setProcessEnvironment(environment);
        program->start(QStringLiteral(TARNHOLT_PATH), {});
        return program;
    }

private:
    QTemporaryDir m_home;
};

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void dueReminderAskedBeforeMainWindowShows();
    void startAfterKilledCopyTakesOver();
    void applicationKeepsTheDesktopsStyle();
    // Last: a refused start ends the program, here this test's own event loop.
    void secondCopyRefusedWhileFirstRuns();

private:
    QTemporaryDir m_config;
};

void StartUpTest::initTestCase()
{
    // The update reminder's store must be ours, not the user's.
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QApplication::setQuitOnLastWindowClosed(false);
}

void StartUpTest::cleanup()
{
    // Deleted, not closed: closing would bring up the exit screen.
    delete findMainWindow();
}

void StartUpTest::dueReminderAskedBeforeMainWindowShows()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString durationKey =
        QStringLiteral("Settings/") + encodeSetting(QStringLiteral("Duration"));
    const QDate lastReminded = QDate::currentDate().addDays(-15);
    {
        QSettings store(program, program);
        store.setValue(durationKey, encodeSetting(lastReminded.toString(Qt::ISODate)));
    }

    // Answers the reminder's question with No, noting what was on screen when it came.
    int questions = 0;
    bool mainWindowBeforeQuestion = false;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++questions;
        mainWindowBeforeQuestion = findMainWindow() != nullptr;
        box->button(QMessageBox::No)->click();
    });
    answerer.start(5);
    UrlCatcher browser;

    QTemporaryDir locks;
    SingleInstance instance(locks.filePath(QStringLiteral("tarnholt.lock")));
    QVERIFY(startUp(instance));

    QCOMPARE(questions, 1);
    QVERIFY(!mainWindowBeforeQuestion);
    QVERIFY(browser.opened.isEmpty());
    const MainWindow *const mainWindow = findMainWindow();
    QVERIFY(mainWindow);
    QVERIFY(mainWindow->isVisible());
    QVERIFY(!mainWindow->isModal());
    QVERIFY(mainWindow->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!mainWindow->parent());
    QVERIFY(QFileInfo::exists(instance.lockFilePath()));
    QSettings store(program, program);
    QCOMPARE(decodeSetting(store.value(durationKey).toString()),
             QDate::currentDate().toString(Qt::ISODate));
}

void StartUpTest::startAfterKilledCopyTakesOver()
{
    const User user;
    const auto first = user.startProgram();
    QVERIFY(first->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lockHolderOf(user.lockFilePath()), first->processId(), 20000);

    first->kill();
    QVERIFY(first->waitForFinished());
    QCOMPARE(first->exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(user.lockFilePath()));

    const auto second = user.startProgram();
    QVERIFY(second->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lockHolderOf(user.lockFilePath()), second->processId(), 20000);
    QCOMPARE(second->state(), QProcess::Running);

    second->kill();
    QVERIFY(second->waitForFinished());
}

// Qt's dialogs keep the style the desktop chose (-style here); the windows bring their own.
void StartUpTest::applicationKeepsTheDesktopsStyle()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    const QString desktopStyle = QApplication::style()->name();
    configureApplication();
    QCOMPARE(QApplication::style()->name(), desktopStyle);
    QVERIFY(!qobject_cast<const ProgramStyle *>(QApplication::style()));
    // No window has an icon of its own: they all show the application's.
    QVERIFY(!QApplication::windowIcon().isNull());
}

void StartUpTest::secondCopyRefusedWhileFirstRuns()
{
    const User user;
    const auto first = user.startProgram();
    QVERIFY(first->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lockHolderOf(user.lockFilePath()), first->processId(), 20000);

    // This process starts as the program's second copy of the same user would.
    MessageBoxAnswerer answerer;
    SingleInstance second(user.lockFilePath());
    QVERIFY(!startUp(second));

    QCOMPARE(answerer.seen().size(), 1u);
    const MessageBoxAnswerer::Seen &seen = answerer.seen().front();
    QCOMPARE(seen.title, QStringLiteral("Tarnholt"));
    QCOMPARE(seen.text, QStringLiteral("Application is already running"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Above the first copy's windows, its always-on-top exit screen included.
    QVERIFY(seen.flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!findMainWindow());
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(isShuttingDown());

    // The second copy's event loop ends as soon as it runs.
    LoopGuard guard;
    QCOMPARE(QCoreApplication::exec(), 0);

    // The first copy runs on and keeps its lock.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(lockHolderOf(user.lockFilePath()), first->processId());
    first->kill();
    QVERIFY(first->waitForFinished());
}

QTEST_MAIN(StartUpTest)
#include "startup_test.moc"
