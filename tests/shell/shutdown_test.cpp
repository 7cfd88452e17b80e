/*
 * Tests closeAllAndExit and isShuttingDown on a few windows that write their object names into a
 * shared list when they close. Each window flagged to show the exit screen counts a showing unless
 * shutdown is already under way. Each loop test queues or makes the call, runs
 * QCoreApplication::exec and expects 0. A LoopGuard ends any loop still running after 10 seconds
 * with 99, so a failure shows as a wrong code instead of a hang. The data-driven test runs the
 * program at HANGING_TEARDOWN_PATH with "hangs" or "ends" and checks its exit code.
 */
#include "shell/shutdown.h"

#include <QtTest>

#include <QCloseEvent>
#include <QProcess>
#include <QWidget>

#include <memory>

using namespace tarnholt;

namespace {

// A loaded window that notes its close handling; like the main and the result window, it may
// bring up the exit screen when it closes.
class Window : public QWidget {
public:
    // closed is held by reference, so the list must outlive the window; the name given here is
    // what closeEvent appends.
    Window(const QString &name, QStringList &closed, bool showsExitScreen)
        : m_closed(closed), m_showsExitScreen(showsExitScreen)
    {
        setObjectName(name);
    }

    // Shared by every Window and never reset, so each check of it counts closes from all earlier
    // tests in the process.
    static inline int exitScreensShown = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        m_closed.append(objectName());
        // Counted only while isShuttingDown() is false, so a close made by closeAllAndExit leaves
        // the count at 0.
        if (m_showsExitScreen && !isShuttingDown())
            ++exitScreensShown;
        event->accept();
    }

private:
    QStringList &m_closed;
    bool m_showsExitScreen;
};

// Ends a loop that closeAllAndExit failed to end, so the failure shows instead of a hang.
class LoopGuard {
public:
    LoopGuard()
    {
        m_timer.setSingleShot(true);
        // 99 differs from the 0 the tests expect, so a loop ended by the guard fails the
        // comparison.
        QObject::connect(&m_timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        m_timer.start(10000);
    }

private:
    QTimer m_timer;
};

} // namespace

class ShutdownTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closesEveryLoadedWindowAndEndsTheLoop();
    void endsTheLoopWhenCalledBeforeItRuns();
    void hungTeardownStillEndsTheProcess_data();
    void hungTeardownStillEndsTheProcess();
};

void ShutdownTest::initTestCase()
{
    // Otherwise closing the last visible window would quit on its own, and exec returning would
    // not prove that closeAllAndExit ended the loop.
    QApplication::setQuitOnLastWindowClosed(false);
}

void ShutdownTest::closesEveryLoadedWindowAndEndsTheLoop()
{
    QStringList closed;
    auto *const mainWindow = new Window(QStringLiteral("frmMain"), closed, true);
    // Closing this window schedules its deletion, which the QPointer below detects once deferred
    // deletes are delivered.
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    const QPointer<QWidget> mainAlive(mainWindow);
    const auto display = std::make_unique<Window>(QStringLiteral("frmDisplay"), closed, true);
    display->show();
    // Shown and then hidden, so the test covers a window that is loaded but not visible when
    // shutdown starts.
    display->hide();
    // Never shown, yet the expected list below includes it.
    const auto about = std::make_unique<Window>(QStringLiteral("frmAbout"), closed, false);
    const auto exitScreen =
        std::make_unique<Window>(QStringLiteral("frmNagScreen2"), closed, false);
    exitScreen->show();
    QVERIFY(QTest::qWaitForWindowExposed(exitScreen.get()));
    QVERIFY(!isShuttingDown());

    LoopGuard guard;
    // A zero timer runs the call inside the loop that exec starts on the next line.
    QTimer::singleShot(0, exitScreen.get(), [] { closeAllAndExit(); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(isShuttingDown());
    // Sorted because the test does not depend on the order in which windows close.
    closed.sort();
    QCOMPARE(closed, (QStringList{QStringLiteral("frmAbout"), QStringLiteral("frmDisplay"),
                                  QStringLiteral("frmMain"), QStringLiteral("frmNagScreen2")}));
    QCOMPARE(Window::exitScreensShown, 0);
    for (const QWidget *const window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    // Deletions from deleteLater are delivered only here once the loop has returned, and mainAlive
    // turns null only after that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(mainAlive.isNull());
}

void ShutdownTest::endsTheLoopWhenCalledBeforeItRuns()
{
    // Made before any loop runs; the test requires exec to return 0 at once and not 99 from the
    // guard.
    closeAllAndExit();

    LoopGuard guard;
    QCOMPARE(QCoreApplication::exec(), 0);
}

void ShutdownTest::hungTeardownStillEndsTheProcess_data()
{
    QTest::addColumn<QString>("teardown");
    QTest::addColumn<int>("status");

    // Each row gives the argument for the helper program and the exit code it must end with.
    QTest::newRow("teardown hangs: the guard ends it") << "hangs" << 7;
    QTest::newRow("teardown ends: its own status") << "ends" << 3;
}

void ShutdownTest::hungTeardownStillEndsTheProcess()
{
    QFETCH(QString, teardown);
    QFETCH(int, status);

    QProcess program;
    program.start(QStringLiteral(HANGING_TEARDOWN_PATH), {teardown});
    // waitForFinished returns false after 20 seconds, which fails the row instead of blocking the
    // run.
    QVERIFY(program.waitForFinished(20000));
    // NormalExit means the process ended with its own exit code and was neither killed nor
    // crashed.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
}

QTEST_MAIN(ShutdownTest)
#include "shutdown_test.moc"
