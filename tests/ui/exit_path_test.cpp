/*
 * Checks the way out of the program: closing the main window, or the result window that stands in
 * for it, must bring up the non-modal exit screen frmNagScreen2, and closing that screen must end
 * the program with every window gone. openWindow builds a MainWindow and, for the result window,
 * types a name and presses Command1 to reach frmDisplay. closeWindow then closes that window by
 * its close box or its File Exit action, with a MessageBoxAnswerer ready for any message. The
 * QPointer members turn null once their windows are deleted, which is how the tests see a window
 * unloaded. The program ends only once per process, so runInCopy reruns each ending row in a child
 * process of this same test, marked by kEndingCopy.
 */
#include "message_box_answerer.h"
#include "url_catcher.h"
#include "window_lookup.h"

#include "shell/shutdown.h"
#include "ui/exit_screen.h"
#include "ui/main_window.h"
#include "ui/result_window.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace tarnholt;

namespace {

// Set in the copy of this test that runs one ending.
const char kEndingCopy[] = "TARNHOLT_EXIT_PATH_ENDING";

enum class Closing { MainWindow, ResultWindow };
enum class Way { CloseBox, FileExit };

// Looks through the top-level widgets, hidden ones included, and returns the first with that
// object name, or nullptr when there is none.
QWidget *findWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

// Counts the showings of the exit screen, as the user would see it appear.
class ExitScreenShowings : public QObject {
public:
    // Installed on the application object, the filter sees events for every object. It returns
    // false, so each event still reaches its object. Qt removes the filter when this object is
    // destroyed, so a stack instance counts for one test only.
    ExitScreenShowings() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show &&
            watched->objectName() == QStringLiteral("frmNagScreen2"))
            ++count;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Way)

class ExitPathTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void closingLeadsToTheExitScreen_data();
    void closingLeadsToTheExitScreen();
    void endsFromTheExitScreen_data();
    void endsFromTheExitScreen();
    void windowsClosedWhileEndingBringNoExitScreen_data();
    void windowsClosedWhileEndingBringNoExitScreen();

private:
    // Starts as the program does and brings up the window given: the main window, or the
    // result window in front of the hidden main window.
    QWidget *openWindow(Closing closing);
    // ...and closes it.
    void closeWindow(Closing closing, Way way);
    // The program ends only once per process, so each ending runs in a copy of this test.
    void runInCopy();

    QPointer<MainWindow> m_main;
    QPointer<QWidget> m_display;
};

void ExitPathTest::initTestCase()
{
    // Qt then never quits by itself when the last window closes. An event loop that ends can only
    // have been ended by the program's own exit path.
    QApplication::setQuitOnLastWindowClosed(false);
}

void ExitPathTest::cleanup()
{
    // Deleted, not closed: closing would end the program.
    delete findWindow(QStringLiteral("frmNagScreen2"));
    // A QPointer turns null once its object is gone, so deleting one whose window was already
    // destroyed, or never made, deletes nothing.
    delete m_main;
    delete m_display;
}

QWidget *ExitPathTest::openWindow(Closing closing)
{
    auto *mainWindow = new MainWindow;
    m_main = mainWindow;
    mainWindow->show();
    if (!QTest::qWaitForWindowExposed(mainWindow))
        return nullptr;
    if (closing == Closing::MainWindow)
        return mainWindow;

    // The name is typed in lower case; closingLeadsToTheExitScreen later expects the first-name
    // box to read ANN.
    QTest::keyClicks(mainWindow->findChild<QLineEdit *>(QStringLiteral("txtFName")), "ann");
    QTest::keyClicks(mainWindow->findChild<QLineEdit *>(QStringLiteral("txtlName")), "lee");
    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    QWidget *display = findWindow(QStringLiteral("frmDisplay"));
    m_display = display;
    // This fails unless the result window came up and the main window was hidden behind it, which
    // is the starting point the result-window rows need.
    if (!display || !display->isVisible() || mainWindow->isVisible())
        return nullptr;
    return display;
}

void ExitPathTest::closeWindow(Closing closing, Way way)
{
    // Any message box raised while opening or closing is answered and recorded, and the last check
    // requires that none appeared.
    MessageBoxAnswerer answerer;
    QWidget *closingWindow = openWindow(closing);
    QVERIFY(closingWindow);
    // No exit screen may exist before the close, so one found afterwards was made by the close.
    QVERIFY(!findWindow(QStringLiteral("frmNagScreen2")));

    if (way == Way::CloseBox) {
        closingWindow->close();
    } else {
        auto *exit = closingWindow->findChild<QAction *>(QStringLiteral("mnuExit"));
        QVERIFY(exit);
        exit->trigger();
    }
    QVERIFY(answerer.seen().empty());
}

void ExitPathTest::runInCopy()
{
    // The child is told to run just this function and row, as "function:row", for example
    // "endsFromTheExitScreen:main window closed, close box".
    const QString test = QString::fromLatin1(QTest::currentTestFunction());
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kEndingCopy), QStringLiteral("1"));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {test + QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag())});
    // The child gets up to 60 seconds to finish its run.
    QVERIFY(copy.waitForFinished(60000));
    const QByteArray output = copy.readAll();
    QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, output.constData());
    // The PASS line, such as "PASS   : ExitPathTest::endsFromTheExitScreen(", shows that the row
    // really ran and passed in the child. A child that merely exited with 0 would not print it.
    QVERIFY2(output.contains(("PASS   : ExitPathTest::" + test + QLatin1Char('(')).toUtf8()),
             output.constData());
}

