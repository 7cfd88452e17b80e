// The copy that runs brings the window a user looks for forward when a later copy asks.
#include "window_lookup.h"

#include "engine/engine.h"
#include "ui/about_dialog.h"
#include "ui/bring_forward.h"
#include "ui/exit_screen.h"
#include "ui/main_window.h"
#include "ui/result_window.h"

#include <QtTest>

#include <memory>

using namespace tarnholt;

// One row per window the running copy can be showing when a later copy asks: the exit screen
// alone, the main window, or only a minimised result window. In each case the test expects exactly
// that window to come forward.
enum class Scene { ExitScreen, MainWindow, MinimisedResultWindow };
Q_DECLARE_METATYPE(Scene)

class BringForwardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowComesForwardAndActive_data();
    void windowComesForwardAndActive();
    void modalWindowComesBeforeTheWindowBeneath();

private:
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ResultWindow> m_result;
    std::unique_ptr<ExitScreen> m_exitScreen;
    // Another program's window, which has the focus when the later copy starts: no widget of
    // the program's.
    std::unique_ptr<QWindow> m_stranger;
};

void BringForwardTest::init()
{
    m_main = std::make_unique<MainWindow>();
    // Closing must not delete a window that the unique_ptr still owns. With WA_DeleteOnClose left
    // on, a close would free the window and the reset in cleanup would then delete it a second
    // time.
    m_main->setAttribute(Qt::WA_DeleteOnClose, false);
    m_result = std::make_unique<ResultWindow>(m_main.get(), m_main->signPictures());
    m_result->setAttribute(Qt::WA_DeleteOnClose, false);
    // The result window is given a sign to show, so it has content when a row shows it minimised.
    m_result->presentSign(SignId::Owl);
    m_stranger = std::make_unique<QWindow>();
    m_stranger->resize(200, 100);
}

void BringForwardTest::cleanup()
{
    // Windows are freed in the reverse order of creation. The result window was built with the
    // main window's pointer, so it goes before the main window.
    m_exitScreen.reset();
    m_stranger.reset();
    m_result.reset();
    m_main.reset();
}

void BringForwardTest::windowComesForwardAndActive_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("token");

    QTest::newRow("exit screen, main window hidden") << Scene::ExitScreen << "";
    QTest::newRow("main window") << Scene::MainWindow << "";
    QTest::newRow("minimised result window, main window hidden")
        << Scene::MinimisedResultWindow << "";
    // The scene is the same as the first row, but a token is passed on. The exit screen must still
    // come forward, and the token must not be left behind in the environment.
    QTest::newRow("token from the later copy") << Scene::ExitScreen << "7c1e-token";
}

void BringForwardTest::windowComesForwardAndActive()
{
    QFETCH(Scene, scene);
    QFETCH(QString, token);

    QWidget *expected = nullptr;
    switch (scene) {
    case Scene::ExitScreen:
        m_exitScreen = std::make_unique<ExitScreen>([] { return 0; });
        m_exitScreen->setAttribute(Qt::WA_DeleteOnClose, false);
        m_exitScreen->show();
        expected = m_exitScreen.get();
        break;
    case Scene::MainWindow:
        m_main->show();
        expected = m_main.get();
        break;
    case Scene::MinimisedResultWindow:
        m_result->showMinimized();
        expected = m_result.get();
        break;
    }
    QVERIFY(QTest::qWaitForWindowExposed(expected));
    // Another window takes the focus first, so the program starts from the background, as it does
    // when a user launches a second copy.
    m_stranger->show();
    m_stranger->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_stranger.get()));
    QVERIFY(!expected->isActiveWindow());

    // The choice is checked before anything acts on it, so a wrong pick and a failed activation
    // show up as different failures.
    QCOMPARE(windowToBringForward(), expected);
    bringProgramForward(token);
    // Activation goes through the window system and arrives later, so the check is retried until
    // it holds or times out.
    QTRY_VERIFY(expected->isActiveWindow());
    QVERIFY(!expected->isMinimized());
    // The token was for this request alone; the programs this one starts must not inherit it.
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

// The about window waits for its OK: the main window beneath it takes no input meanwhile.
void BringForwardTest::modalWindowComesBeforeTheWindowBeneath()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QString chosen;
    // showAbout blocks in the about window's own event loop, so this zero-delay timer runs inside
    // that loop. It records which window would be brought forward while the modal window is up,
    // then closes that window so showAbout returns. If no modal widget is active, it does nothing
    // and chosen stays empty, which fails the compare.
    QTimer::singleShot(0, this, [&chosen] {
        QWidget *about = QApplication::activeModalWidget();
        if (!about)
            return;
        if (QWidget *window = windowToBringForward())
            chosen = window->objectName();
        about->close();
    });
    showAbout(m_main.get());
    QCOMPARE(chosen, QStringLiteral("frmAbout"));
}

QTEST_MAIN(BringForwardTest)
#include "bring_forward_test.moc"
