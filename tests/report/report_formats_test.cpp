// The report saved as RTF, PDF and OpenDocument text: each read back by an independent reader
// holds the report's text line for line; the PDF looks like the printed report, fonts embedded.
// The three agree in font, size, bold, colours and links, say what they are (title, creator,
// language), and are laid out on the user's paper.
#include "odt_reader.h"
#include "read_only_path.h"
#include "report_fields.h"
#include "rtf_reader.h"
#include "run_tool.h"
#include "special_files.h"
#include "test_files.h"

#include "report/odt_writer.h"
#include "report/paper_size.h"
#include "report/report_composer.h"
#include "report/report_file.h"
#include "report/report_format.h"
#include "report/report_properties.h"
#include "report/rtf_writer.h"
#include "site/site.h"

#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <locale.h>

using namespace tarnholt;

namespace {

// Gives the document's plain text with each paragraph break as a newline. toRawText keeps Qt's
// paragraph separator, and the replace turns it into '\n', so the text splits into lines or words
// the same way the tools' output does.
QString textOf(const QTextDocument &document)
{
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The lines of a text, without the empty ones at its end.
QStringList linesOf(QString text)
{
    // Windows line ends become single newlines first, so "a\r\n" splits to "a" rather than "a\r".
    // Trailing lines that hold only blanks are then dropped, e.g. "a\nb\n \n" gives {"a", "b"}.
    text.replace("\r\n", "\n");
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// A report long enough for several pages, with the line breaks a result window may show.
QTextDocument *longReport(QObject *parent)
{
    auto *document = new QTextDocument(parent);
    // The cat's characteristics are repeated 40 times, each followed by CRLF, so the rendered
    // report carries CRLF breaks and runs over several pages. trimmed removes the final CRLF so
    // the text does not end on an empty line. The caller's parent owns the returned document.
    ReportFields fields = fieldsOf(SignId::Cat);
    QString characteristics;
    for (int i = 0; i < 40; ++i)
        characteristics += fields.characteristics + QStringLiteral("\r\n");
    fields.characteristics = characteristics.trimmed();
    renderReport(*document, composeReport(fields));
    return document;
}

// One character of a report as a reader sees it: its bold, colour, underline and link. Paragraph
// ends are only themselves: a format carries over them differently in each format.
struct Character {
    QChar c;
    bool bold = false;
    // In charactersOf for a QTextDocument an invalid QColor means the fragment set no foreground,
    // so a reader's run must also carry an invalid colour for the characters to compare equal.
    QColor colour;
    bool underline = false;
    QString link;

    // The defaulted comparison checks all five members, so two sequences are equal only when every
    // character agrees in text, bold, colour, underline and link.
    friend bool operator==(const Character &, const Character &) = default;
};

// A newline with every format member left at its default, so paragraph breaks compare equal
// whatever formatting surrounds them.
Character paragraphEnd()
{
    Character end;
    end.c = u'\n';
    return end;
}

// Flattens a reader's runs into one Character per QChar; any run type with text, bold, colour,
// underline and link members fits. A newline inside a run becomes a plain paragraphEnd and drops
// that run's format. A character beyond the BMP gives two entries, its surrogate pair, here and in
// the document version alike.
template <typename Run> std::vector<Character> charactersOf(const std::vector<Run> &runs)
{
    std::vector<Character> characters;
    for (const Run &run : runs) {
        for (const QChar c : run.text) {
            if (c == u'\n')
                characters.push_back(paragraphEnd());
            else
                characters.push_back({c, run.bold, run.colour, run.underline, run.link});
        }
    }
    return characters;
}

// Builds the reference sequence from the document itself. A paragraphEnd goes between blocks,
// never before the first or after the last, so n blocks give n-1 ends. Each fragment's characters
// take its font's bold and underline, its foreground colour only when one is set, and its href
// only when the format is an anchor.
std::vector<Character> charactersOf(const QTextDocument &document)
{
    std::vector<Character> characters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            characters.push_back(paragraphEnd());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QFont font = format.font();
            const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush)
                                      ? format.foreground().color()
                                      : QColor();
            for (const QChar c : it.fragment().text()) {
                characters.push_back({c, font.bold(), colour, font.underline(),
                                      format.isAnchor() ? format.anchorHref() : QString()});
            }
        }
    }
    return characters;
}

