// Saving the report as a file and printing it.
#include "engine/catalogue.h"
#include "report/report_composer.h"
#include "report/report_file.h"
#include "report/report_printer.h"
#include "report/rtf_writer.h"
#include "report_fields.h"
#include "test_files.h"
#include "text/text.h"

#include <QDir>
#include <QImage>
#include <QPageRanges>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace tarnholt;

namespace {

// Composes the report from the sign's fields and renders it into document, the same two steps
// printsTheChosenPages takes by hand with fields of its own.
void renderSign(QTextDocument &document, SignId sign)
{
    renderReport(document, composeReport(fieldsOf(sign)));
}

// The words of a PDF's text, pages separated by "<page>".
QStringList pdfWordsOf(const QString &pdf)
{
    QProcess process;
    process.start("pdftotext", {pdf, "-"});
    // Waits up to a minute; a timeout or a nonzero exit returns a one-entry list that no expected
    // word list equals, so the caller's comparison fails instead of the test hanging.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {"pdftotext failed"};
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // pdftotext ends each page with a form feed, and turning it into a separate "<page>" token
    // lets callers count and split pages.
    text.replace('\f', " <page> ");
    QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // The last page also ends in a form feed, so trailing markers are dropped; a two-page PDF thus
    // keeps exactly one "<page>" between its pages.
    while (!words.isEmpty() && words.last() == "<page>")
        words.removeLast();
    return words;
}

QStringList wordsOf(const QString &text)
{
    // Also splits at U+2029, the paragraph separator, so text taken from a document compares word
    // for word with pdfWordsOf, which splits at whitespace only.
    return text.split(QRegularExpression("[\\s\\x{2029}]+"), Qt::SkipEmptyParts);
}

// Whether the first page of the PDF shows dark red text (anti-aliased onto white, red
// stays well above green).
bool showsDarkRed(const QString &pdf, const QString &folder)
{
    const QString prefix = QDir(folder).filePath("page");
    // Renders only page 1 at 60 dpi into folder under the "page" prefix; any failure of the tool
    // counts as no dark red.
    if (QProcess::execute("pdftoppm", {"-r", "60", "-f", "1", "-l", "1", "-png", pdf, prefix}) != 0)
        return false;
    // The page number pdftoppm appends to the prefix is not fixed here, so the image is found by
    // pattern rather than by name.
    const QStringList pages = QDir(folder).entryList({"page*.png"});
    if (pages.isEmpty())
        return false;
    const QImage image(QDir(folder).filePath(pages.first()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A margin of 60 of red over green: black and grey anti-aliased text keeps the
            // channels close, so only reddish pixels pass; (140, 20, 20) gives 120 and counts,
            // (90, 90, 90) gives 0.
            if (c.red() - c.green() > 60)
                return true;
        }
    }
    return false;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class ReportOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savesANewFile();
    void overwriteLeavesOneCompleteFile();
    void namesUpToTheLimitAreSavedAndReplaced_data();
    void namesUpToTheLimitAreSavedAndReplaced();
    void printsWithoutPageNumbers_data();
    void printsWithoutPageNumbers();
    void printsTheChosenPages();

private:
    QTemporaryDir m_folder;
};

void ReportOutputTest::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so nothing the code under test writes
    // there reaches the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
}

void ReportOutputTest::savesANewFile()
{
    QTextDocument document;
    renderSign(document, SignId::Stag);
    QTemporaryDir folder;
    const QString path = folder.filePath("stag.rtf");

    const SaveResult result = saveReport(document, path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.error.isEmpty());
    // The saved file must hold exactly the bytes writeRtf produces for the same document.
    QCOMPARE(readFile(path), writeRtf(document));
    // Only the report may be in the folder once saveReport returns, with no other file left beside
    // it.
    QCOMPARE(filesIn(folder.path()), QStringList{"stag.rtf"});
}

void ReportOutputTest::overwriteLeavesOneCompleteFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("report.rtf");
    writeFile(path, QByteArray(100000, 'x')); // longer than the report: nothing may remain

    QTextDocument document;
    renderSign(document, SignId::Wren);
    const SaveResult result = saveReport(document, path);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Byte-for-byte equality shows that none of the old file's 100000 'x' bytes survive past the
    // end of the shorter report.
    QCOMPARE(readFile(path), writeRtf(document));
    QCOMPARE(filesIn(folder.path()), QStringList{"report.rtf"});
}

