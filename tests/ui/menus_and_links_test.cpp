/*
 * Drives the main window and the result window through Qt Test to check their menu trees, the web
 * pages that menu entries and promotional link labels open, the die-driven choice of which
 * promotional label sits in front, and how the about dialog is placed, linked and closed. Before
 * each test, init shows a fresh main window and creates a UrlCatcher and a MessageBoxAnswerer, and
 * cleanup destroys all three again. presentStag types a name and presses the button so a test can
 * reach the result window. Tests read opened addresses from m_browser->opened and message boxes
 * from m_answerer->seen().
 */
#include "message_box_answerer.h"
#include "url_catcher.h"
#include "window_lookup.h"

#include "engine/engine.h"
#include "ui/about_dialog.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/result_window.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace tarnholt;

namespace {

// Each page entry and link label is expected to open this prefix with its page name appended, e.g.
// kPage + "donate" for the Donate entry.
const QString kPage = QStringLiteral("http://www.orrelsoft.com/tarnholt/ssd.php?page=");

// The entries of a menu as "caption" lines, separators as "-".
QStringList captionsOf(const QList<QAction *> &actions)
{
    // Keeps the menu's order, so the comparisons check position as well as text; mnemonic
    // ampersands stay in the captions, as in "&File".
    QStringList captions;
    for (const QAction *action : actions)
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// Looks the name up recursively below window; qFatal ends the whole run rather than failing one
// test, so callers use the result without a null check.
QAction *findAction(QWidget *window, const char *name)
{
    auto *action = window->findChild<QAction *>(QString::fromLatin1(name));
    if (!action)
        qFatal("no action %s", name);
    return action;
}

// Same lookup as findAction, for named menus such as "mnuFile".
QMenu *findMenu(QWidget *window, const char *name)
{
    auto *menu = window->findChild<QMenu *>(QString::fromLatin1(name));
    if (!menu)
        qFatal("no menu %s", name);
    return menu;
}

// The label that is on top at the label's centre, as a click there would find it.
QWidget *frontWidgetAt(QWidget *label)
{
    // childAt takes coordinates in the parent's frame, which is the frame geometry() uses, so the
    // centre is passed straight through; the label must have a parent.
    QWidget *parent = label->parentWidget();
    return parent->childAt(label->geometry().center());
}

} // namespace

// Qt Test runs init before and cleanup after every slot, so each test starts from a freshly shown
// main window with empty catchers; each *_data slot supplies rows that run its test once per row.
class MenusAndLinksTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainMenuTree();
    void resultMenuTree();
    void pageEntriesOpenOneAddressEach_data();
    void pageEntriesOpenOneAddressEach();
    void linkLabelsOpenOneAddressEach_data();
    void linkLabelsOpenOneAddressEach();
    void makeMoneyNeverActs();
    void fileEntriesRunTheWindowsActions();
    void frontPromoLabelFollowsTheDie_data();
    void frontPromoLabelFollowsTheDie();
    void resultWindowShowsCoBrandInFront();
    void aboutWindowLooksAndLinks();
    void aboutWindowCloses_data();
    void aboutWindowCloses();

private:
    // Returns the result window shown for a valid name, or nullptr if no ResultWindow is among the
    // top-level widgets.
    ResultWindow *presentStag();

    std::unique_ptr<MainWindow> m_main;
    // Records each address opened while it exists; tests compare or count its opened list.
    std::unique_ptr<UrlCatcher> m_browser;
    // Answers message boxes and keeps what it saw, read back through seen().
    std::unique_ptr<MessageBoxAnswerer> m_answerer;
};

void MenusAndLinksTest::init()
{
    // Waiting for exposure lets later mouse clicks and childAt lookups land on laid-out widgets.
    m_main = showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_browser = std::make_unique<UrlCatcher>();
    m_answerer = std::make_unique<MessageBoxAnswerer>();
}

void MenusAndLinksTest::cleanup()
{
    // Torn down in the reverse order of creation.
    m_answerer.reset();
    m_browser.reset();
    m_main.reset();
}

ResultWindow *MenusAndLinksTest::presentStag()
{
    // The object names txtFName and txtlName are used as they stand; "ann" and "lee" are non-empty
    // names, which get past the empty first-name check seen in fileEntriesRunTheWindowsActions.
    QTest::keyClicks(m_main->findChild<QLineEdit *>("txtFName"), "ann");
    QTest::keyClicks(m_main->findChild<QLineEdit *>("txtlName"), "lee");
    // Pressing Command1 brings up the result window; no pointer to it comes back, so it is found
    // by scanning the top-level widgets.
    QTest::mouseClick(m_main->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *display = qobject_cast<ResultWindow *>(widget))
            return display;
    }
    // Callers catch the nullptr with QVERIFY.
    return nullptr;
}