// The lines of a tool's output that start with the label, without it.
QString toolField(const QByteArray &output, const QString &label)
{
    // Returns the rest of the first line that starts with the label, trimmed, e.g. label "Title:"
    // on "Title:   Owl" gives "Owl". If no line starts with it, the result is an empty string.
    for (const QString &line : QString::fromUtf8(output).split(u'\n')) {
        if (line.startsWith(label))
            return line.mid(label.size()).trimmed();
    }
    return {};
}

// Sets environment variables for as long as it lives; an empty value unsets one.
class Environment {
public:
    // Before changing each variable the constructor records its value and whether it was set at
    // all. That lets the destructor tell an unset variable from an empty one and put back exactly
    // what was there.
    explicit Environment(std::initializer_list<std::pair<const char *, QByteArray>> values)
    {
        for (const auto &[name, value] : values) {
            m_before.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    ~Environment()
    {
        // A variable that was set gets its old value back, even an empty one; one that was unset
        // is unset again.
        for (const Before &before : m_before) {
            if (before.set)
                qputenv(before.name, before.value);
            else
                qunsetenv(before.name);
        }
    }
    // Copying is refused, because two copies would each restore the variables when destroyed.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    // One variable's state before the constructor touched it. name keeps the pointer passed in
    // rather than a copy, so it must stay valid until the destructor runs; the string literals
    // used here do.
    struct Before {
        const char *name;
        QByteArray value;
        bool set;
    };
    std::vector<Before> m_before;
};

// Asks the C library for a locale of that name covering only the paper category. newlocale returns
// null when no such locale exists, and a successful probe is freed at once, so checking leaves no
// locale in use.
bool localeInstalled(const char *name)
{
    const locale_t probe = ::newlocale(LC_PAPER_MASK, name, locale_t(nullptr));
    if (probe == locale_t(nullptr))
        return false;
    ::freelocale(probe);
    return true;
}

} // namespace

// Each private slot runs as one QtTest case, and those with a _data partner run once per row.
// m_folder lives for the whole run and holds the files of the long PDF test.
class ReportFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formatsAndFilters();
    void targetForTheChosenName_data();
    void targetForTheChosenName();
    void refusedTargets_data();
    void refusedTargets();
    void savesEachFormat_data();
    void savesEachFormat();
    void pdfHoldsEveryLineWithFontsEmbeddedAndMargins();
    void odtReadsAsTheRtfLineForLine();
    void odtKeepsEveryCharacter_data();
    void odtKeepsEveryCharacter();
    void formatsAgreeInLookAndLinks();
    void formatsSayWhatTheyAreOnTheUsersPaper();
    void paperFollowsTheUsersSetting_data();
    void paperFollowsTheUsersSetting();

private:
    QTemporaryDir m_folder;
};

void ReportFormatsTest::initTestCase()
{
    // Test mode points QStandardPaths' writable user locations at test folders, so the run does
    // not touch the user's real settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
}

void ReportFormatsTest::formatsAndFilters()
{
    QStringList filters;
    // Every format must round-trip: reportFormatOfFilter undoes reportFormatFilter, and a name
    // "x." plus the format's suffix maps back to the format. The filters, collected in
    // kReportFormats' order, must be exactly the three shown, in that order.
    for (const ReportFormat format : kReportFormats) {
        filters << reportFormatFilter(format);
        QCOMPARE(reportFormatOfFilter(reportFormatFilter(format)), format);
        QCOMPARE(reportFormatOfFileName("x." + reportFormatSuffix(format)), format);
    }
    QCOMPARE(filters, QStringList({"Rich Text Format (*.rtf)", "PDF document (*.pdf)",
                                   "OpenDocument text (*.odt)"}));
    // A filter that names no report format gives no format rather than a default one.
    QCOMPARE(reportFormatOfFilter("All files (*)"), std::nullopt);
}

