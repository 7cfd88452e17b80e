/*
 * Drives the exit screen as a user would and checks its layout, tab order, support message,
 * placeholder rules, typed-blank refusal, links and refer-a-friend submission. init creates a
 * UrlCatcher, whose opened list holds the URLs the screen asked to open, and a MessageBoxAnswerer,
 * whose seen list holds the message boxes it raised. Each test then opens a fresh ExitScreen
 * through openScreen, with the support-message number fixed. fill types or pastes a FormValue into
 * a named box and tabs out. submitForm fills the four visible boxes, moves the focus to Submit,
 * takes boxTexts and presses Submit, so a test can compare the boxes before and after. A refused
 * submission must show exactly one critical message and open nothing; a complete one must open
 * exactly one URL carrying the trimmed values unchanged.
 */
#include "message_box_answerer.h"
#include "query_pairs.h"
#include "url_catcher.h"
#include "window_lookup.h"

#include "shell/referral.h"
#include "ui/exit_screen.h"
#include "ui/link_label.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tarnholt;

namespace {

// Prefix of each page the screen opens. The visit-box and go-to-home tests append a page name to
// it to build the URL they expect.
const QString kPage = QStringLiteral("http://www.orrelsoft.com/tarnholt/ssd.php?page=");

// Types the text as the keyboard would, one key per character, non-ASCII ones included.
void typeText(QWidget *box, const QString &text)
{
    // Converting to UCS-4 makes a character outside the basic plane, such as an emoji, one key
    // rather than two halves. A blank goes as Key_Space, so a key check in the e-mail boxes sees a
    // real space; every other character goes as Key_unknown carrying its text.
    for (const char32_t code : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, box, code == U' ' ? Qt::Key_Space : Qt::Key_unknown,
                            QString::fromUcs4(&code, 1), Qt::NoModifier);
    }
}

// How a value gets into its box: typed key by key, or pasted in one piece.
enum class Entry { Typed, Pasted };

// A default FormValue has a null text and leaves its box alone. typed("") gives an empty but
// non-null text, which still clicks into the box.
struct FormValue {
    QString text; // a null text leaves the box untouched, at its placeholder
    Entry entry = Entry::Typed;
};

FormValue typed(const QString &text)
{
    return {text, Entry::Typed};
}

FormValue pasted(const QString &text)
{
    return {text, Entry::Pasted};
}

} // namespace

Q_DECLARE_METATYPE(FormValue)

class ExitScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAsTabled();
    void tabOrderStartsAtExitAndSkipsTheHiddenMessage();
    void supportMessageFollowsTheDrawAndFits_data();
    void supportMessageFollowsTheDrawAndFits();
    void drawnSupportMessagesCoverAllFour();
    void submissionChecks_data();
    void submissionChecks();
    void completeFormSendsOneRequestWithValuesIntact_data();
    void completeFormSendsOneRequestWithValuesIntact();
    void placeholderRulesFollowTheFocus_data();
    void placeholderRulesFollowTheFocus();
    void typedBlankInEmailBoxRefused_data();
    void typedBlankInEmailBoxRefused();
    void tickingTheVisitBoxOpensHomePageAndUnticks();
    void goToHomeOpensOrrelsoftPage();
    void catalogueParagraphFitsItsLabel();

private:
    void openScreen(int supportMessage = 0);
    void fill(const char *boxName, const FormValue &value);
    void leaveTheForm();
    QStringList boxTexts() const;
    // Fills the four visible boxes, presses Submit, and gives the boxes' texts from before.
    QStringList submitForm(const FormValue &name, const FormValue &email,
                           const FormValue &friendName, const FormValue &friendEmail);

    std::unique_ptr<ExitScreen> m_screen;
    std::unique_ptr<UrlCatcher> m_browser;
    std::unique_ptr<MessageBoxAnswerer> m_answerer;
};

void ExitScreenTest::init()
{
    m_browser = std::make_unique<UrlCatcher>();
    m_answerer = std::make_unique<MessageBoxAnswerer>();
}

void ExitScreenTest::cleanup()
{
    // Destroyed, not closed: closing the exit screen would end this test's event loop for good.
    m_screen.reset();
    m_answerer.reset();
    m_browser.reset();
}

