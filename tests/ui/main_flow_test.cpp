/*
 * Drives the main window the way a user would: typing into the name boxes, choosing day, month and
 * year from three lists and clicking Command1. It then checks the message boxes, the result window
 * and the clipboard. init shows a fresh main window, waits for it to be active, then installs a
 * MessageBoxAnswerer whose seen() list the cases read. cleanup drops the answerer, then the
 * window, then waits until no result window remains. typeName, pickDate and request are the shared
 * steps. Expected values come from signRecord and the main window's signPictures, so the checks
 * follow the records rather than copies of their text.
 */
#include "message_box_answerer.h"
#include "window_lookup.h"

#include "assets/sign_pictures.h"
#include "engine/engine.h"
#include "ui/main_window.h"
#include "ui/result_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tarnholt;

namespace {

QString labelText(QWidget *window, const char *name)
{
    // Looks the label up by object name through namedChild and returns its current text.
    return namedChild<QLabel>(window, name)->text();
}

} // namespace

class MainFlowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnFirstOfJanuary1900();
    void nameBoxesFilterTypedKeys_data();
    void nameBoxesFilterTypedKeys();
    void inputMethodCommitsPassTheFilter_data();
    void inputMethodCommitsPassTheFilter();
    void contextMenuPasteGoesInUnchanged();
    void validationMessages_data();
    void validationMessages();
    void validRequestShowsTheSign_data();
    void validRequestShowsTheSign();
    void everyFieldShowsWhole_data();
    void everyFieldShowsWhole();
    void backKeepsTheInput();
    void secondRequestLeavesNothingOfTheFirst();
    void tabOrder();
    void altAPressesTheButton();
    void clipboardIsEmptiedByTheCharacteristicsBox();
    void primarySelectionIsEmptiedByTheCharacteristicsBox();

private:
    void typeName(const char *box, const QString &text);
    void pickDate(int day, int month, int year);
    void request();

    // Recreated for each case by init; cleanup resets it.
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<MessageBoxAnswerer> m_answerer;
};

void MainFlowTest::init()
{
    m_main = showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    // Made only once the window is active, so every message box raised from here on is recorded
    // for the case's checks.
    m_answerer = std::make_unique<MessageBoxAnswerer>();
}

void MainFlowTest::cleanup()
{
    m_answerer.reset();
    m_main.reset();
    // Polls until the result window is gone, so a later case cannot find one left over from this
    // case.
    QTRY_VERIFY(!findResultWindow());
}

void MainFlowTest::typeName(const char *box, const QString &text)
{
    // Focus moves to the box first. keyClicks then sends one key event per character, so the box's
    // key filter judges each character on its own.
    auto *edit = namedChild<QLineEdit>(m_main.get(), box);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void MainFlowTest::pickDate(int day, int month, int year)
{
    // Day and month are positions in their lists, so day 1 is index 0. The year is found by its
    // text, and findText's -1 for a year outside the list leaves no year chosen.
    namedChild<QComboBox>(m_main.get(), "cmbDate")->setCurrentIndex(day - 1);
    namedChild<QComboBox>(m_main.get(), "cmbMonth")->setCurrentIndex(month - 1);
    auto *years = namedChild<QComboBox>(m_main.get(), "cmbYear");
    years->setCurrentIndex(years->findText(QString::number(year)));
}

void MainFlowTest::request()
{
    // A single left click on Command1; callers check whatever message box or result window
    // follows.
    QTest::mouseClick(namedChild<QPushButton>(m_main.get(), "Command1"), Qt::LeftButton);
}

void MainFlowTest::opensOnFirstOfJanuary1900()
{
    auto *days = namedChild<QComboBox>(m_main.get(), "cmbDate");
    auto *months = namedChild<QComboBox>(m_main.get(), "cmbMonth");
    auto *years = namedChild<QComboBox>(m_main.get(), "cmbYear");
    // 31 days, 12 months and 200 year entries ending at 2099.
    QCOMPARE(days->count(), 31);
    QCOMPARE(days->itemText(30), QStringLiteral("31"));
    QCOMPARE(months->count(), 12);
    QCOMPARE(months->itemText(11), QStringLiteral("December"));
    QCOMPARE(years->count(), 200);
    QCOMPARE(years->itemText(199), QStringLiteral("2099"));
    QCOMPARE(days->currentText(), QStringLiteral("1"));
    QCOMPARE(months->currentText(), QStringLiteral("January"));
    QCOMPARE(years->currentText(), QStringLiteral("1900"));
    // The day list takes no typed text.
    QVERIFY(!days->isEditable());
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Tarnholt v1.15"));
    // The first-name box holds focus as soon as the window opens.
    QCOMPARE(QApplication::focusWidget(), namedChild<QLineEdit>(m_main.get(), "txtFName"));
}

void MainFlowTest::nameBoxesFilterTypedKeys_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("complaints");

    // Each row gives the keys typed, the text the box must show and how many message boxes the
    // rejected keys raise, one per swallowed character. "a1b22" shows AB after three complaints,
    // for 1, 2 and 2, while the space in "anne marie" passes silently.
    QTest::newRow("lower case turns upper") << QByteArray("txtFName") << "anne marie"
                                            << "ANNE MARIE" << 0;
    QTest::newRow("mixed case") << QByteArray("txtMName") << "McDonald"
                                << "MCDONALD" << 0;
    QTest::newRow("apostrophe swallowed once") << QByteArray("txtlName") << "o'brien"
                                               << "OBRIEN" << 1;
    QTest::newRow("digits swallowed") << QByteArray("txtFName") << "a1b22"
                                      << "AB" << 3;
    QTest::newRow("hyphen and full stop") << QByteArray("txtlName") << "s-t."
                                          << "ST" << 2;
}