void ReportFormatsTest::targetForTheChosenName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<ReportFormat>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<ReportFormat>("format");

    // A name without a known suffix gets the filter's suffix appended. A typed .rtf, .pdf or .odt,
    // in any letter case, wins over the filter and is kept as typed. An unknown suffix such as
    // .doc is kept, but the filter's format is used. Only the last path component counts, so
    // "/r.d/stag" still gets ".pdf".
    QTest::newRow("no suffix, RTF filter")
        << "/r/stag" << ReportFormat::Rtf << "/r/stag.rtf" << ReportFormat::Rtf;
    QTest::newRow("no suffix, PDF filter")
        << "/r/stag" << ReportFormat::Pdf << "/r/stag.pdf" << ReportFormat::Pdf;
    QTest::newRow("no suffix, ODT filter")
        << "/r/stag" << ReportFormat::Odt << "/r/stag.odt" << ReportFormat::Odt;
    QTest::newRow(".pdf typed, RTF filter")
        << "/r/stag.pdf" << ReportFormat::Rtf << "/r/stag.pdf" << ReportFormat::Pdf;
    QTest::newRow(".ODT typed, PDF filter")
        << "/r/stag.ODT" << ReportFormat::Pdf << "/r/stag.ODT" << ReportFormat::Odt;
    QTest::newRow(".rtf typed, ODT filter")
        << "/r/stag.rtf" << ReportFormat::Odt << "/r/stag.rtf" << ReportFormat::Rtf;
    QTest::newRow("another suffix keeps the filter's format")
        << "/r/stag.doc" << ReportFormat::Rtf << "/r/stag.doc" << ReportFormat::Rtf;
    QTest::newRow("a dot in the folder is no suffix")
        << "/r.d/stag" << ReportFormat::Pdf << "/r.d/stag.pdf" << ReportFormat::Pdf;
}

void ReportFormatsTest::targetForTheChosenName()
{
    QFETCH(QString, chosen);
    QFETCH(ReportFormat, filter);
    QFETCH(QString, path);
    QFETCH(ReportFormat, format);
    // Path and format are compared as one value, so both must match.
    QCOMPARE(reportTargetFor(chosen, filter), (ReportTarget{path, format}));
}

void ReportFormatsTest::refusedTargets_data()
{
    QTest::addColumn<QString>("target");   // relative to a fresh folder
    QTest::addColumn<QString>("readOnly"); // made read-only, relative; empty: nothing
    QTest::addColumn<QString>("reason");   // part of the refusal; empty: none

    // Rows with an empty reason must be accepted. Every other row must be refused with that text
    // in the message. In the last row, 252 'n' plus ".rtf" makes a name of 256 bytes.
    QTest::newRow("new file") << "new.rtf" << QString() << QString();
    QTest::newRow("existing file") << "old.rtf" << QString() << QString();
    QTest::newRow("missing folder") << "missing/new.rtf" << QString() << "does not exist";
    QTest::newRow("a file for the folder") << "old.rtf/new.rtf" << QString() << "not a folder";
    // refusedTargets creates "sub" as a folder, so a save aimed at it must be refused.
    QTest::newRow("a folder for the file") << "sub" << QString() << "is a folder";
    QTest::newRow("read-only file") << "old.rtf"
                                    << "old.rtf"
                                    << "The file";
    QTest::newRow("new file in a read-only folder") << "sub/new.rtf"
                                                    << "sub"
                                                    << "The folder";
    QTest::newRow("writable file in a read-only folder") << "sub/old.rtf"
                                                         << "sub"
                                                         << "The folder";
    QTest::newRow("named pipe") << "pipe.rtf" << QString() << "not a file";
    QTest::newRow("name one byte too long")
        << QString(252, u'n') + ".rtf" << QString() << "256 bytes";
}

void ReportFormatsTest::refusedTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, readOnly);
    QFETCH(QString, reason);

    // Each row gets a fresh folder with the same fixtures: old.rtf, a folder sub holding its own
    // old.rtf, and a named pipe pipe.rtf. Rows naming these paths therefore meet them already
    // existing.
    QTemporaryDir folder;
    writeFile(folder.filePath("old.rtf"), "old");
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    writeFile(folder.filePath("sub/old.rtf"), "old");
    QVERIFY(makeNamedPipe(folder.filePath("pipe.rtf")));
    // locked lives until the row ends, so the path stays read-only while saveTargetRefusal runs.
    // If locking has no effect here, the row is skipped rather than failed.
    std::unique_ptr<ReadOnlyPath> locked;
    if (!readOnly.isEmpty()) {
        locked = std::make_unique<ReadOnlyPath>(folder.filePath(readOnly));
        if (!locked->isReadOnly())
            QSKIP("Nothing can be made read-only here");
    }

    // An empty refusal means the target may be written. A refusal must name the reason and the
    // folder in native separators, and for a row that locked a path it must also say read-only.
    const QString refusal = saveTargetRefusal(folder.filePath(target));
    if (reason.isEmpty()) {
        QCOMPARE(refusal, QString());
        return;
    }
    QVERIFY2(refusal.contains(reason), qPrintable(refusal));
    QVERIFY2(refusal.contains(QDir::toNativeSeparators(folder.path())), qPrintable(refusal));
    if (!readOnly.isEmpty())
        QVERIFY2(refusal.contains("read-only"), qPrintable(refusal));
}