void ExitScreenTest::openScreen(int supportMessage)
{
    // The callback gives the support-message number, so Label2's text is known ahead instead of
    // depending on a draw.
    m_screen = std::make_unique<ExitScreen>([supportMessage] { return supportMessage; });
    // Ownership stays with the unique_ptr; a close must not delete the screen under it.
    m_screen->setAttribute(Qt::WA_DeleteOnClose, false);
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    // It does not take the focus when shown; the user's click into it would.
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

void ExitScreenTest::fill(const char *boxName, const FormValue &value)
{
    // A null text leaves the box at its placeholder without clicking into it, so none of the box's
    // focus rules run.
    if (value.text.isNull())
        return;
    auto *box = namedChild<QLineEdit>(m_screen.get(), boxName);
    // Clicking in gives the box the focus, which empties its placeholder, as
    // placeholderRulesFollowTheFocus checks.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    // Pasting goes through insert and sends no key events, so blanks reach an e-mail box, which
    // refuses a typed space.
    if (value.entry == Entry::Pasted)
        box->insert(value.text);
    else
        typeText(box, value.text);
    // Leaving the box applies its placeholder rule.
    QTest::keyClick(box, Qt::Key_Tab);
}

// As pressing cmdSubmit does first; the box left behind applies its placeholder rule.
QStringList ExitScreenTest::submitForm(const FormValue &name, const FormValue &email,
                                       const FormValue &friendName, const FormValue &friendEmail)
{
    openScreen();
    fill("txtName", name);
    fill("txtEmail", email);
    fill("txtFriendName", friendName);
    fill("txtFriendEmail", friendEmail);
    leaveTheForm();
    // The snapshot is taken after the last box has applied its leave rule and before Submit, so
    // tests can check that Submit changed no box.
    const QStringList before = boxTexts();
    QTest::mouseClick(namedChild<QPushButton>(m_screen.get(), "cmdSubmit"), Qt::LeftButton);
    return before;
}

void ExitScreenTest::leaveTheForm()
{
    auto *submit = namedChild<QPushButton>(m_screen.get(), "cmdSubmit");
    submit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), submit);
}

