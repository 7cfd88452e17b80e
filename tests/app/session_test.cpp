// A user's session with the program, on the platform the test runs on: the build runs it
// headless, under a virtual X server and as a client of a Wayland compositor. Its cases run in
// order, each going on from where the one before left the program: start-up, the sign, Back, the
// report saved, the about window, the exit screen that a later copy brings forward, and the end.
// No warning may be printed on the way.
#include "message_box_answerer.h"
#include "modal_window.h"
#include "test_files.h"
#include "window_lookup.h"

#include "app/startup.h"
#include "report/report_format.h"
#include "shell/forward_request.h"
#include "shell/shutdown.h"
#include "shell/single_instance.h"
#include "ui/exit_screen.h"
#include "ui/report_window.h"
#include "ui/result_window.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace tarnholt;

namespace {

// Set, to the lock file's path, in the copy of this test that starts as a later copy.
const char kLaterCopy[] = "TARNHOLT_SESSION_LATER_COPY";
const char kActivationToken[] = "session-test-token";

// The headless compositor has no seat (no keyboard, no mouse), so Qt cannot reach the clipboard
// there and says so whenever the program empties it. A desktop always has a seat.
const QString kSeatlessClipboard =
    QStringLiteral("Can't set clipboard contents with no wl_seats available");

// The offscreen platform, a stand-in, warns about what it does not do; on a real one every
// warning counts.
bool warningsCount()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

QWidget *findWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

// The showing and hiding of the main and the result window, in the order they came.
class HandOver : public QObject {
public:
    HandOver() { QCoreApplication::instance()->installEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QString name = watched->objectName();
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            (name == QLatin1String("frmMain") || name == QLatin1String("frmDisplay")))
            seen << name + (event->type() == QEvent::Show ? QLatin1String(" shown")
                                                          : QLatin1String(" hidden"));
        return false;
    }
};

// The later copy: refused, it tells the user, asks the copy that runs to come forward and ends.
// Says "refused" when all went as it should.
int laterCopyStatus()
{
    MessageBoxAnswerer answerer;
    SingleInstance instance(qEnvironmentVariable(kLaterCopy));
    if (startUp(instance))
        return 2;
    LoopGuard guard;
    if (QApplication::exec() != 0)
        return 3;
    if (answerer.seen().size() != 1 ||
        answerer.seen().front().text != QLatin1String("Application is already running"))
        return 4;
    std::puts("refused");
    return 0;
}

int runLaterCopy(int argc, char *argv[])
{
    QApplication application(argc, argv);
    configureApplication();
    const int status = laterCopyStatus();
    endProcessIfTeardownHangs(status);
    return status;
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startUpShowsTheMainWindow();
    void signTakesTheMainWindowsPlace();
    void backBringsTheMainWindowWithItsInput();
    void reportOpensOverTheResultSavesAndPrints();
    void aboutWindowOpensOverItsWindow();
    void laterCopyBringsTheExitScreenForward();
    void programEndsFromTheExitScreen();

private:
    QWidget *mainWindow() const { return findWindow(QStringLiteral("frmMain")); }
    QWidget *resultWindow() const { return findWindow(QStringLiteral("frmDisplay")); }
    void requestSign();

    const PrivateHome m_home;
    QTemporaryDir m_locks;
    std::unique_ptr<SingleInstance> m_instance;
};

void SessionTest::initTestCase()
{
    QVERIFY(m_locks.isValid());
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own file dialog, which the test answers through its public calls.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    configureApplication();
    // The desktop finds the program's name and icon for its windows by this name.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.orrelsoft.tarnholt"));
}

void SessionTest::init()
{
    if (!warningsCount())
        return;
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!") +
                                            QRegularExpression::escape(kSeatlessClipboard) +
                                            QStringLiteral("$)")));
}

void SessionTest::requestSign()
{
    QTest::mouseClick(namedChild<QPushButton>(mainWindow(), "Command1"), Qt::LeftButton);
}