void ReportFormatsTest::savesEachFormat_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<QByteArray>("magic");

    // Each saved file must begin with the signature its format's files start with.
    QTest::newRow("RTF") << ReportFormat::Rtf << QByteArray("{\\rtf1");
    QTest::newRow("PDF") << ReportFormat::Pdf << QByteArray("%PDF-");
    QTest::newRow("ODT") << ReportFormat::Odt << QByteArray("PK\x03\x04");
}

void ReportFormatsTest::savesEachFormat()
{
    QFETCH(ReportFormat, format);
    QFETCH(QByteArray, magic);

    // The otter report is rendered and its HTML kept, so the end of the test can confirm that
    // saving left the document unchanged.
    QTextDocument document;
    renderReport(document, composeReport(fieldsOf(SignId::Otter)));
    const QString before = document.toHtml();
    QTemporaryDir folder;
    const QString path = folder.filePath("report." + reportFormatSuffix(format));
    writeFile(path, QByteArray(300000, 'x')); // longer than any report: nothing may remain

    // After saving, the file must begin with its signature and hold no run of 64 'x' from the old
    // 300000-byte content. For RTF it must also equal writeRtf's bytes exactly, so saveReport adds
    // nothing to the writer's output.
    const SaveResult result = saveReport(document, path, format);
    QVERIFY2(result.ok, qPrintable(result.error));
    const QByteArray saved = readFile(path);
    QVERIFY(saved.startsWith(magic));
    QVERIFY(!saved.contains(QByteArray(64, 'x')));
    if (format == ReportFormat::Rtf)
        QCOMPARE(saved, writeRtf(document));
    // The folder must hold only the report's own file name, so no temporary or backup file is left
    // beside it.
    QCOMPARE(filesIn(folder.path()), QStringList{path.section('/', -1)});
    QCOMPARE(document.toHtml(), before);
}

void ReportFormatsTest::pdfHoldsEveryLineWithFontsEmbeddedAndMargins()
{
    // Both poppler tools are needed; when either is missing the test is skipped, not failed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdffonts").isEmpty())
        QSKIP("pdftotext and pdffonts (poppler-utils) are not installed");

    QTextDocument *document = longReport(this);
    const QString pdf = m_folder.filePath("long.pdf");
    const SaveResult result = saveReport(*document, pdf, ReportFormat::Pdf);
    QVERIFY2(result.ok, qPrintable(result.error));

    // Every line of the report, in order and nothing added; lines wrapped on the page are
    // joined again by comparing the words of each paragraph.
    QByteArray text;
    // -layout keeps the page layout, and "-" sends the text to standard output, which runTool
    // collects. Comparing word lists ignores wrapping and spacing, so "a long line" split over two
    // printed lines still gives a, long, line.
    QVERIFY(runTool("pdftotext", {"-layout", pdf, "-"}, &text));
    QString shown = QString::fromUtf8(text);
    QVERIFY(shown.count(u'\f') >= 3); // pages, each ended by a form feed
    const auto words = [](const QString &s) {
        return s.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    };
    QCOMPARE(words(shown), words(textOf(*document)));

    // Every font embedded.
    QByteArray fonts;
    QVERIFY(runTool("pdffonts", {pdf}, &fonts));
    // mid(2) drops pdffonts' header line and the dashed line under it, leaving one row per font.
    const QStringList rows = QString::fromUtf8(fonts).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!rows.isEmpty(), fonts.constData());
    for (const QString &row : rows) {
        // name type encoding emb sub uni object ID: emb is the fourth column from the end
        const QStringList columns = words(row);
        QVERIFY2(columns.size() >= 7, qPrintable(row));
        // Counting from the end copes with font types that take several words. For example,
        // "XYZ+Font CID TrueType Identity-H yes yes yes 7 0" has 9 words, and index 9-5=4 is the
        // emb "yes".
        QVERIFY2(columns.at(columns.size() - 5) == "yes", qPrintable(row));
    }

    // Margins a printed page needs: no word closer than 15 mm to an edge of the page.
    QVERIFY(runTool("pdftotext", {"-bbox", pdf, m_folder.filePath("boxes.html")}));
    const QString boxes = QString::fromUtf8(readFile(m_folder.filePath("boxes.html")));
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    const auto size = page.match(boxes);
    QVERIFY(size.hasMatch());
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    // 15 mm in points is 15 / 25.4 × 72 ≈ 42.52. Every word box must lie inside the page shrunk by
    // that amount on each side. Only the first page element's size is read, so every page is
    // checked against it.
    const double margin = 15 / 25.4 * 72;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re");
    int count = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext(); ++count) {
        const auto box = it.next();
        QVERIFY(box.captured(1).toDouble() >= margin);
        QVERIFY(box.captured(2).toDouble() >= margin);
        QVERIFY(box.captured(3).toDouble() <= width - margin);
        QVERIFY(box.captured(4).toDouble() <= height - margin);
    }
    // The number of boxes must equal the report's word count, so no word went unmatched and none
    // was added to the page.
    QCOMPARE(count, int(words(textOf(*document)).size()));
}