QStringList ExitScreenTest::boxTexts() const
{
    QStringList texts;
    // The order is the name, own address, friend's name and friend's address boxes, then the
    // message box: five texts in all. The tab test reads entries 0 and 3.
    for (const char *name : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"})
        texts << namedChild<QLineEdit>(m_screen.get(), name)->text();
    texts << namedChild<QPlainTextEdit>(m_screen.get(), "txtMessage")->toPlainText();
    return texts;
}

void ExitScreenTest::windowAsTabled()
{
    openScreen();
    ExitScreen *screen = m_screen.get();

    QCOMPARE(screen->windowTitle(), QStringLiteral("Tarnholt v1.15"));
    QVERIFY(!namedChild<QLabel>(screen, "picNagscreen2Icon")->pixmap().isNull());
    QCOMPARE(namedChild<QLabel>(screen, "lblNagScreen2Caption")->text(),
             QStringLiteral("Tarnholt v1.15"));
    QCOMPARE(screen->size(), twipsSize(11115, 4725));
    // Equal minimum and maximum sizes make the window fixed in size.
    QCOMPARE(screen->minimumSize(), screen->maximumSize());
    QVERIFY(screen->autoFillBackground());
    QCOMPARE(screen->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Where it cannot stay above, it comes up active instead.
    QCOMPARE(screen->testAttribute(Qt::WA_ShowWithoutActivating), windowsCanStayAbove());
    // A window of its own in the task bar, not a tool window or a splash screen.
    QCOMPARE(screen->windowType(), Qt::Window);
    QVERIFY(!screen->isModal());

    const auto *visitCheck = namedChild<QCheckBox>(screen, "Check1");
    QCOMPARE(visitCheck->text(), QStringLiteral("Click Here To Visit www.orrelsoft.com Now"));
    QVERIFY(!visitCheck->isChecked());
    QCOMPARE(visitCheck->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(namedChild<QPushButton>(screen, "cmdClose")->text(), QStringLiteral("E&xit"));
    QCOMPARE(namedChild<QPushButton>(screen, "cmdSubmit")->text(),
             QStringLiteral("Refer A Friend &Now"));

    auto *referFrame = namedChild<QGroupBox>(screen, "Frame2");
    QCOMPARE(referFrame->title(), QStringLiteral("Refer A Friend"));
    QCOMPARE(referFrame->palette().color(QPalette::Window), QColor(0, 0, 128));
    auto *catalogueFrame = namedChild<QGroupBox>(screen, "Frame6");
    QCOMPARE(catalogueFrame->title(), QStringLiteral("Download Orrelsoft"));
    QCOMPARE(namedChild<QLabel>(catalogueFrame, "Label3")->text(), catalogueParagraph());
    auto *goToHome = namedChild<LinkLabel>(catalogueFrame, "lblGoToHome");
    QCOMPARE(goToHome->text(), QStringLiteral("Click Here To Visit Orrelsoft"));
    QCOMPARE(goToHome->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QVERIFY(goToHome->font().underline());
    QCOMPARE(goToHome->cursor().shape(), Qt::PointingHandCursor);

    // The five boxes start at their placeholders; the message box is there but out of sight.
    QCOMPARE(boxTexts(),
             (QStringList{QStringLiteral("Your Name"), QStringLiteral("Your Email Address"),
                          QStringLiteral("Friend's Name"), QStringLiteral("Friend's Email Address"),
                          QStringLiteral("Your Message\n")}));
    auto *message = namedChild<QPlainTextEdit>(referFrame, "txtMessage");
    QVERIFY(!message->isHidden());
    // txtMessage is not hidden, yet it lies outside its frame's rectangle, so nothing of it is
    // visible. The tab-order test checks that the focus never reaches it.
    QVERIFY(!referFrame->rect().intersects(message->geometry()));
}

void ExitScreenTest::tabOrderStartsAtExitAndSkipsTheHiddenMessage()
{
    openScreen();

    QStringList order;
    // Eight Tab steps cover the seven stops once and take one step more, which must wrap back to
    // cmdClose; txtMessage must never appear.
    for (int step = 0; step < 8; ++step) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        order << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{QStringLiteral("cmdClose"), QStringLiteral("Check1"),
                                 QStringLiteral("txtName"), QStringLiteral("txtEmail"),
                                 QStringLiteral("txtFriendName"), QStringLiteral("txtFriendEmail"),
                                 QStringLiteral("cmdSubmit"), QStringLiteral("cmdClose")}));
    // Passing through left every box as it was.
    QCOMPARE(boxTexts().first(), QStringLiteral("Your Name"));
    QCOMPARE(boxTexts().at(3), QStringLiteral("Friend's Email Address"));
}

void ExitScreenTest::supportMessageFollowsTheDrawAndFits_data()
{
    QTest::addColumn<int>("drawn");

    QTest::newRow("message 0, the longest") << 0;
    QTest::newRow("message 1") << 1;
    QTest::newRow("message 2, the shortest") << 2;
    QTest::newRow("message 3") << 3;
}

void ExitScreenTest::supportMessageFollowsTheDrawAndFits()
{
    QFETCH(int, drawn);

    openScreen(drawn);
    auto *label = namedChild<QLabel>(m_screen.get(), "Label2");
    QCOMPARE(label->text(), supportMessage(drawn));
    QVERIFY(label->wordWrap());
    // The font actually found is logged, because the height needed depends on which font the
    // system substitutes.
    qInfo() << "needs" << label->heightForWidth(label->width()) << "of" << label->height()
            << "pixels in" << label->fontInfo().family();
    // heightForWidth gives the height the wrapped text needs at the label's current width. It must
    // fit within the label's height, so no line is cut off.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

void ExitScreenTest::drawnSupportMessagesCoverAllFour()
{
    QSet<int> drawn;
    // Two hundred draws must hit each of 0 to 3 and nothing else. If each number were equally
    // likely, the chance of missing one would be about 4 × 0.75^200, roughly 4 × 10^-25.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(drawSupportMessage());
    QCOMPARE(drawn, (QSet<int>{0, 1, 2, 3}));
}

void ExitScreenTest::submissionChecks_data()
{
    QTest::addColumn<FormValue>("name");
    QTest::addColumn<FormValue>("email");
    QTest::addColumn<FormValue>("friendName");
    QTest::addColumn<FormValue>("friendEmail");
    QTest::addColumn<QString>("message");

    // Default-constructed, so its text is null and fill leaves the box at its placeholder.
    const FormValue untouched;
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");

    QTest::newRow("all placeholders untouched")
        << untouched << untouched << untouched << untouched << proper;
    QTest::newRow("equal addresses, everything else untouched")
        << untouched << typed("tom@example.com") << untouched << typed("tom@example.com")
        << distinct;
    // The addresses are pasted, since a typed blank in an e-mail box is refused. They differ only
    // by blanks at the ends, so they are equal once trimmed.
    QTest::newRow("addresses equal once pasted blanks are trimmed")
        << typed("Tom") << pasted("  tom@example.com") << typed("Ann") << pasted("tom@example.com ")
        << distinct;
    // An address with an at sign but no full stop is refused as improper.
    QTest::newRow("own address with at sign but no full stop")
        << typed("Tom") << typed("tom@example") << typed("Ann") << typed("ann@example.com")
        << proper;
    QTest::newRow("friend's address at its placeholder")
        << typed("Tom") << typed("tom@example.com") << typed("Ann") << untouched << proper;
    QTest::newRow("name left at its placeholder")
        << untouched << typed("tom@example.com") << typed("Ann") << typed("ann@example.com")
        << QStringLiteral("Please Enter Your Name");
    // A name of blanks only counts as empty, so on leaving, the box goes back to its placeholder
    // and counts as unfilled.
    QTest::newRow("name of blanks only, so back at its placeholder")
        << typed("   ") << typed("tom@example.com") << typed("Ann") << typed("ann@example.com")
        << QStringLiteral("Please Enter Your Name");
    QTest::newRow("friend's name left at its placeholder")
        << typed("Tom") << typed("tom@example.com") << untouched << typed("ann@example.com")
        << QStringLiteral("Please Enter Your Friend's Name");
}

void ExitScreenTest::submissionChecks()
{
    QFETCH(FormValue, name);
    QFETCH(FormValue, email);
    QFETCH(FormValue, friendName);
    QFETCH(FormValue, friendEmail);
    QFETCH(QString, message);

    const QStringList before = submitForm(name, email, friendName, friendEmail);

    // The answer is exactly one critical message, with only an OK button. Nothing is opened, the
    // boxes stay as they were, and the screen stays up.
    QCOMPARE(m_answerer->seen().size(), 1u);
    const MessageBoxAnswerer::Seen &seen = m_answerer->seen().front();
    QCOMPARE(seen.title, QStringLiteral("Tarnholt"));
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(m_browser->opened.isEmpty());
    QCOMPARE(boxTexts(), before);
    QVERIFY(m_screen->isVisible());
}

void ExitScreenTest::completeFormSendsOneRequestWithValuesIntact_data()
{
    QTest::addColumn<FormValue>("name");
    QTest::addColumn<FormValue>("email");
    QTest::addColumn<FormValue>("friendName");
    QTest::addColumn<FormValue>("friendEmail");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("plain") << typed("Tom") << typed("tom@example.com") << typed("Ann")
                           << typed("ann@example.com")
                           << QStringList{"Tom", "tom@example.com", "Ann", "ann@example.com"};
    // Addresses differing only in case count as distinct, so the request goes out with both as
    // typed.
    QTest::newRow("addresses differing only in case")
        << typed("Tom") << typed("tom@example.com") << typed("Ann") << typed("Tom@example.com")
        << QStringList{"Tom", "tom@example.com", "Ann", "Tom@example.com"};
    // The name holds &, = and # characters. The request must carry it as a single taf1 value, with
    // no extra parameter and no fragment.
    QTest::newRow("a parameter smuggled into the name")
        << typed("Tom&taf6=http://example.org/#x") << typed("tom@example.com") << typed("Ann")
        << typed("ann@example.com")
        << QStringList{"Tom&taf6=http://example.org/#x", "tom@example.com", "Ann",
                       "ann@example.com"};
    // The + and %41 must reach the query as typed, not turned into a space or decoded to a letter.
    QTest::newRow("plus and percent escape in the addresses")
        << typed("Tom") << typed("tom+tag@example.com") << typed("Ann") << typed("%41nn@a=b.c")
        << QStringList{"Tom", "tom+tag@example.com", "Ann", "%41nn@a=b.c"};
    QTest::newRow("blanks trimmed at the ends, kept inside")
        << typed("  Tom  Lee ") << pasted(" tom@example.com  ") << typed(" Ann")
        << typed("ann@example.com")
        << QStringList{"Tom  Lee", "tom@example.com", "Ann", "ann@example.com"};
    // Non-ASCII text, including a character outside the basic plane, must survive typing or
    // pasting and the trip through the query.
    QTest::newRow("non-ASCII typed and pasted")
        << typed(QStringLiteral("Zoë Ångström")) << typed(QStringLiteral("zoë@exämple.com"))
        << pasted(QStringLiteral("日本 € \U0001F600")) << typed("ann@example.com")
        << QStringList{QStringLiteral("Zoë Ångström"), QStringLiteral("zoë@exämple.com"),
                       QStringLiteral("日本 € \U0001F600"), "ann@example.com"};
}

void ExitScreenTest::completeFormSendsOneRequestWithValuesIntact()
{
    QFETCH(FormValue, name);
    QFETCH(FormValue, email);
    QFETCH(FormValue, friendName);
    QFETCH(FormValue, friendEmail);
    QFETCH(QStringList, sent);

    const QStringList before = submitForm(name, email, friendName, friendEmail);

    QVERIFY(m_answerer->seen().empty());
    QCOMPARE(m_browser->opened.size(), 1);
    const QUrl request = m_browser->opened.first();
    // Everything but the query must equal the page's address.
    QCOMPARE(request.toString(QUrl::RemoveQuery),
             QStringLiteral("http://www.orrelsoft.com/tarnholt/ssd.php"));
    // A # in a value must have been encoded; otherwise everything after it would have become the
    // fragment.
    QVERIFY(!request.hasFragment());
    // taf3 carries the untouched message placeholder with a CR LF line end, although the box reads
    // it back with a single LF. taf6 is fixed. The order of the pairs is checked as well as their
    // values.
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("page"), QStringLiteral("quorra-refer-a-friend")},
        {QStringLiteral("taf1"), sent.at(0)},
        {QStringLiteral("taf2"), sent.at(1)},
        {QStringLiteral("taf3"), QStringLiteral("Your Message\r\n")},
        {QStringLiteral("taf4"), sent.at(2)},
        {QStringLiteral("taf5"), sent.at(3)},
        {QStringLiteral("taf6"), QStringLiteral("http://www.orrelsoft.com/tarnholt/")},
    };
    QCOMPARE(queryPairs(request), expected);
    QCOMPARE(boxTexts(), before);
    QVERIFY(m_screen->isVisible());
}

void ExitScreenTest::placeholderRulesFollowTheFocus_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("name") << "txtName" << yourNamePlaceholder();
    QTest::newRow("e-mail address") << "txtEmail" << yourEmailPlaceholder();
    QTest::newRow("friend's name") << "txtFriendName" << friendNamePlaceholder();
    QTest::newRow("friend's e-mail address") << "txtFriendEmail" << friendEmailPlaceholder();
}