void ReportOutputTest::namesUpToTheLimitAreSavedAndReplaced_data()
{
    QTest::addColumn<int>("bytes"); // of the name, as the file system counts them
    QTest::addColumn<bool>("umlauts");
    QTest::addColumn<bool>("exists");

    // 255 bytes is the common per-name limit of Linux file systems; each length is tried both as a
    // new file and as a replacement of an existing one.
    for (const int bytes : {249, 255}) {
        for (const bool exists : {false, true}) {
            QTest::addRow("%d bytes, %s", bytes, exists ? "replaced" : "new")
                << bytes << false << exists;
        }
    }
    // Only the replacement case is tried with two-byte letters: 125 'ä', one 'a' and ".rtf" make
    // 255 bytes but only 130 characters.
    QTest::newRow("255 bytes in two-byte letters, replaced") << 255 << true << true;
}

void ReportOutputTest::namesUpToTheLimitAreSavedAndReplaced()
{
    QFETCH(int, bytes);
    QFETCH(bool, umlauts);
    QFETCH(bool, exists);

    // ".rtf" and the rest in one or two bytes a letter: "ä" is two bytes in UTF-8.
    const int rest = bytes - 4;
    // For 249 bytes without umlauts, rest is 245, giving 245 'a' followed by ".rtf".
    const QString name =
        (umlauts ? QString(rest / 2, u'ä') + QString(rest % 2, u'a') : QString(rest, u'a')) +
        QStringLiteral(".rtf");
    // encodeName gives the bytes the file system sees, so this confirms the row's length before
    // anything is saved.
    QCOMPARE(QFile::encodeName(name).size(), bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFileDevice::Permissions permissions;
    if (exists) {
        writeFile(path, QByteArray(100000, 'x'));
        // The old file's permissions, not those a new file gets.
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Read back so that the later comparison uses the form QFile::permissions reports, not the
        // flags passed to setPermissions.
        permissions = QFile::permissions(path);
    }

    QTextDocument document;
    renderSign(document, SignId::Owl);
    const SaveResult result = saveReport(document, path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(readFile(path), writeRtf(document));
    QCOMPARE(filesIn(folder.path()), QStringList{name});
    // A replaced file must keep the owner read and write and group read permissions set above.
    if (exists)
        QCOMPARE(QFile::permissions(path), permissions);
}

void ReportOutputTest::printsWithoutPageNumbers_data()
{
    // How many copies of the characteristics text fill the last field; 60 makes the report run
    // past one page.
    QTest::addColumn<int>("characteristicsRepeat");
    QTest::addColumn<QString>("selected"); // empty: no selection
    QTest::addColumn<bool>("darkRed");
    QTest::addColumn<int>("links"); // the publisher's address, in the header and the footer

    // Columns: copies, text to select, whether page one shows dark red, and how many links pdfinfo
    // lists; the whole report has both links, a selection inside one value has none.
    QTest::newRow("whole report") << 1 << QString() << true << 2;
    QTest::newRow("whole report over several pages") << 60 << QString() << true << 2;
    QTest::newRow("selection within a value") << 1 << "Damh" << false << 0;
    // Matched against toPlainText, where each \n is a paragraph break; the selection ends partway
    // into the following value.
    QTest::newRow("selection across paragraphs")
        << 1 << "Gaelic Name:Damh\n\nBirthstone: Cry" << true << 0;
    QTest::newRow("selection of the header") << 1 << "By http://www.orrelsoft.com/" << false << 1;
}

void ReportOutputTest::printsWithoutPageNumbers()
{
    QFETCH(int, characteristicsRepeat);
    QFETCH(QString, selected);
    QFETCH(bool, darkRed);
    QFETCH(int, links);
    // All three poppler tools are needed for the text, pixel and link checks, so the test is
    // skipped if any one is missing.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftotext, pdftoppm and pdfinfo (poppler-utils) are not installed");

    // The fields are given directly, with the Stag record's characteristics text repeated to
    // lengthen the report.
    const SignRecord &r = signRecord(SignId::Stag);
    QString characteristics;
    for (int i = 0; i < characteristicsRepeat; ++i)
        characteristics += toQString(r.characteristics) + ' ';
    QTextDocument document;
    composeReportDocument(document, {"Stag", "Damh", "Crystal", "The Sun", "Intuitive",
                                     "Truthfulness", "Compatible", characteristics.trimmed()});
    // Kept to prove at the end that printing does not alter the document.
    const QByteArray before = writeRtf(document);

    QTextCursor selection(&document);
    // Without a selection the whole plain text is expected; with one, only the selected text.
    QString expected = document.toPlainText();
    if (!selected.isEmpty()) {
        const qsizetype at = expected.indexOf(selected);
        QVERIFY(at >= 0);
        // Anchors at the match, then moves to its end keeping the anchor, so the cursor spans
        // exactly the selected characters.
        selection.setPosition(int(at));
        selection.setPosition(int(at + selected.size()), QTextCursor::KeepAnchor);
        expected = selected;
    }

    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    {
        QPdfWriter printer(pdf);
        printer.setResolution(1200);
        QVERIFY(printReport(document, selection, printer, {}));
    }

    QStringList words = pdfWordsOf(pdf);
    // Pages are markers plus one, since pdfWordsOf strips trailing markers; n markers mean n + 1
    // pages.
    const int pages = int(words.count("<page>")) + 1;
    words.removeAll("<page>");
    QCOMPARE(words, wordsOf(expected)); // nothing added: no page number, header or footer
    // Only the 60-copy text may spill onto a second page.
    QCOMPARE(pages > 1, characteristicsRepeat > 1);
    QCOMPARE(showsDarkRed(pdf, folder.path()), darkRed);
    // The printout's links can be followed as the report's can.
    QProcess info;
    info.start("pdfinfo", {"-url", pdf});
    QVERIFY(info.waitForFinished(60000) && info.exitCode() == 0);
    // pdfinfo -url prints a heading line and then one line per link; mid(1) drops the heading.
    const QStringList urls =
        QString::fromUtf8(info.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).mid(1);
    QCOMPARE(urls.size(), links);
    // Each listed link must end with a blank and then the publisher's address.
    for (const QString &url : urls)
        QVERIFY2(url.endsWith(" http://www.orrelsoft.com/"), qPrintable(url));
    QCOMPARE(writeRtf(document), before);
}

// A page range the user chose in the print dialog is printed, the selection set aside.
void ReportOutputTest::printsTheChosenPages()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTextDocument document;
    const SignRecord &r = signRecord(SignId::Stag);
    QString characteristics;
    // 60 copies make the report long enough for the three pages the checks below need.
    for (int i = 0; i < 60; ++i)
        characteristics += toQString(r.characteristics) + ' ';
    renderReport(document,
                 composeReport({"Stag", "Damh", "Crystal", "The Sun", "Intuitive", "Truthfulness",
                                "Compatible", characteristics.trimmed()}));
    QTextCursor selection(&document);
    // A selection is set, yet printing with page ranges must leave it aside.
    selection.setPosition(10);
    selection.setPosition(20, QTextCursor::KeepAnchor);

    QTemporaryDir folder;
    const auto print = [&](const QString &name, const QString &ranges) {
        const QString path = folder.filePath(name);
        QPdfWriter pdf(path);
        // With no ranges, a fresh cursor without a selection prints the whole document; otherwise
        // the selection goes along with the ranges.
        return printReport(document, ranges.isEmpty() ? QTextCursor(&document) : selection, pdf,
                           QPageRanges::fromString(ranges))
                   ? pdfWordsOf(path)
                   : QStringList{"printing failed"};
    };
    // The reference printout: two or more markers mean at least three pages, so pages 1 to 3
    // exist.
    const QStringList whole = print("whole.pdf", QString());
    QVERIFY(whole.count("<page>") >= 2);
    // Collects one page's words, counting pages from 1 and moving on at each marker.
    const auto pageWords = [&whole](int page) {
        QStringList words;
        int current = 1;
        for (const QString &word : whole) {
            if (word == "<page>")
                ++current;
            else if (current == page)
                words << word;
        }
        return words;
    };

    QCOMPARE(print("second.pdf", "2"), pageWords(2));
    QStringList firstAndThird = pageWords(1);
    firstAndThird << "<page>" << pageWords(3);
    // The printout of pages 1 and 3 must be those two pages in order, with one page break between
    // them.
    QCOMPARE(print("first-and-third.pdf", "1,3"), firstAndThird);
    // Pages the report does not have print nothing.
    QTemporaryDir empty;
    QPdfWriter beyond(empty.filePath("beyond.pdf"));
    // A range lying wholly past the last page still reports success.
    QVERIFY(printReport(document, selection, beyond, QPageRanges::fromString("90-99")));
}

QTEST_MAIN(ReportOutputTest)
#include "report_output_test.moc"