void ReportFormatsTest::odtReadsAsTheRtfLineForLine()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        QSKIP("soffice is not installed");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The LibreOffice profile sits in the temporary folder, given as a file URL, so the conversion
    // leaves the user's own profile alone. Each ODT is converted to UTF-8 text in the txt folder
    // under its own base name.
    QStringList arguments{"-env:UserInstallation=" +
                              QUrl::fromLocalFile(folder.filePath("profile")).toString(),
                          "--headless",
                          "--convert-to",
                          "txt:Text (encoded):UTF8",
                          "--outdir",
                          folder.filePath("txt")};
    std::vector<QStringList> expected;
    // Reports are made for signs 1 through kSignCount, taking the SignId values as consecutive
    // from 1. The last report gets extra content.
    for (int n = 1; n <= kSignCount; ++n) {
        QTextDocument document;
        ReportFields fields = fieldsOf(static_cast<SignId>(n));
        if (n == kSignCount) {
            // CRLF breaks, one of them giving an empty third line, so paragraph breaks and an
            // empty paragraph must come through the ODT.
            fields.characteristics += QStringLiteral("\r\nA second line\r\n\r\nand a fourth");
            // Blanks that XML would fold, a tab, and what XML escapes.
            fields.birthstone = QStringLiteral(" lead");
            fields.keywords = QStringLiteral("two  blanks,   three");
            fields.compatibility += QString::fromUtf8(" <&>\"' tab\there 😀");
        }
        renderReport(document, composeReport(fields));
        const QString odt = folder.filePath(QStringLiteral("report%1.odt").arg(n));
        const SaveResult result = saveReport(document, odt, ReportFormat::Odt);
        QVERIFY2(result.ok, qPrintable(result.error));
        arguments << odt;
        // The expected lines come from the RTF of the same document, read back by the RTF reader.
        // The ODT is therefore checked against the RTF rather than against the composition.
        const RtfDocument rtf = readRtf(writeRtf(document));
        QVERIFY2(rtf.error.isEmpty(), qPrintable(rtf.error));
        expected.push_back(linesOf(rtf.text()));
    }
    // One start of LibreOffice for all files: it takes seconds to start.
    QVERIFY(runTool(soffice, arguments));

    for (int n = 1; n <= kSignCount; ++n) {
        QString text =
            QString::fromUtf8(readFile(folder.filePath(QStringLiteral("txt/report%1.txt").arg(n))));
        // A leading byte order mark in the converted text is dropped so the first line compares
        // equal.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        QCOMPARE(linesOf(text), expected[std::size_t(n - 1)]);
    }
}

void ReportFormatsTest::odtKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack"); // empty: as written

    QTest::newRow("blanks at the start, in twos and threes") << "  a  b   c " << QString();
    QTest::newRow("tab and line separator")
        << QString("a\tb") + QChar::LineSeparator + "c" << QString();
    QTest::newRow("what XML escapes") << "<a & b> \"c\" 'd'" << QString();
    QTest::newRow("non-ASCII and beyond the BMP") << QString::fromUtf8("café Жук 😀") << QString();
    // Code 1, DEL and NEL must be left out, so "a", the three controls and "b" read back as "ab".
    QTest::newRow("control characters left out")
        << QString("a") + QChar(1) + QChar(0x7F) + QChar(0x85) + "b"
        << "ab";
}