void ExitScreenTest::placeholderRulesFollowTheFocus()
{
    QFETCH(QString, boxName);
    QFETCH(QString, placeholder);

    openScreen();
    auto *box = namedChild<QLineEdit>(m_screen.get(), boxName.toLatin1().constData());
    auto *exitButton = namedChild<QPushButton>(m_screen.get(), "cmdClose");
    // The focus moves to the exit button as a mouse click would, which ends the box's turn and
    // applies its leave rule.
    const auto leave = [exitButton] {
        exitButton->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), exitButton);
    };

    QTest::mouseClick(box, Qt::LeftButton);
    // Entering a box that shows its placeholder empties it.
    QCOMPARE(box->text(), QString());
    leave();
    QCOMPARE(box->text(), placeholder);

    // Blanks count as empty; a pasted blank goes past the key check of the e-mail boxes.
    QTest::mouseClick(box, Qt::LeftButton);
    // Pasted blanks count as empty on leaving, so the placeholder comes back.
    box->insert(QStringLiteral("   "));
    leave();
    QCOMPARE(box->text(), placeholder);

    // A placeholder between blanks is a placeholder.
    box->setFocus(Qt::TabFocusReason);
    box->insert(QStringLiteral(" ") + placeholder + QStringLiteral(" "));
    leave();
    // The padded placeholder is kept as it is on leaving. On coming back, though, the box is
    // emptied, so the entry rule compares the trimmed text with the placeholder.
    QCOMPARE(box->text(), QStringLiteral(" ") + placeholder + QStringLiteral(" "));
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->text(), QString());

    // What the user typed stays through focus changes.
    typeText(box, QStringLiteral("x@y.z"));
    leave();
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->text(), QStringLiteral("x@y.z"));
    leave();
    QCOMPARE(box->text(), QStringLiteral("x@y.z"));
}