void MainFlowTest::nameBoxesFilterTypedKeys()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, complaints);

    typeName(box.constData(), typed);
    QCOMPARE(namedChild<QLineEdit>(m_main.get(), box.constData())->text(), shown);
    // Every rejected key raises the same Information box, with the program's title and an OK
    // button only.
    QCOMPARE(int(m_answerer->seen().size()), complaints);
    for (const auto &seen : m_answerer->seen()) {
        QCOMPARE(seen.text, QStringLiteral("Please Enter Only Alphabet"));
        QCOMPARE(seen.title, QStringLiteral("Tarnholt"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void MainFlowTest::inputMethodCommitsPassTheFilter_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("complaints");

    // Dead keys of an international layout, a compose key and input methods all commit text.
    QTest::newRow("dead acute") << QStringLiteral("\u00e9") << "ANN" << 1;
    QTest::newRow("dead grave then apostrophe") << QStringLiteral("\u00e0'") << "ANN" << 2;
    QTest::newRow("dead tilde") << QStringLiteral("\u00f1") << "ANN" << 1;
    QTest::newRow("lower case letter") << QStringLiteral("e") << "ANNE" << 0;
    QTest::newRow("word with an accent") << QStringLiteral("zo\u00eb b") << "ANNZO B" << 1;
    QTest::newRow("capitals pass") << QStringLiteral("LEE") << "ANNLEE" << 0;
}

void MainFlowTest::inputMethodCommitsPassTheFilter()
{
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    QFETCH(int, complaints);

    typeName("txtFName", "ann");
    auto *box = namedChild<QLineEdit>(m_main.get(), "txtFName");
    // A preedit string is sent first, so the commit arrives while composition is under way, as it
    // does after a dead key.
    QInputMethodEvent composing(QStringLiteral("~"), {});
    QApplication::sendEvent(box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(box, &commit);

    QCOMPARE(box->text(), shown);
    QCOMPARE(int(m_answerer->seen().size()), complaints);
    for (const auto &seen : m_answerer->seen())
        QCOMPARE(seen.text, QStringLiteral("Please Enter Only Alphabet"));
}

void MainFlowTest::contextMenuPasteGoesInUnchanged()
{
    auto *box = namedChild<QLineEdit>(m_main.get(), "txtFName");
    // The clipboard text holds an apostrophe, a space and a digit, so a filtered paste would
    // differ from the unfiltered result checked at the end.
    QApplication::clipboard()->setText(QStringLiteral("o'neil 2"));
    box->setFocus();

    // The keyboard shortcuts arrive as control characters (or as the letter with Control) and
    // are swallowed with the complaint.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QChar(22), Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
    // Three complaints, one for each shortcut key event, and the box is still empty.
    QCOMPARE(int(m_answerer->seen().size()), 3);

    // A key held with Alt that no menu or button takes leaves the box alone, silently.
    QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(box->text(), QString());
    QCOMPARE(int(m_answerer->seen().size()), 3);

    // Backspace passes silently.
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Backspace);
    // Backspace removes the B after AB went in, leaving A.
    QCOMPARE(box->text(), QStringLiteral("A"));
    QCOMPARE(int(m_answerer->seen().size()), 3);

    // A paste that comes without a typed key (the context menu's Paste) is not filtered.
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("Ao'neil 2"));
    QCOMPARE(int(m_answerer->seen().size()), 3);
}

void MainFlowTest::validationMessages_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QByteArray>("focusAfter");

    // Each row hits one refusal. Both names empty complain about the first name, a missing last
    // name about the last, an impossible date about the date. focusAfter is where focus must rest
    // once the box is answered. The two date messages are matched exactly, including the space
    // before the exclamation mark.
    QTest::newRow("names empty") << ""
                                 << "" << 1 << 1 << 1900 << "Please Enter First Name !"
                                 << QMessageBox::NoIcon << QByteArray("txtFName");
    QTest::newRow("last name empty") << "ANN"
                                     << "" << 31 << 4 << 1900 << "Please Enter Your Last Name !"
                                     << QMessageBox::NoIcon << QByteArray("txtlName");
    // 1900 is not a leap year, so 29 February is refused there, while 29 February 2000 is accepted
    // in validRequestShowsTheSign.
    QTest::newRow("29 February 1900")
        << "ANN"
        << "LEE" << 29 << 2 << 1900 << "Please Enter Correct Date Or Month!"
        << QMessageBox::Information << QByteArray("Command1");
    QTest::newRow("31 September") << "ANN"
                                  << "LEE" << 31 << 9 << 1990
                                  << "Please Enter Correct Date Or Month !"
                                  << QMessageBox::Information << QByteArray("Command1");
}