// Every character comes back as itself: XML folds blanks and takes no control characters.
void ReportFormatsTest::odtKeepsEveryCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);

    QTextDocument document;
    // An empty composition sets the document up as a report. The row's text is then inserted
    // plain, followed by " x " in bold and " y" plain.
    renderReport(document, {});
    QTextCursor cursor(&document);
    cursor.insertText(text);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // A blank that ends one format and one that starts the next.
    cursor.insertText(" x ", bold);
    cursor.insertText(" y", QTextCharFormat());
    // The ODT is written with the document's report properties. Read back, it must give the row's
    // text, or readBack when set, followed by " x  y" with both blanks kept where the bold run
    // meets the plain one.
    const OdtDocument odt = readOdt(writeOdt(document, reportProperties(document)));
    QVERIFY2(odt.error.isEmpty(), qPrintable(odt.error));
    QCOMPARE(odt.text(), (readBack.isEmpty() ? text : readBack) + " x  y");
}

// Read back, RTF and OpenDocument hold the text of the report as it was composed, each
// character in its bold, colour, underline and link, in the report's font and size; the PDF
// has the font in its regular and bold faces embedded and the report's links.
void ReportFormatsTest::formatsAgreeInLookAndLinks()
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdfinfo and pdffonts (poppler-utils) are not installed");
    QTextDocument document;
    // The composed document's characters are the reference both readers must reproduce.
    composeReportDocument(document, fieldsOf(SignId::Cat));
    const std::vector<Character> composed = charactersOf(document);
    // Collecting every link and removing duplicates must leave only the site's address, which
    // confirms the composition made its links before the formats are compared.
    QStringList links;
    for (const Character &c : composed) {
        if (!c.link.isEmpty())
            links << c.link;
    }
    links.removeDuplicates();
    QCOMPARE(links, QStringList{toQString(kSiteAddress)}); // the composition made its links

    QTemporaryDir folder;
    // save returns the saved path, or an empty string when saving failed; the read or tool run
    // that follows then fails.
    const auto save = [&](ReportFormat format) {
        const QString path = folder.filePath("cat." + reportFormatSuffix(format));
        const SaveResult saved = saveReport(document, path, format);
        return saved.ok ? path : QString();
    };

    const RtfDocument rtf = readRtf(readFile(save(ReportFormat::Rtf)));
    QVERIFY2(rtf.error.isEmpty(), qPrintable(rtf.error));
    // Compared with QVERIFY and == because Character has no printer for QCOMPARE. The RTF must
    // declare Verdana as its only font.
    QVERIFY(charactersOf(rtf.runs) == composed);
    QCOMPARE(rtf.fonts, QStringList{"Verdana"});
    for (const RtfRun &run : rtf.runs)
        QCOMPARE(run.halfPoints, 20); // 9.75 points, as near as half-points come

    const OdtDocument odt = readOdt(readFile(save(ReportFormat::Odt)));
    QVERIFY2(odt.error.isEmpty(), qPrintable(odt.error));
    QVERIFY(charactersOf(odt.runs) == composed);
    QCOMPARE(odt.fontFamily, QStringLiteral("Verdana"));
    QCOMPARE(odt.pointSize, kReportFontPointSize);

    const QString pdf = save(ReportFormat::Pdf);
    QByteArray urls;
    QVERIFY(runTool("pdfinfo", {"-url", pdf}, &urls));
    // pdfinfo -url prints a header line, then one line per link with the URL as its last field.
    // mid(1) drops the header, and the section call keeps the last space-separated field. The PDF
    // must hold exactly two links, both to the site.
    QStringList pdfLinks = QString::fromUtf8(urls).split(u'\n', Qt::SkipEmptyParts).mid(1);
    for (QString &line : pdfLinks)
        line = line.section(u' ', -1);
    QCOMPARE(pdfLinks, QStringList({toQString(kSiteAddress), toQString(kSiteAddress)}));
    // The face that stands in for Verdana here, regular and bold.
    QByteArray fonts;
    QVERIFY(runTool("pdffonts", {pdf}, &fonts));
    QStringList faces;
    for (const QString &row : QString::fromUtf8(fonts).split(u'\n', Qt::SkipEmptyParts).mid(2))
        faces << row.section(u' ', 0, 0).section(u'+', -1);
    const QString family = QFontInfo(document.defaultFont()).family().remove(u' ');
    faces.sort();
    QCOMPARE(faces, QStringList({family, family + "-Bold"}));
}