void ExitScreenTest::typedBlankInEmailBoxRefused_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typedBefore");

    QTest::newRow("own address, after some text") << "txtEmail"
                                                  << "tom";
    QTest::newRow("own address, empty") << "txtEmail"
                                        << "";
    QTest::newRow("friend's address, after some text") << "txtFriendEmail"
                                                       << "ann";
}

void ExitScreenTest::typedBlankInEmailBoxRefused()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typedBefore);

    openScreen();
    auto *box = namedChild<QLineEdit>(m_screen.get(), boxName.toLatin1().constData());
    QTest::mouseClick(box, Qt::LeftButton);
    typeText(box, typedBefore);

    // A typed space raises one critical message and is not inserted. The focus comes back to the
    // box only after the message is answered, which the retrying compare waits for.
    QTest::keyClick(box, Qt::Key_Space);

    QCOMPARE(m_answerer->seen().size(), 1u);
    QCOMPARE(m_answerer->seen().front().title, QStringLiteral("Tarnholt"));
    QCOMPARE(m_answerer->seen().front().text, QStringLiteral("Email Address Cannot Contain Space"));
    QCOMPARE(m_answerer->seen().front().icon, QMessageBox::Critical);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), typedBefore);
    // Typing goes on normally after the refusal, with no further message.
    typeText(box, QStringLiteral("@a.b"));
    QCOMPARE(box->text(), typedBefore + QStringLiteral("@a.b"));

    // The name boxes take blanks.
    auto *nameBox = namedChild<QLineEdit>(m_screen.get(), "txtName");
    QTest::mouseClick(nameBox, Qt::LeftButton);
    typeText(nameBox, QStringLiteral("Tom Lee"));
    QCOMPARE(nameBox->text(), QStringLiteral("Tom Lee"));
    // The count is still the one message from before: blanks are accepted in a name box.
    QCOMPARE(m_answerer->seen().size(), 1u);
}