void MenusAndLinksTest::mainMenuTree()
{
    // The bar's order is checked too; Donate and Make Money Online are bare actions rather than
    // menus.
    QCOMPARE(captionsOf(m_main->menuBar()->actions()),
             QStringList({"&File", "&Help", "&Donate", "Make Money &Online"}));
    QCOMPARE(captionsOf(findMenu(m_main.get(), "mnuFile")->actions()),
             QStringList({"Get My Celtic &Animal Birth Sign", "E&xit"}));
    QCOMPARE(captionsOf(findMenu(m_main.get(), "mnuHelp")->actions()),
             QStringList({"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                          "-", "&About Software"}));
    // Commands on the bar act at once: they have no menu of their own.
    QVERIFY(!findAction(m_main.get(), "mnuDonate")->menu());
    QVERIFY(!findAction(m_main.get(), "mnumakemoney")->menu());
    // Applies to every QAction below the main window: none has a shortcut or is checkable, and
    // each is enabled except mnumakemoney.
    for (QAction *action : m_main->findChildren<QAction *>()) {
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
        QCOMPARE(action->isEnabled(), action->objectName() != QLatin1String("mnumakemoney"));
    }
    // The Help menu's two separators are themselves named actions.
    QVERIFY(findAction(m_main.get(), "mnuHelp1")->isSeparator());
    QVERIFY(findAction(m_main.get(), "mnuHelp2")->isSeparator());
}

void MenusAndLinksTest::resultMenuTree()
{
    // The result window repeats the bar, but its File menu offers Back in place of the sign
    // request.
    ResultWindow *display = presentStag();
    QVERIFY(display);
    QCOMPARE(captionsOf(display->menuBar()->actions()),
             QStringList({"&File", "&Help", "&Donate", "Make Money &Online"}));
    QCOMPARE(captionsOf(findMenu(display, "mnuFile")->actions()), QStringList({"Back", "E&xit"}));
    QCOMPARE(captionsOf(findMenu(display, "mnuHelp")->actions()),
             QStringList({"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                          "-", "&About Software"}));
    // The result window's separators go by different names than the main window's.
    QVERIFY(findAction(display, "mnuSep1")->isSeparator());
    QVERIFY(findAction(display, "mnuSep2")->isSeparator());
    // Make Money Online is disabled on this window too.
    QVERIFY(!findAction(display, "mnumakemoney")->isEnabled());
}

// Each entry is checked on both windows, giving eight rows, named by window and entry, e.g.
// "result window: Donate".
void MenusAndLinksTest::pageEntriesOpenOneAddressEach_data()
{
    QTest::addColumn<bool>("onResultWindow");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("page");

    for (bool result : {false, true}) {
        const QByteArray window = result ? "result window: " : "main window: ";
        QTest::newRow(window + "Online Help")
            << result << QByteArray("mnuOnline") << "help-web-page";
        QTest::newRow(window + "Visit Us Online")
            << result << QByteArray("mnuVisit") << "home-page";
        QTest::newRow(window + "Check for Update")
            << result << QByteArray("mnuUpdate") << "download-web-page";
        QTest::newRow(window + "Donate") << result << QByteArray("mnuDonate") << "donate";
    }
}

void MenusAndLinksTest::pageEntriesOpenOneAddressEach()
{
    QFETCH(bool, onResultWindow);
    QFETCH(QByteArray, entry);
    QFETCH(QString, page);

    // static_cast gives both branches one type; presentStag hides the main window (as
    // fileEntriesRunTheWindowsActions checks), so its visibility is recorded rather than assumed.
    QWidget *window = onResultWindow ? static_cast<QWidget *>(presentStag()) : m_main.get();
    QVERIFY(window);
    const bool mainVisible = m_main->isVisible();
    // trigger runs the action without opening the menu; exactly one address is expected.
    findAction(window, entry.constData())->trigger();
    QCOMPARE(m_browser->opened, QList<QUrl>({QUrl(kPage + page)}));
    // A second trigger opens the page again rather than being ignored, and neither window is shown
    // or hidden by either trigger.
    findAction(window, entry.constData())->trigger();
    QCOMPARE(m_browser->opened.size(), 2);
    QVERIFY(window->isVisible());
    QCOMPARE(m_main->isVisible(), mainVisible);
}

// Three labels on each window give six rows; Label61 is used as it stands.
void MenusAndLinksTest::linkLabelsOpenOneAddressEach_data()
{
    QTest::addColumn<bool>("onResultWindow");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("page");

    for (bool result : {false, true}) {
        const QByteArray window = result ? "result window: " : "main window: ";
        QTest::newRow(window + "banner") << result << QByteArray("Label61") << "home-page";
        QTest::newRow(window + "co-brand") << result << QByteArray("lblCobrand") << "co-brand";
        QTest::newRow(window + "full brand")
            << result << QByteArray("lblFullBrand") << "fully-branded";
    }
}

void MenusAndLinksTest::linkLabelsOpenOneAddressEach()
{
    QFETCH(bool, onResultWindow);
    QFETCH(QByteArray, label);
    QFETCH(QString, page);

    QWidget *window = onResultWindow ? static_cast<QWidget *>(presentStag()) : m_main.get();
    QVERIFY(window);
    // Before any click, the label must show a pointing hand and an underlined font.
    auto *link = window->findChild<LinkLabel *>(QString::fromLatin1(label));
    QVERIFY(link);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->font().underline());
    link->raise(); // the promotional labels share one place: click the one under test

    // Clicking a link must not move keyboard focus, so the focused widget is captured first.
    QWidget *focusBefore = window->focusWidget();
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_browser->opened, QList<QUrl>({QUrl(kPage + page)}));
    // A right click opens nothing, leaving the count at one.
    QTest::mouseClick(link, Qt::RightButton);
    QCOMPARE(m_browser->opened.size(), 1);
    QCOMPARE(window->focusWidget(), focusBefore);
    QVERIFY(window->isVisible());
}

// The list is built once, before the first pass, so presentStag runs once and hides the main
// window; each pass therefore shows its window again before clicking.
void MenusAndLinksTest::makeMoneyNeverActs()
{
    for (QWidget *window :
         {static_cast<QWidget *>(m_main.get()), static_cast<QWidget *>(presentStag())}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QAction *makeMoney = findAction(window, "mnumakemoney");
        auto *bar = window->findChild<QMenuBar *>();
        // Clicks the bar item at its own geometry and also triggers the action directly; neither
        // may open any address.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(makeMoney).center());
        makeMoney->trigger();
        QVERIFY(m_browser->opened.isEmpty());
    }
}

void MenusAndLinksTest::fileEntriesRunTheWindowsActions()
{
    // The sign request through File behaves like the button, validation included.
    findAction(m_main.get(), "mnuAstro")->trigger();
    // With the name fields still empty, the request raises exactly one message box, and the main
    // window stays up.
    QCOMPARE(int(m_answerer->seen().size()), 1);
    QCOMPARE(m_answerer->seen().front().text, QStringLiteral("Please Enter First Name !"));
    QVERIFY(m_main->isVisible());
    // With names entered, the result window replaces the main window.
    ResultWindow *display = presentStag();
    QVERIFY(display && display->isVisible());
    QVERIFY(!m_main->isVisible());

    // Back hides the result window and brings the main window back.
    findAction(display, "mnuBack")->trigger();
    QVERIFY(!display->isVisible());
    QVERIFY(m_main->isVisible());

    // The names are still filled in, so the request now shows the same result window again instead
    // of a message box.
    findAction(m_main.get(), "mnuAstro")->trigger();
    QVERIFY(display->isVisible());
    QVERIFY(!m_main->isVisible());
}

// Rows 1 to 6: odd throws expect lblCobrand in front and even ones lblFullBrand, e.g. 3 % 2 == 1
// gives lblCobrand and 4 % 2 == 0 gives lblFullBrand.
void MenusAndLinksTest::frontPromoLabelFollowsTheDie_data()
{
    QTest::addColumn<int>("thrown");
    QTest::addColumn<QByteArray>("front");
    for (int thrown = 1; thrown <= 6; ++thrown) {
        QTest::newRow(QByteArray::number(thrown).constData())
            << thrown << QByteArray(thrown % 2 ? "lblCobrand" : "lblFullBrand");
    }
}

void MenusAndLinksTest::frontPromoLabelFollowsTheDie()
{
    QFETCH(int, thrown);
    QFETCH(QByteArray, front);

    int throws = 0;
    // The die is passed in as a callable; the counter shows it is rolled exactly once per pick.
    m_main->pickFrontPromoLabel([&] {
        ++throws;
        return thrown;
    });
    QCOMPARE(throws, 1);
    // The two labels share one place, so whichever is on top at lblCobrand's centre is the front
    // one.
    auto *cobrand = m_main->findChild<QWidget *>("lblCobrand");
    QCOMPARE(frontWidgetAt(cobrand)->objectName(), QString::fromLatin1(front));

    // The choice holds when the window is hidden and shown again.
    m_main->hide();
    m_main->show();
    QCOMPARE(frontWidgetAt(cobrand)->objectName(), QString::fromLatin1(front));
    // Clicking the front widget must open that label's page; only the query is compared, since
    // kPage ends in "?page=".
    QTest::mouseClick(frontWidgetAt(cobrand), Qt::LeftButton);
    QCOMPARE(m_browser->opened.size(), 1);
    QCOMPARE(m_browser->opened.front().query(), front == "lblCobrand"
                                                    ? QStringLiteral("page=co-brand")
                                                    : QStringLiteral("page=fully-branded"));
}

void MenusAndLinksTest::resultWindowShowsCoBrandInFront()
{
    // The result window needs no die: the co-brand label is in front and the full-brand label sits
    // exactly beneath it.
    ResultWindow *display = presentStag();
    QVERIFY(display);
    auto *cobrand = display->findChild<QWidget *>("lblCobrand");
    QCOMPARE(frontWidgetAt(cobrand), cobrand);
    QCOMPARE(display->findChild<QWidget *>("lblFullBrand")->geometry(), cobrand->geometry());
}

void MenusAndLinksTest::aboutWindowLooksAndLinks()
{
    // Centred on the screen, not over the window that opened it.
    m_main->move(m_main->screen()->availableGeometry().topLeft());
    // The main window was moved to the screen's top-left corner, so centring over the parent would
    // land far from the screen's centre.
    AboutDialog about(m_main.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Offset from the centre of the available area; up to 2 pixels of Manhattan length is
    // accepted, e.g. (1,1).
    const QPoint offCentre =
        about.frameGeometry().center() - about.screen()->availableGeometry().center();
    QVERIFY2(
        offCentre.manhattanLength() <= 2,
        qPrintable(
            QStringLiteral("%1,%2 off the screen's centre").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(about.windowTitle(), QStringLiteral("Tarnholt v1.15"));
    auto *ok = about.findChild<QPushButton *>("cmdOK");
    // OK is the default button and holds focus, so Enter closes through it.
    QVERIFY(ok->isDefault());
    QCOMPARE(about.focusWidget(), ok);

    // The dialog's lblCoBrand opens the fully-branded page, unlike lblCobrand on the windows; the
    // dialog stays open after both clicks.
    QTest::mouseClick(about.findChild<LinkLabel *>("lblHomePage"), Qt::LeftButton);
    QTest::mouseClick(about.findChild<LinkLabel *>("lblCoBrand"), Qt::LeftButton);
    QCOMPARE(m_browser->opened,
             QList<QUrl>({QUrl(kPage + "home-page"), QUrl(kPage + "fully-branded")}));
    QVERIFY(about.isVisible());
}

void MenusAndLinksTest::aboutWindowCloses_data()
{
    // Four rows; how picks the key or click used inside the timer callback.
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Alt+O") << "alt-o";
}

// The about window is modal: it is answered from inside its own event loop.
void MenusAndLinksTest::aboutWindowCloses()
{
    QFETCH(QString, how);
    ResultWindow *display = presentStag();
    QVERIFY(display);
    QVERIFY(QTest::qWaitForWindowExposed(display));
    // Captured so closing the dialog can be shown to leave the sign text unchanged.
    const QString signBefore = display->findChild<QLabel *>("lblName")->text();

    bool sawAbout = false;
    // A zero timer fires once the modal loop started by trigger is running, so the dialog is the
    // active modal widget; a failing QVERIFY only leaves the lambda, which is why sawAbout is
    // checked afterwards.
    QTimer::singleShot(0, this, [&] {
        auto *about = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        QVERIFY(about);
        sawAbout = true;
        QVERIFY(QTest::qWaitForWindowActive(about));
        // The last branch serves the "alt-o" row.
        if (how == "enter")
            QTest::keyClick(about->windowHandle(), Qt::Key_Return);
        else if (how == "esc")
            QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
        else if (how == "click")
            QTest::mouseClick(about->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
        else
            QTest::keyClick(about->windowHandle(), Qt::Key_O, Qt::AltModifier);
    });
    // Times the blocking call, which must return within 5000 ms.
    QElapsedTimer clock;
    clock.start();
    findAction(display, "mnuAbout")->trigger(); // returns once the window has closed
    QVERIFY(sawAbout);
    QVERIFY(clock.elapsed() < 5000);
    // After closing, no modal widget remains and the result window is still shown.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(display->isVisible());
    QCOMPARE(display->findChild<QLabel *>("lblName")->text(), signBefore);
}

// QTEST_MAIN creates the application and runs each private slot as a test.
QTEST_MAIN(MenusAndLinksTest)
#include "menus_and_links_test.moc"
