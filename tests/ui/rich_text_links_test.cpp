// Clickable web addresses in a rich-text box.
#include "report/report_composer.h"
#include "report/web_address.h"
#include "site/site.h"
#include "text/text.h"
#include "ui/rich_text_links.h"
#include "url_catcher.h"

#include <QDesktopServices>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace tarnholt;

// Stands in for the browser while it lives.

namespace {

// The site address, expected as a link both in the report's header and in its footer.
const QString kSite = toQString(kSiteAddress);

// The mouse actions the gesturesOverALink rows choose from; LeftClick is a press and a release,
// while the Press gestures leave the button down until the test releases it.
enum class Gesture { LeftPress, LeftClick, RightPress, MiddlePress, Release, Move };

} // namespace

// Registered so the enum can be stored in a QTest data column.
Q_DECLARE_METATYPE(Gesture)

class RichTextLinksTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void leftPressOnTheHeaderOpensItOnce();
    void gesturesOverALink_data();
    void gesturesOverALink();
    void anyAddressInTheTextIsALink_data();
    void anyAddressInTheTextIsALink();
    void pointingHandOverLinks();
    void endingTheSupportKeepsTheMarks();
    void eachBoxHasItsOwnLinks();

private:
    // The middle of the first occurrence of text in the box, in viewport coordinates.
    QPoint pointAt(const QString &text, int offset = -1) const;

    // Created fresh in init; destroying it in cleanup also ends the RichTextLinks it owns.
    std::unique_ptr<QTextEdit> m_box;
    RichTextLinks *m_links = nullptr; // owned by the box
    // Records opened addresses; addresses() returns them as strings in order.
    std::unique_ptr<UrlCatcher> m_browser;
};

void RichTextLinksTest::init()
{
    m_browser = std::make_unique<UrlCatcher>();
    m_box = std::make_unique<QTextEdit>();
    m_box->setReadOnly(true);
    m_box->resize(520, 420);
    m_box->show();
    // The box must be on screen before cursorRect and mouse events give usable points.
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    // Hooked before the text goes in, as the report window does.
    m_links = new RichTextLinks(m_box.get());
    renderReport(*m_box->document(),
                 composeReport({"Stag", "Damh", "Crystal", "The Sun", "Intuitive", "Truthfulness",
                                "see www.example.org/a, or mailto:me@a.org.", "Characteristics"}));
}

void RichTextLinksTest::cleanup()
{
    // The support goes with its box.
    m_box.reset();
    m_browser.reset();
}

QPoint RichTextLinksTest::pointAt(const QString &text, int offset) const
{
    // Only the first occurrence counts; a missing text gives (-1, -1).
    const int at = int(m_box->document()->toPlainText().indexOf(text));
    if (at < 0)
        return {-1, -1};
    QTextCursor cursor(m_box->document());
    // The default offset is the text's middle, e.g. 7 characters give at + 3.
    cursor.setPosition(at + (offset < 0 ? int(text.size()) / 2 : offset));
    const QRect before = m_box->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect after = m_box->cursorRect(cursor);
    // The x lies halfway between the carets before and after the character, so the point falls
    // inside that glyph rather than on its edge.
    return {(before.left() + after.left()) / 2, before.center().y()};
}

void RichTextLinksTest::leftPressOnTheHeaderOpensItOnce()
{
    const QPoint header = pointAt(kSite);
    // The header's anchor must be the bare site address.
    QCOMPARE(m_box->anchorAt(header), kSite);

    // The address opens on the press, before any release, and the release then adds nothing.
    QTest::mousePress(m_box->viewport(), Qt::LeftButton, {}, header);
    QCOMPARE(m_browser->addresses(), QStringList{kSite});
    QTest::mouseRelease(m_box->viewport(), Qt::LeftButton, {}, header);
    QCOMPARE(m_browser->addresses(), QStringList{kSite});

    // The box got the press too: its cursor went to where the press was.
    const int pressedAt = int(m_box->document()->toPlainText().indexOf(kSite));
    QVERIFY(m_box->textCursor().position() > pressedAt);
    QVERIFY(m_box->textCursor().position() < pressedAt + kSite.size());

    // The footer holds the same address, and each press opens it again.
    const int footerAt = int(m_box->document()->toPlainText().lastIndexOf(kSite));
    QTextCursor footer(m_box->document());
    footer.setPosition(footerAt + 5);
    m_box->setTextCursor(footer);
    m_box->ensureCursorVisible();
    // Nudged 2 pixels right so the click lands on a character rather than between two.
    const QPoint footerPoint = m_box->cursorRect(footer).center() + QPoint(2, 0);
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, footerPoint);
    QCOMPARE(m_browser->addresses(), QStringList({kSite, kSite}));
}

void RichTextLinksTest::gesturesOverALink_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("opened");

    // Only a full left click on the link opens it; every other gesture or place expects zero.
    QTest::newRow("left click on the link") << Gesture::LeftClick << kSite << 1;
    QTest::newRow("right press on the link") << Gesture::RightPress << kSite << 0;
    QTest::newRow("middle press on the link") << Gesture::MiddlePress << kSite << 0;
    QTest::newRow("release on the link") << Gesture::Release << kSite << 0;
    QTest::newRow("move over the link") << Gesture::Move << kSite << 0;
    QTest::newRow("left press on a label") << Gesture::LeftPress << "Gaelic Name:" << 0;
    QTest::newRow("left press on plain text before a link") << Gesture::LeftPress << "see" << 0;
}