void ExitScreenTest::tickingTheVisitBoxOpensHomePageAndUnticks()
{
    openScreen();
    auto *visitCheck = namedChild<QCheckBox>(m_screen.get(), "Check1");
    // The click point sits near the left end, half way down, where a check box draws its tick box.
    const QPoint onTheBox(8, visitCheck->height() / 2);

    QTest::mouseClick(visitCheck, Qt::LeftButton, {}, onTheBox);
    // The box unticks straight after opening the page, so it never stays ticked, and a second
    // click opens the page again instead of clearing a tick.
    QVERIFY(!visitCheck->isChecked());
    QCOMPARE(m_browser->opened, (QList<QUrl>{QUrl(kPage + QStringLiteral("home-page"))}));

    QTest::mouseClick(visitCheck, Qt::LeftButton, {}, onTheBox);
    QVERIFY(!visitCheck->isChecked());
    QCOMPARE(m_browser->opened.size(), 2);
    QCOMPARE(m_browser->opened.last(), QUrl(kPage + QStringLiteral("home-page")));
}

void ExitScreenTest::goToHomeOpensOrrelsoftPage()
{
    openScreen();
    QTest::mouseClick(namedChild<LinkLabel>(m_screen.get(), "lblGoToHome"), Qt::LeftButton);
    // The link label opens a different page from the visit box, with its own page name after
    // kPage.
    QCOMPARE(m_browser->opened, (QList<QUrl>{QUrl(kPage + QStringLiteral("orrelsoft"))}));
}

void ExitScreenTest::catalogueParagraphFitsItsLabel()
{
    // Verdana runs wider than most fonts that stand in for it, so leave it a tenth to spare.
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9);
    // The label's size in pixels. The measuring bound is ten times as tall, so the bound itself
    // never cuts the measured text short.
    const QRect label(0, 0, 233, 257);
    // The text is measured at nine tenths of the width, 233 * 9 / 10 = 209 pixels after integer
    // division, leaving the spare tenth.
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, label.width() * 9 / 10, 10 * label.height()),
                                        Qt::TextWordWrap, catalogueParagraph());
    qInfo() << "catalogue paragraph needs" << needed.size() << "in" << QFontInfo(font).family();
    QVERIFY(needed.height() <= label.height());
}

QTEST_MAIN(ExitScreenTest)
#include "exit_screen_test.moc"