void MainFlowTest::validationMessages()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QByteArray, focusAfter);

    typeName("txtFName", first);
    typeName("txtlName", last);
    pickDate(day, month, year);
    auto *button = namedChild<QPushButton>(m_main.get(), "Command1");
    // Focus is placed on the button first; for the date rows it must still be there after the
    // message.
    button->setFocus();
    request();

    QCOMPARE(int(m_answerer->seen().size()), 1);
    QCOMPARE(m_answerer->seen().front().text, message);
    QCOMPARE(m_answerer->seen().front().icon, icon);
    QCOMPARE(m_answerer->seen().front().title, QStringLiteral("Tarnholt"));
    // A refused request keeps the main window up and opens no result window.
    QVERIFY(m_main->isVisible());
    QVERIFY(!findResultWindow());
    QCOMPARE(m_main->focusWidget(), namedChild<QWidget>(m_main.get(), focusAfter.constData()));
}

void MainFlowTest::validRequestShowsTheSign_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<SignId>("sign");

    QTest::newRow("Stag on the defaults") << 1 << 1 << 1900 << SignId::Stag;
    QTest::newRow("Seal on 29 February 2000") << 29 << 2 << 2000 << SignId::Seal;
    QTest::newRow("Wren on 23 December") << 23 << 12 << 2099 << SignId::Wren;
    QTest::newRow("Swan, the longest compatibility") << 10 << 9 << 1975 << SignId::Swan;
}

void MainFlowTest::validRequestShowsTheSign()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(SignId, sign);

    typeName("txtFName", "ann");
    typeName("txtlName", "lee");
    pickDate(day, month, year);
    request();

    QVERIFY(m_answerer->seen().empty());
    QWidget *result = findResultWindow();
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result));
    // A valid request hides the main window while the result window shows.
    QVERIFY(!m_main->isVisible());
    QCOMPARE(result->windowTitle(), QStringLiteral("Tarnholt v1.15"));

    const SignRecord &record = signRecord(sign);
    const auto q = [](RecordText text) { return QString::fromStdString(std::string(text)); };
    // Both lblName and lblCelticBirthAnimalSign show the sign name; the other labels each show one
    // record field.
    QCOMPARE(labelText(result, "lblName"), q(record.signName));
    QCOMPARE(labelText(result, "lblCelticBirthAnimalSign"), q(record.signName));
    QCOMPARE(labelText(result, "lblGaelicName"), q(record.gaelicName));
    QCOMPARE(labelText(result, "lblBirthstone"), q(record.birthstone));
    QCOMPARE(labelText(result, "lblRulingPlanet"), q(record.rulingPlanet));
    QCOMPARE(labelText(result, "lblKeywords"), q(record.keywords));
    QCOMPARE(labelText(result, "lblCompatibility"), q(record.compatibility));
    QCOMPARE(labelText(result, "lblMagickalAbilties"), q(record.magickalAbility));
    QCOMPARE(namedChild<QPlainTextEdit>(result, "txtCharacterstic")->toPlainText(),
             q(record.characteristics));

    const QPixmap shown = namedChild<QLabel>(result, "picCelticAnimal")->pixmap();
    // The picture label holds a 124x127 pixmap equal to the main window's picture for the sign's
    // number.
    QCOMPARE(shown.size(), QSize(124, 127));
    QCOMPARE(shown.toImage(), m_main->signPictures().picture(signNumber(sign)).toImage());

    // The compatibility sentence wraps inside its label without being cut.
    auto *compatibility = namedChild<QLabel>(result, "lblCompatibility");
    // heightForWidth at the label's current width gives the height the wrapped text needs, which
    // must not exceed the height the label has.
    QVERIFY(compatibility->heightForWidth(compatibility->width()) <= compatibility->height());
}

