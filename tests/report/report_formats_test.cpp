// The report saved as RTF, PDF and OpenDocument text: each read back by an independent reader
// holds the report's text line for line; the PDF looks like the printed report, fonts embedded.
#include "read_only_path.h"
#include "report_fields.h"
#include "rtf_reader.h"
#include "run_tool.h"
#include "special_files.h"
#include "test_files.h"

#include "report/report_composer.h"
#include "report/report_file.h"
#include "report/report_format.h"
#include "report/rtf_writer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace tarnholt;

namespace {

QString textOf(const QTextDocument &document)
{
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The lines of a text, without the empty ones at its end.
QStringList linesOf(QString text)
{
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
    ReportFields fields = fieldsOf(SignId::Cat);
    QString characteristics;
    for (int i = 0; i < 40; ++i)
        characteristics += fields.characteristics + QStringLiteral("\r\n");
    fields.characteristics = characteristics.trimmed();
    renderReport(*document, composeReport(fields));
    return document;
}

} // namespace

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

private:
    QTemporaryDir m_folder;
};

void ReportFormatsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
}

void ReportFormatsTest::formatsAndFilters()
{
    QStringList filters;
    for (const ReportFormat format : kReportFormats) {
        filters << reportFormatFilter(format);
        QCOMPARE(reportFormatOfFilter(reportFormatFilter(format)), format);
        QCOMPARE(reportFormatOfFileName("x." + reportFormatSuffix(format)), format);
    }
    QCOMPARE(filters, QStringList({"Rich Text Format (*.rtf)", "PDF document (*.pdf)",
                                   "OpenDocument text (*.odt)"}));
    QCOMPARE(reportFormatOfFilter("All files (*)"), std::nullopt);
}

void ReportFormatsTest::targetForTheChosenName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<ReportFormat>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<ReportFormat>("format");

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
    QCOMPARE(reportTargetFor(chosen, filter), (ReportTarget{path, format}));
}

void ReportFormatsTest::refusedTargets_data()
{
    QTest::addColumn<QString>("target");   // relative to a fresh folder
    QTest::addColumn<QString>("readOnly"); // made read-only, relative; empty: nothing
    QTest::addColumn<QString>("reason");   // part of the refusal; empty: none

    QTest::newRow("new file") << "new.rtf" << QString() << QString();
    QTest::newRow("existing file") << "old.rtf" << QString() << QString();
    QTest::newRow("missing folder") << "missing/new.rtf" << QString() << "does not exist";
    QTest::newRow("a file for the folder") << "old.rtf/new.rtf" << QString() << "not a folder";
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

    QTemporaryDir folder;
    writeFile(folder.filePath("old.rtf"), "old");
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    writeFile(folder.filePath("sub/old.rtf"), "old");
    QVERIFY(makeNamedPipe(folder.filePath("pipe.rtf")));
    std::unique_ptr<ReadOnlyPath> locked;
    if (!readOnly.isEmpty()) {
        locked = std::make_unique<ReadOnlyPath>(folder.filePath(readOnly));
        if (!locked->isReadOnly())
            QSKIP("Nothing can be made read-only here");
    }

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

    QTest::newRow("RTF") << ReportFormat::Rtf << QByteArray("{\\rtf1");
    QTest::newRow("PDF") << ReportFormat::Pdf << QByteArray("%PDF-");
    QTest::newRow("ODT") << ReportFormat::Odt << QByteArray("PK\x03\x04");
}

void ReportFormatsTest::savesEachFormat()
{
    QFETCH(ReportFormat, format);
    QFETCH(QByteArray, magic);

    QTextDocument document;
    renderReport(document, composeReport(fieldsOf(SignId::Otter)));
    const QString before = document.toHtml();
    QTemporaryDir folder;
    const QString path = folder.filePath("report." + reportFormatSuffix(format));
    writeFile(path, QByteArray(300000, 'x')); // longer than any report: nothing may remain

    const SaveResult result = saveReport(document, path, format);
    QVERIFY2(result.ok, qPrintable(result.error));
    const QByteArray saved = readFile(path);
    QVERIFY(saved.startsWith(magic));
    QVERIFY(!saved.contains(QByteArray(64, 'x')));
    if (format == ReportFormat::Rtf)
        QCOMPARE(saved, writeRtf(document));
    QCOMPARE(filesIn(folder.path()), QStringList{path.section('/', -1)});
    QCOMPARE(document.toHtml(), before);
}

void ReportFormatsTest::pdfHoldsEveryLineWithFontsEmbeddedAndMargins()
{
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
    const QStringList rows = QString::fromUtf8(fonts).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!rows.isEmpty(), fonts.constData());
    for (const QString &row : rows) {
        // name type encoding emb sub uni object ID: emb is the fourth column from the end
        const QStringList columns = words(row);
        QVERIFY2(columns.size() >= 7, qPrintable(row));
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
    QCOMPARE(count, int(words(textOf(*document)).size()));
}

void ReportFormatsTest::odtReadsAsTheRtfLineForLine()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        QSKIP("soffice is not installed");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList arguments{"-env:UserInstallation=" +
                              QUrl::fromLocalFile(folder.filePath("profile")).toString(),
                          "--headless",
                          "--convert-to",
                          "txt:Text (encoded):UTF8",
                          "--outdir",
                          folder.filePath("txt")};
    std::vector<QStringList> expected;
    for (int n = 1; n <= kSignCount; ++n) {
        QTextDocument document;
        ReportFields fields = fieldsOf(static_cast<SignId>(n));
        if (n == kSignCount)
            fields.characteristics += QStringLiteral("\r\nA second line\r\n\r\nand a fourth");
        renderReport(document, composeReport(fields));
        const QString odt = folder.filePath(QStringLiteral("report%1.odt").arg(n));
        const SaveResult result = saveReport(document, odt, ReportFormat::Odt);
        QVERIFY2(result.ok, qPrintable(result.error));
        arguments << odt;
        const RtfDocument rtf = readRtf(writeRtf(document));
        QVERIFY2(rtf.error.isEmpty(), qPrintable(rtf.error));
        expected.push_back(linesOf(rtf.text()));
    }
    // One start of LibreOffice for all files: it takes seconds to start.
    QVERIFY(runTool(soffice, arguments));

    for (int n = 1; n <= kSignCount; ++n) {
        QString text =
            QString::fromUtf8(readFile(folder.filePath(QStringLiteral("txt/report%1.txt").arg(n))));
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        QCOMPARE(linesOf(text), expected[std::size_t(n - 1)]);
    }
}

QTEST_MAIN(ReportFormatsTest)
#include "report_formats_test.moc"