void RichTextLinksTest::gesturesOverALink()
{
    QFETCH(Gesture, gesture);
    QFETCH(QString, where);
    QFETCH(int, opened);

    const QPoint point = pointAt(where);
    QWidget *viewport = m_box->viewport();
    switch (gesture) {
    case Gesture::LeftPress:
        QTest::mousePress(viewport, Qt::LeftButton, {}, point);
        break;
    case Gesture::LeftClick:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        break;
    case Gesture::RightPress:
        QTest::mousePress(viewport, Qt::RightButton, {}, point);
        break;
    case Gesture::MiddlePress:
        QTest::mousePress(viewport, Qt::MiddleButton, {}, point);
        break;
    case Gesture::Release:
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
        break;
    case Gesture::Move:
        QTest::mouseMove(viewport, point);
        break;
    }
    // Checked before any release, so a release cannot add to the count.
    QCOMPARE(m_browser->addresses().size(), opened);
    // Leave no button down for the next test.
    if (gesture == Gesture::LeftPress)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
    if (gesture == Gesture::RightPress)
        QTest::mouseRelease(viewport, Qt::RightButton, {}, point);
    if (gesture == Gesture::MiddlePress)
        QTest::mouseRelease(viewport, Qt::MiddleButton, {}, point);
}

void RichTextLinksTest::anyAddressInTheTextIsALink_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");

    QTest::newRow("www address opened with http") << "www.example.org/a"
                                                  << "http://www.example.org/a";
    QTest::newRow("mailto address") << "mailto:me@a.org"
                                    << "mailto:me@a.org";
    QTest::newRow("typed in later") << "https://later.example.net/x"
                                    << "https://later.example.net/x";
}

void RichTextLinksTest::anyAddressInTheTextIsALink()
{
    QFETCH(QString, text);
    QFETCH(QString, address);

    // Text added after the report was composed is marked too.
    QTextCursor end(m_box->document());
    end.movePosition(QTextCursor::End);
    end.insertText("then https://later.example.net/x");
    // Returning to the start scrolls back to the top, where the earlier addresses lie.
    m_box->moveCursor(QTextCursor::Start);

    const QPoint point = pointAt(text);
    QCOMPARE(m_box->anchorAt(point), address);
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(m_browser->addresses(), QStringList{address});
}

void RichTextLinksTest::pointingHandOverLinks()
{
    // Off a link first: Qt drops a move to where the pointer already is.
    QWidget *viewport = m_box->viewport();
    QTest::mouseMove(viewport, pointAt("Gaelic Name:"));
    const Qt::CursorShape usual = viewport->cursor().shape();
    QVERIFY(usual != Qt::PointingHandCursor);

    QTest::mouseMove(viewport, pointAt(kSite));
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(viewport, pointAt("Gaelic Name:"));
    QCOMPARE(viewport->cursor().shape(), usual);

    // Ending the support over a link gives the usual pointer back.
    QTest::mouseMove(viewport, pointAt(kSite));
    // Deleting the support while the pointer rests on a link must restore the usual pointer at
    // once.
    delete m_links;
    QCOMPARE(viewport->cursor().shape(), usual);
}

void RichTextLinksTest::endingTheSupportKeepsTheMarks()
{
    const QPoint header = pointAt(kSite);
    // Deleted before any press; the anchor formatting stays in the document.
    delete m_links;

    // The mark stays in the document, but a press on it opens nothing.
    QCOMPARE(m_box->anchorAt(header), kSite);
    QTest::mousePress(m_box->viewport(), Qt::LeftButton, {}, header);
    QTest::mouseRelease(m_box->viewport(), Qt::LeftButton, {}, header);
    QVERIFY(m_browser->addresses().isEmpty());

    // Removed, the marks are gone; links on the same box again bring them back.
    unmarkWebAddresses(*m_box->document());
    QVERIFY(m_box->anchorAt(header).isEmpty());
    // A new RichTextLinks on the same box marks the existing text again, as anchorAt shows before
    // any click.
    m_links = new RichTextLinks(m_box.get());
    QCOMPARE(m_box->anchorAt(header), kSite);
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, header);
    QCOMPARE(m_browser->addresses(), QStringList{kSite});
}

void RichTextLinksTest::eachBoxHasItsOwnLinks()
{
    QTextEdit other;
    other.setReadOnly(true);
    other.resize(520, 200);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Hooked before setPlainText, so the text that follows is marked.
    auto *otherLinks = new RichTextLinks(&other);
    other.setPlainText(QStringLiteral("elsewhere: https://other.example.net/page"));

    // A second box with links leaves the first one's working.
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, pointAt(kSite));
    QTextCursor cursor(other.document());
    // Three pixels right of the caret at the start of "other.example", inside the address.
    cursor.setPosition(int(other.toPlainText().indexOf(QStringLiteral("other.example"))));
    const QPoint otherLink = other.cursorRect(cursor).center() + QPoint(3, 0);
    QTest::mouseClick(other.viewport(), Qt::LeftButton, {}, otherLink);
    QCOMPARE(m_browser->addresses(),
             QStringList({kSite, QStringLiteral("https://other.example.net/page")}));

    // Ending one box's support ends only that one.
    delete otherLinks;
    QTest::mouseClick(other.viewport(), Qt::LeftButton, {}, otherLink);
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, pointAt(kSite));
    // Only the first box's click adds an address: three in all, the last being the site.
    QCOMPARE(m_browser->addresses().size(), 3);
    QCOMPARE(m_browser->addresses().constLast(), kSite);
}

QTEST_MAIN(RichTextLinksTest)
#include "rich_text_links_test.moc"