void SessionTest::startUpShowsTheMainWindow()
{
    MessageBoxAnswerer answerer(QMessageBox::No);
    m_instance =
        std::make_unique<SingleInstance>(m_locks.filePath(QStringLiteral("tarnholt.lock")));
    QVERIFY(startUp(*m_instance));
    QVERIFY(answerer.seen().empty());
    QWidget *main = mainWindow();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(main->windowTitle(), QStringLiteral("Tarnholt v1.15"));
}

void SessionTest::signTakesTheMainWindowsPlace()
{
    QWidget *main = mainWindow();
    QTest::keyClicks(namedChild<QLineEdit>(main, "txtFName"), "ann");
    QTest::keyClicks(namedChild<QLineEdit>(main, "txtlName"), "lee");
    namedChild<QComboBox>(main, "cmbDate")->setCurrentIndex(14 - 1);
    namedChild<QComboBox>(main, "cmbMonth")->setCurrentIndex(4 - 1);

    HandOver handOver;
    requestSign();
    QWidget *result = resultWindow();
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QCOMPARE(namedChild<QLabel>(result, "lblName")->text(), QStringLiteral("Bear"));
    // The result window is there before the main window goes, so the focus stays with us.
    QCOMPARE(handOver.seen, QStringList({"frmDisplay shown", "frmMain hidden"}));
}

void SessionTest::backBringsTheMainWindowWithItsInput()
{
    HandOver handOver;
    QTest::mouseClick(namedChild<QPushButton>(resultWindow(), "cmdBack"), Qt::LeftButton);
    QWidget *main = mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(!resultWindow()->isVisible());
    QCOMPARE(handOver.seen, QStringList({"frmMain shown", "frmDisplay hidden"}));
    QCOMPARE(namedChild<QLineEdit>(main, "txtFName")->text(), QStringLiteral("ANN"));
    QCOMPARE(namedChild<QLineEdit>(main, "txtlName")->text(), QStringLiteral("LEE"));
    QCOMPARE(namedChild<QComboBox>(main, "cmbMonth")->currentIndex(), 4 - 1);
}