// The title, the program and the language in each format's own place for them, and the page of
// the user's paper with the report's margins.
void ReportFormatsTest::formatsSayWhatTheyAreOnTheUsersPaper()
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    // PAPERSIZE is letter for as long as this test runs, so the saved pages must be Letter
    // whatever the machine is set to.
    const Environment letter({{"PAPERSIZE", "letter"}});
    QTextDocument document;
    composeReportDocument(document, fieldsOf(SignId::Owl));
    const QString title = QStringLiteral("Celtic birth sign report: Owl");
    const QString creator = QStringLiteral("Tarnholt 1.15");
    // reportLanguage gives the language every format must declare.
    const QString language = reportLanguage();
    QVERIFY2(language.startsWith("en"), qPrintable(language)); // no translation is installed

    QTemporaryDir folder;
    const QString rtfPath = folder.filePath("owl.rtf");
    const QString odtPath = folder.filePath("owl.odt");
    const QString pdfPath = folder.filePath("owl.pdf");
    QVERIFY(saveReport(document, rtfPath, ReportFormat::Rtf).ok);
    QVERIFY(saveReport(document, odtPath, ReportFormat::Odt).ok);
    QVERIFY(saveReport(document, pdfPath, ReportFormat::Pdf).ok);

    // Letter, 8.5 by 11 inches, with margins of 20 mm.
    const QByteArray rtf = readFile(rtfPath);
    QCOMPARE(readRtf(rtf).title, title);
    QVERIFY(rtf.contains("{\\*\\generator Tarnholt 1.15;}"));
    // An en-GB language must be written as \deflang2057. Any other language only needs some
    // \deflang.
    QVERIFY(rtf.contains(language.startsWith("en-GB") ? "\\deflang2057" : "\\deflang"));
    // In twips: 8.5 in × 1440 = 12240, 11 in × 1440 = 15840, and 20 mm / 25.4 × 1440 ≈ 1134. On
    // failure the first 400 bytes of the RTF are shown.
    QVERIFY2(rtf.contains("\\paperw12240\\paperh15840\\margl1134\\margr1134\\margt1134\\margb1134"),
             rtf.left(400).constData());

    const OdtDocument odt = readOdt(readFile(odtPath));
    QVERIFY2(odt.error.isEmpty(), qPrintable(odt.error));
    QCOMPARE(odt.title, title);
    QCOMPARE(odt.generator, creator);
    QCOMPARE(odt.metaLanguage, language);
    // The ODT's text language only needs to share its first subtag with reportLanguage, e.g. the
    // "en" of "en-GB".
    QCOMPARE(odt.language.section(u'-', 0, 0), language.section(u'-', 0, 0));
    // Letter is 215.9 by 279.4 mm. Times ten and rounded, that gives 2159 and 2794, which absorbs
    // small floating-point differences.
    QCOMPARE(qRound(odt.pageMillimetres.width() * 10), 2159);
    QCOMPARE(qRound(odt.pageMillimetres.height() * 10), 2794);

    QByteArray info;
    QVERIFY(runTool("pdfinfo", {pdfPath}, &info));
    QCOMPARE(toolField(info, "Title:"), title);
    QCOMPARE(toolField(info, "Creator:"), creator);
    // pdfinfo ends the page size line with the paper name it recognises.
    QVERIFY2(toolField(info, "Page size:").endsWith("(letter)"), info.constData());
    QByteArray meta;
    QVERIFY(runTool("pdfinfo", {"-meta", pdfPath}, &meta));
    // In the PDF's XMP metadata the language sits in dc:language's rdf:Bag; the first entry is
    // captured.
    const QRegularExpression metaLanguage("<dc:language>\\s*<rdf:Bag>\\s*<rdf:li>([^<]*)</rdf:li>");
    QCOMPARE(metaLanguage.match(QString::fromUtf8(meta)).captured(1), language);
}