void ExitPathTest::closingLeadsToTheExitScreen_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<Way>("way");

    QTest::newRow("main window, close box") << Closing::MainWindow << Way::CloseBox;
    QTest::newRow("main window, File Exit") << Closing::MainWindow << Way::FileExit;
    QTest::newRow("result window, close box") << Closing::ResultWindow << Way::CloseBox;
    QTest::newRow("result window, File Exit") << Closing::ResultWindow << Way::FileExit;
}

void ExitPathTest::closingLeadsToTheExitScreen()
{
    QFETCH(Closing, closing);
    QFETCH(Way, way);

    closeWindow(closing, way);

    QWidget *exitScreen = findWindow(QStringLiteral("frmNagScreen2"));
    QVERIFY(exitScreen);
    QVERIFY(exitScreen->isVisible());
    QVERIFY(!exitScreen->isModal());
    QVERIFY(!isShuttingDown());

    // The closed window is unloaded; the hidden main window behind a closed result window
    // stays, with the user's input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Posted deletions were flushed just above, so windows unloaded with deleteLater are already
    // gone when the QPointers are checked.
    if (closing == Closing::MainWindow) {
        QVERIFY(m_main.isNull());
    } else {
        QVERIFY(m_display.isNull());
        const MainWindow *const mainWindow = m_main.data();
        QVERIFY(mainWindow);
        QVERIFY(!mainWindow->isVisible());
        const auto *firstName = mainWindow->findChild<QLineEdit *>(QStringLiteral("txtFName"));
        QVERIFY(firstName);
        QCOMPARE(firstName->text(), QStringLiteral("ANN"));
    }

    // Only one exit screen, however often it is asked for.
    showExitScreen();
    // Counts every top-level widget with that name, hidden ones included.
    int exitScreens = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        exitScreens += window->objectName() == QStringLiteral("frmNagScreen2") ? 1 : 0;
    QCOMPARE(exitScreens, 1);
}

void ExitPathTest::endsFromTheExitScreen_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<bool>("exitButton");

    QTest::newRow("main window closed, Exit button") << Closing::MainWindow << true;
    QTest::newRow("main window closed, close box") << Closing::MainWindow << false;
    QTest::newRow("result window closed, Exit button") << Closing::ResultWindow << true;
    QTest::newRow("result window closed, close box") << Closing::ResultWindow << false;
}

void ExitPathTest::endsFromTheExitScreen()
{
    QFETCH(Closing, closing);
    QFETCH(bool, exitButton);

    // Without kEndingCopy, this run only starts the child and takes its verdict; the ending itself
    // runs in the child.
    if (!qEnvironmentVariableIsSet(kEndingCopy)) {
        runInCopy();
        return;
    }

    // Counting starts before the close, so the showing the close causes is included. A count of 1
    // at the end means the ending did not show the screen again.
    ExitScreenShowings showings;
    closeWindow(closing, Way::CloseBox);
    QWidget *exitScreen = findWindow(QStringLiteral("frmNagScreen2"));
    QVERIFY(exitScreen);
    const QPointer<QWidget> exitScreenAlive(exitScreen);

    LoopGuard guard;
    // The zero-delay timer fires once exec has started the loop, so the click or close happens
    // while the loop runs. Tying the timer to exitScreen drops the call if the screen is gone
    // first.
    QTimer::singleShot(0, exitScreen, [exitScreen, exitButton] {
        if (exitButton)
            QTest::mouseClick(exitScreen->findChild<QPushButton *>(QStringLiteral("cmdClose")),
                              Qt::LeftButton);
        else
            exitScreen->close();
    });
    // Since Qt itself no longer quits on the last closed window, exec returning at all means the
    // program's ending quit the loop; it must end with code 0.
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(isShuttingDown());
    QCOMPARE(showings.count, 1);
    // Windows removed with deleteLater are destroyed here, so the QPointer checks below see
    // whether the ending unloaded them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(exitScreenAlive.isNull());
    QVERIFY(m_main.isNull());
    QVERIFY(m_display.isNull());
    // Every top-level widget must be hidden; one still visible is named in the failure.
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void ExitPathTest::windowsClosedWhileEndingBringNoExitScreen_data()
{
    QTest::addColumn<Closing>("shown");

    QTest::newRow("main window shown") << Closing::MainWindow;
    QTest::newRow("result window shown, main window hidden") << Closing::ResultWindow;
}

void ExitPathTest::windowsClosedWhileEndingBringNoExitScreen()
{
    QFETCH(Closing, shown);

    if (!qEnvironmentVariableIsSet(kEndingCopy)) {
        runInCopy();
        return;
    }

    QVERIFY(openWindow(shown));
    // Counting starts after the window opens and before the ending, so only showings caused by
    // closing everything count, and none may occur.
    ExitScreenShowings showings;
    LoopGuard guard;
    // Queued, so closeAllAndExit runs inside the loop that exec starts.
    QTimer::singleShot(0, [] { closeAllAndExit(); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QCOMPARE(showings.count, 0);
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_main.isNull());
    QVERIFY(m_display.isNull());
}

QTEST_MAIN(ExitPathTest)
#include "exit_path_test.moc"