void SessionTest::reportOpensOverTheResultSavesAndPrints()
{
    requestSign();
    QWidget *result = resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    const QString saved = m_home.path() + QStringLiteral("/Bear.rtf");
    // Without a printer Qt's dialog prints to a PDF file, which must be a file, not a folder:
    // the report's name in the home folder here, which has no documents folder.
    const bool toFile = QPrinterInfo::availablePrinterNames().isEmpty();
    const QString printed = m_home.path() + QStringLiteral("/Celtic birth sign report - Bear.pdf");

    QStringList done;
    const auto watchReport = onModalWindow<ReportWindow>([&](ReportWindow *report) {
        // Where the compositor places windows, a dialog with its parent opens over it.
        if (!QTest::qWaitForWindowExposed(report) ||
            report->windowHandle()->transientParent() != result->windowHandle()) {
            report->close();
            return;
        }
        done << QStringLiteral("report over the result window");
        {
            const auto watchDialog = onModalWindow<QFileDialog>([&](QFileDialog *dialog) {
                // Qt's dialog leaves its name box alone while the box has the focus.
                if (QWidget *focused = dialog->focusWidget())
                    focused->clearFocus();
                dialog->selectNameFilter(reportFormatFilter(ReportFormat::Rtf));
                dialog->selectFile(saved);
                static_cast<QDialog *>(dialog)->accept();
                // A dialog that refused would otherwise wait for a user who never comes.
                if (dialog->isVisible())
                    dialog->reject();
                else
                    done << QStringLiteral("saved");
            });
            QTest::mouseClick(namedChild<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        }
        if (toFile) {
            const auto watchDialog = onModalWindow<QPrintDialog>([&](QPrintDialog *dialog) {
                if (dialog->printer()->outputFileName() == printed)
                    done << QStringLiteral("print dialog with the file");
                dialog->accept();
            });
            QTest::mouseClick(namedChild<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
        }
        report->close();
    });
    QTest::mouseClick(namedChild<QPushButton>(result, "cmdPrint"), Qt::LeftButton);

    QStringList expected{QStringLiteral("report over the result window"), QStringLiteral("saved")};
    if (toFile)
        expected << QStringLiteral("print dialog with the file");
    QCOMPARE(done, expected);
    QVERIFY(readFile(saved).startsWith("{\\rtf1"));
    QVERIFY(readFile(saved).contains("Bear"));
    if (toFile)
        QVERIFY(readFile(printed).startsWith("%PDF"));
}

void SessionTest::aboutWindowOpensOverItsWindow()
{
    QWidget *result = resultWindow();
    bool opened = false;
    const auto watch = onModalWindow<QDialog>([&](QDialog *about) {
        opened = about->objectName() == QLatin1String("frmAbout") &&
                 QTest::qWaitForWindowExposed(about) &&
                 about->windowHandle()->transientParent() == result->windowHandle();
        QTest::mouseClick(namedChild<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    });
    namedChild<QAction>(result, "mnuAbout")->trigger();
    QVERIFY2(opened, "the about window did not open over the result window");
    QVERIFY(result->isVisible());
}

void SessionTest::laterCopyBringsTheExitScreenForward()
{
    resultWindow()->close();
    QWidget *exitScreen = findWindow(QStringLiteral("frmNagScreen2"));
    QVERIFY(exitScreen);
    QVERIFY(QTest::qWaitForWindowExposed(exitScreen));
    QVERIFY(!mainWindow()->isVisible());
    // It keeps the focus where it was only where it can stay above other windows.
    QCOMPARE(exitScreen->testAttribute(Qt::WA_ShowWithoutActivating), windowsCanStayAbove());
    // The user has put it away and works in another program. A compositor without a seat (no
    // keyboard, no mouse) activates no window at all.
    const bool activates = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    exitScreen->showMinimized();
    QWindow otherProgram;
    otherProgram.resize(300, 200);
    otherProgram.show();
    if (activates) {
        otherProgram.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
        QVERIFY(!exitScreen->isActiveWindow());
    }

    auto *listener = QCoreApplication::instance()->findChild<ForwardRequestListener *>();
    QVERIFY(listener);
    QSignalSpy requests(listener, &ForwardRequestListener::forwardRequested);

    QProcess laterCopy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLaterCopy), m_instance->lockFilePath());
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"),
                       QString::fromLatin1(kActivationToken));
    laterCopy.setProcessEnvironment(environment);
    // This copy goes on answering its window system meanwhile, as the program would.
    QSignalSpy ended(&laterCopy, &QProcess::finished);
    laterCopy.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(ended.wait(60000));
    QCOMPARE(laterCopy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(laterCopy.exitCode(), 0);
    QCOMPARE(laterCopy.readAllStandardOutput().trimmed(), "refused");
    QStringList complaints =
        QString::fromLocal8Bit(laterCopy.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    complaints.removeAll(QStringLiteral("qt.qpa.wayland: ") + kSeatlessClipboard);
    if (warningsCount())
        QCOMPARE(complaints, QStringList());

    QTRY_COMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toString(), QString::fromLatin1(kActivationToken));
    QVERIFY(exitScreen->isVisible());
    QVERIFY(!exitScreen->isMinimized());
    if (activates)
        QTRY_VERIFY(exitScreen->isActiveWindow());
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

void SessionTest::programEndsFromTheExitScreen()
{
    QWidget *exitScreen = findWindow(QStringLiteral("frmNagScreen2"));
    QVERIFY(exitScreen);
    LoopGuard guard;
    QTimer::singleShot(0, exitScreen, [exitScreen] {
        QTest::mouseClick(namedChild<QPushButton>(exitScreen, "cmdClose"), Qt::LeftButton);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(isShuttingDown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(!mainWindow());
    QVERIFY(!findWindow(QStringLiteral("frmNagScreen2")));
}

int main(int argc, char *argv[])
{
    // What Qt keeps at run time goes to a folder of the test's own, unless the compositor's
    // wrapper gave one.
    QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (qEnvironmentVariableIsSet(kLaterCopy))
        return runLaterCopy(argc, argv);

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SessionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int failed = QTest::qExec(&test, argc, argv);
    // The program's own main() guards its end the same way.
    endProcessIfTeardownHangs(failed);
    return failed;
}

#include "session_test.moc"