void MainFlowTest::everyFieldShowsWhole_data()
{
    QTest::addColumn<int>("sign");
    // One row per sign, 1 to kSignCount, each named after the sign, so a failure names it.
    for (int sign = 1; sign <= kSignCount; ++sign)
        QTest::newRow(signRecord(SignId(sign)).signName.view().data()) << sign;
}

// Each value lies inside its panel, and its text fits the label, wrapped where the label wraps.
void MainFlowTest::everyFieldShowsWhole()
{
    QFETCH(int, sign);
    // The result window is built directly with the main window as parent, outside the request
    // path, so every sign can be presented without its date.
    ResultWindow result(m_main.get(), m_main->signPictures());
    result.presentSign(SignId(sign));
    result.show();
    QVERIFY(QTest::qWaitForWindowExposed(&result));

    const char *values[] = {"lblCelticBirthAnimalSign", "lblGaelicName",       "lblBirthstone",
                            "lblRulingPlanet",          "lblMagickalAbilties", "lblKeywords",
                            "lblCompatibility"};
    for (const char *name : values) {
        auto *label = namedChild<QLabel>(&result, name);
        auto *panel = label->parentWidget();
        // The label's geometry is in the panel's coordinates, so it is compared with the panel's
        // contents rectangle.
        QVERIFY2(panel->contentsRect().contains(label->geometry()), name);
        const QRect room = label->contentsRect();
        // TextWordWrap is added to the alignment only when the label wraps, so boundingRect lays
        // the text out in the same room the label gives it. Text needing 260 pixels in a 200-pixel
        // room fails unless the label wraps it onto lines that still fit the height.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font()).boundingRect(room, flags, label->text());
        QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                                       .arg(QLatin1String(name))
                                                       .arg(needed.width())
                                                       .arg(needed.height())
                                                       .arg(room.width())
                                                       .arg(room.height())));
        // Nothing else of the panel lies on the room a value takes.
        for (auto *other : panel->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != label)
                QVERIFY2(!other->geometry().intersects(label->geometry()), name);
        }
    }
}

void MainFlowTest::backKeepsTheInput()
{
    typeName("txtFName", "ann");
    typeName("txtMName", "may");
    typeName("txtlName", "lee");
    pickDate(14, 4, 1984);
    request();
    QWidget *result = findResultWindow();
    QVERIFY(result && result->isVisible());

    // Back hides the result window and shows the main one again, with the fields as they were
    // entered.
    QTest::mouseClick(namedChild<QPushButton>(result, "cmdBack"), Qt::LeftButton);
    QVERIFY(!result->isVisible());
    QVERIFY(m_main->isVisible());
    const BirthDetails details = m_main->birthDetails();
    // Names come back upper-cased, as the filter entered them.
    QCOMPARE(details.firstName, std::string("ANN"));
    QCOMPARE(details.middleName, std::string("MAY"));
    QCOMPARE(details.lastName, std::string("LEE"));
    QCOMPARE(details.day, 14);
    QCOMPARE(details.month, 4);
    QCOMPARE(details.year, 1984);

    // Asking again presents the sign anew in the same result window.
    request();
    // The same widget is found again, so the second request reuses the window. 14 April 1984 must
    // give Bear.
    QCOMPARE(findResultWindow(), result);
    QVERIFY(result->isVisible());
    QCOMPARE(labelText(result, "lblName"), QStringLiteral("Bear"));
}