void ReportFormatsTest::paperFollowsTheUsersSetting_data()
{
    QTest::addColumn<QByteArray>("paperSize");  // PAPERSIZE
    QTest::addColumn<QByteArray>("userFile");   // the user's papersize file; empty: no file
    QTest::addColumn<QByteArray>("all");        // LC_ALL
    QTest::addColumn<QByteArray>("paper");      // LC_PAPER
    QTest::addColumn<QByteArray>("lang");       // LANG
    QTest::addColumn<QByteArray>("systemFile"); // what PAPERCONF's file holds; empty: no file
    QTest::addColumn<QString>("expected");      // QPageSize's key

    // Each row has the winning source and at least one lower-ranked source disagree. The rows show
    // PAPERSIZE first, then the user's papersize file under XDG_CONFIG_HOME, then the paper locale
    // from LC_ALL, LC_PAPER and LANG in that order, then the file PAPERCONF names. A C locale or a
    // locale that is not installed falls through to that file. When every source names an unknown
    // paper, or none says anything, the answer is A4.
    const QByteArray none;
    const QByteArray us = "en_US.UTF-8";
    const QByteArray gb = "en_GB.UTF-8";
    QTest::newRow("PAPERSIZE names it") << QByteArray("letter") << QByteArray("a5") << none << none
                                        << gb << QByteArray("a4") << "Letter";
    QTest::newRow("the user's file over the locale")
        << none << QByteArray("# mine\nlegal\n") << none << none << gb << QByteArray("a4")
        << "Legal";
    QTest::newRow("LC_PAPER's locale over LANG's")
        << none << none << none << us << gb << QByteArray("a4") << "Letter";
    QTest::newRow("LC_ALL over LC_PAPER")
        << none << none << gb << us << us << QByteArray("letter") << "A4";
    QTest::newRow("LANG's locale over the system's paper")
        << none << none << none << none << us << QByteArray("a4") << "Letter";
    QTest::newRow("C locale: the system's paper")
        << none << none << none << none << QByteArray("C") << QByteArray("letter") << "Letter";
    QTest::newRow("no locale: the system's paper, comments and blanks left out")
        << none << none << none << none << none
        << QByteArray("# the office's paper\n\n   A5   # small\nletter\n") << "A5";
    QTest::newRow("a locale that is not installed: the system's paper")
        << none << none << none << none << QByteArray("xx_YY.UTF-8") << QByteArray("legal")
        << "Legal";
    QTest::newRow("names the paper library does not know: A4")
        << QByteArray("bogus") << QByteArray("nonsense") << none << none << QByteArray("C")
        << QByteArray("nonsense") << "A4";
    QTest::newRow("nothing said anywhere: A4")
        << none << none << none << none << none << none << "A4";
}

void ReportFormatsTest::paperFollowsTheUsersSetting()
{
    QFETCH(QByteArray, paperSize);
    QFETCH(QByteArray, userFile);
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, paper);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, systemFile);
    QFETCH(QString, expected);
    // A row that relies on a real locale is skipped when that locale is not installed, since the
    // locale could not then choose the paper. xx_YY is exempt because it is meant to be missing,
    // and empty or "C" values have no underscore, so they are never checked.
    for (const QByteArray &locale : {all, paper, lang}) {
        if (locale.contains('_') && !locale.startsWith("xx") && !localeInstalled(locale))
            QSKIP(qPrintable("The locale " + locale + " is not installed here"));
    }

    // The system file is written only when the row has content, so PAPERCONF may name a file that
    // does not exist. The config folder always exists, so XDG_CONFIG_HOME names a real folder, and
    // it holds papersize only when userFile is set.
    QTemporaryDir folder;
    const QString file = folder.filePath("papersize");
    if (!systemFile.isEmpty())
        writeFile(file, systemFile);
    QVERIFY(QDir(folder.path()).mkdir("config"));
    if (!userFile.isEmpty())
        writeFile(folder.filePath("config/papersize"), userFile);
    // Empty row values unset their variables, so the machine's own settings cannot leak in. All of
    // them are restored when environment goes out of scope.
    const Environment environment(
        {{"PAPERSIZE", paperSize},
         {"XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config"))},
         {"LC_ALL", all},
         {"LC_PAPER", paper},
         {"LANG", lang},
         {"PAPERCONF", QFile::encodeName(file)}});
    // Both the paper size alone and the report's page layout must give the expected QPageSize key.
    QCOMPARE(userPaperSize().key(), expected);
    QCOMPARE(reportPageLayout().pageSize().key(), expected);
}

// QTEST_MAIN supplies main. The moc output is included because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ReportFormatsTest)
#include "report_formats_test.moc"