void MainFlowTest::secondRequestLeavesNothingOfTheFirst()
{
    typeName("txtFName", "ann");
    typeName("txtlName", "lee");
    request(); // 1 January: Stag
    QWidget *result = findResultWindow();
    QVERIFY(result);
    QTest::mouseClick(namedChild<QPushButton>(result, "cmdBack"), Qt::LeftButton);

    pickDate(23, 12, 1950);
    request();
    // Every label is then checked against each Stag field, so a label the second request left
    // unset would fail here.
    QCOMPARE(labelText(result, "lblName"), QStringLiteral("Wren"));
    const SignRecord &stag = signRecord(SignId::Stag);
    for (QLabel *label : result->findChildren<QLabel *>()) {
        for (RecordText text : {stag.signName, stag.gaelicName, stag.birthstone, stag.rulingPlanet,
                                stag.keywords, stag.compatibility, stag.magickalAbility})
            QVERIFY2(label->text() != QString::fromStdString(std::string(text)),
                     qPrintable(label->objectName()));
    }
    QVERIFY(
        !namedChild<QPlainTextEdit>(result, "txtCharacterstic")->toPlainText().contains("Deer"));
    QCOMPARE(namedChild<QLabel>(result, "picCelticAnimal")->pixmap().toImage(),
             m_main->signPictures().picture(signNumber(SignId::Wren)).toImage());
}

void MainFlowTest::tabOrder()
{
    // Eight entries: Tab from the year list must wrap round to the first-name box.
    const char *order[] = {"txtFName", "txtMName", "txtlName", "Command1",
                           "cmbDate",  "cmbMonth", "cmbYear",  "txtFName"};
    namedChild<QWidget>(m_main.get(), order[0])->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
    }
    // Moving between boxes with Tab raises no message.
    QVERIFY(m_answerer->seen().empty());
}

void MainFlowTest::altAPressesTheButton()
{
    typeName("txtFName", "ann");
    // Through the window, as the platform delivers keys, so that shortcuts apply; the
    // button then clicks itself a moment later.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_A, Qt::AltModifier);
    // Without a last name, the first Alt+A yields exactly that complaint.
    QTRY_COMPARE(int(m_answerer->seen().size()), 1);
    QCOMPARE(m_answerer->seen().front().text, QStringLiteral("Please Enter Your Last Name !"));

    typeName("txtlName", "lee");
    m_main->activateWindow(); // the offscreen platform does not hand activation back by itself
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    // With a last name this Alt+A gets through, and the default 1 January 1900 must give Stag.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(resultWindowShown());
    QWidget *result = findResultWindow();
    QCOMPARE(labelText(result, "lblName"), QStringLiteral("Stag"));
}

void MainFlowTest::clipboardIsEmptiedByTheCharacteristicsBox()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("something copied"));
    typeName("txtFName", "ann");
    typeName("txtlName", "lee");
    request();
    QWidget *result = findResultWindow();
    QVERIFY(result);
    QCOMPARE(clipboard->text(), QString()); // presenting the paragraph changed the box

    auto *box = namedChild<QPlainTextEdit>(result, "txtCharacterstic");
    clipboard->setText(QStringLiteral("copied again"));
    // Two mouse moves over the viewport must empty the clipboard; QTRY_COMPARE waits for that.
    QTest::mouseMove(box->viewport(), QPoint(20, 20));
    QTest::mouseMove(box->viewport(), QPoint(30, 25));
    QTRY_COMPARE(clipboard->text(), QString());

    // Keyboard copying is not intercepted, but clipboard managers are told to keep no history
    // of what it copies.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), box->toPlainText());
    // The hint's data, read back from the clipboard's mime data, must be exactly "secret".
    QCOMPARE(clipboard->mimeData()->data("x-kde-passwordManagerHint"), "secret");
}

// Only X11 has a primary selection; the build runs this case again under a virtual X server.
void MainFlowTest::primarySelectionIsEmptiedByTheCharacteristicsBox()
{
    QClipboard *clipboard = QApplication::clipboard();
    // On a platform without a primary selection the case is skipped rather than failed.
    if (!clipboard->supportsSelection())
        QSKIP("This platform has no primary selection");
    typeName("txtFName", "ann");
    typeName("txtlName", "lee");
    request();
    QWidget *result = findResultWindow();
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result));
    auto *box = namedChild<QPlainTextEdit>(result, "txtCharacterstic");

    // Text selected with the mouse does not stay in the selection.
    QWidget *viewport = box->viewport();
    // A drag along one line from x 5 to 200 selects text. The selection must exist before the
    // check that the primary selection has gone empty.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseMove(viewport, QPoint(200, 8));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(200, 8));
    QVERIFY(box->textCursor().hasSelection());
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QString());

    // Nor does text this program selected elsewhere, once the mouse moves over the box.
    clipboard->setText(QStringLiteral("selected"), QClipboard::Selection);
    // Reading the text back first shows the selection did hold it, so the later empty value comes
    // from the mouse move.
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("selected"));
    QTest::mouseMove(viewport, QPoint(30, 25));
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QString());
}

QTEST_MAIN(MainFlowTest)
#include "main_flow_test.moc"
