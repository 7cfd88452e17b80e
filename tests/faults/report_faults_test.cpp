// Saving the report in each format, and printing it, where the disk or the printer fails: the old
// file stays as it was, no temporary file is left, the failure has a reason; a failing printer
// neither crashes nor hangs, and nothing is said about it.
#include "full_file_system.h"
#include "message_box_answerer.h"
#include "read_only_path.h"
#include "test_files.h"

#include "report/report_composer.h"
#include "report/report_file.h"
#include "report/report_format.h"
#include "report/report_printer.h"
#include "report/rtf_writer.h"

#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using namespace tarnholt;

namespace {

void compose(QTextDocument &document)
{
    ReportFields fields{QStringLiteral("Stag"),     QStringLiteral("Damh"),
                        QStringLiteral("Topaz"),    QStringLiteral("Sun"),
                        QStringLiteral("Prophecy"), QStringLiteral("Proud, independent"),
                        QStringLiteral("Otter"),    QStringLiteral("Long text\r\nof two lines")};
    renderReport(document, composeReport(fields));
}

enum class Place {
    FolderIsAFile,
    MissingFolder,
    ReadOnlyFile,
    ReadOnlyFolder,
    FullFileSystem,
    FullFileSystemNewFile,
    FileSizeLimit
};
enum class Printer { FolderMissing, FolderIsAFile, FullFileSystem };

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Printer)
Q_DECLARE_METATYPE(ReportFormat)

class ReportFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void failingPrinterNeitherCrashesNorHangs_data();
    void failingPrinterNeitherCrashesNorHangs();
};

void ReportFaultsTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<ReportFormat>("format");

    const std::pair<const char *, Place> places[] = {
        {"a file where the folder should be", Place::FolderIsAFile},
        {"a folder that does not exist", Place::MissingFolder},
        {"a read-only old report", Place::ReadOnlyFile},
        {"a read-only folder", Place::ReadOnlyFolder},
        {"full file system, over an old report", Place::FullFileSystem},
        {"full file system, a new report", Place::FullFileSystemNewFile},
        {"write cut short by the file-size limit", Place::FileSizeLimit}};
    for (const ReportFormat format : kReportFormats) {
        for (const auto &[name, place] : places) {
            QTest::addRow("%s, %s", qPrintable(reportFormatSuffix(format)), name)
                << place << format;
        }
    }
}

void ReportFaultsTest::failedSaveKeepsTheOldFile()
{
    QFETCH(Place, place);
    QFETCH(ReportFormat, format);

    const QByteArray oldReport = "the report saved last week";
    const QString name = QStringLiteral("report.") + reportFormatSuffix(format);
    QTemporaryDir temporary;
    std::unique_ptr<FullFileSystem> full;
    std::unique_ptr<ReadOnlyPath> locked;
    std::unique_ptr<::FileSizeLimit> sizeLimit;
    QString folder = temporary.path();
    QString oldPath = temporary.filePath(name);
    QString path = oldPath;
    switch (place) {
    case Place::FolderIsAFile:
        writeFile(oldPath, oldReport);
        path = oldPath + QStringLiteral("/") + name;
        break;
    case Place::MissingFolder:
        writeFile(oldPath, oldReport);
        path = temporary.filePath(QStringLiteral("missing/") + name);
        break;
    case Place::ReadOnlyFile:
    case Place::ReadOnlyFolder:
        writeFile(oldPath, oldReport);
        locked = std::make_unique<ReadOnlyPath>(place == Place::ReadOnlyFile ? oldPath : folder);
        if (!locked->isReadOnly())
            QSKIP("Nothing can be made read-only here");
        break;
    case Place::FullFileSystem:
    case Place::FullFileSystemNewFile:
        full = std::make_unique<FullFileSystem>();
        if (!full->isMounted())
            QSKIP("No file system of our own can be mounted here (needs root)");
        folder = full->path();
        oldPath = full->filePath(name);
        writeFile(oldPath, oldReport);
        QVERIFY(full->fill());
        path = place == Place::FullFileSystem
                   ? oldPath
                   : full->filePath(QStringLiteral("new.") + reportFormatSuffix(format));
        break;
    case Place::FileSizeLimit:
        writeFile(oldPath, oldReport);
        // Past the limit, yet within QFileDevice's 16 KiB write buffer: a buffered write would
        // succeed and only fail at commit(), which Qt 6.4 then commits anyway.
        sizeLimit = std::make_unique<::FileSizeLimit>(512);
        if (!sizeLimit->isSet())
            QSKIP("The file-size limit cannot be lowered here");
        break;
    }
    const QStringList entriesBefore = filesIn(folder);

    QTextDocument document;
    compose(document);
    const SaveResult result = saveReport(document, path, format);
    sizeLimit.reset();

    QVERIFY(!result.ok);
    QVERIFY2(!result.error.isEmpty(), "the user is told why");
    QCOMPARE(readFile(oldPath), oldReport);
    QCOMPARE(filesIn(folder), entriesBefore);
    QVERIFY(!QFileInfo::exists(temporary.filePath(QStringLiteral("missing"))));
    const QString message = saveFailureMessage(path, result.error);
    QVERIFY(message.contains(path));
    QVERIFY(message.contains(result.error));
}

void ReportFaultsTest::failingPrinterNeitherCrashesNorHangs_data()
{
    QTest::addColumn<Printer>("printer");

    QTest::newRow("PDF into a folder that does not exist") << Printer::FolderMissing;
    QTest::newRow("PDF where a file stands for the folder") << Printer::FolderIsAFile;
    QTest::newRow("PDF onto a full file system") << Printer::FullFileSystem;
}

void ReportFaultsTest::failingPrinterNeitherCrashesNorHangs()
{
    QFETCH(Printer, printer);

    QTemporaryDir temporary;
    std::unique_ptr<FullFileSystem> full;
    QString path;
    switch (printer) {
    case Printer::FolderMissing:
        path = temporary.filePath(QStringLiteral("missing/report.pdf"));
        break;
    case Printer::FolderIsAFile:
        writeFile(temporary.filePath(QStringLiteral("file")), "x");
        path = temporary.filePath(QStringLiteral("file/report.pdf"));
        break;
    case Printer::FullFileSystem:
        full = std::make_unique<FullFileSystem>();
        if (!full->isMounted())
            QSKIP("No file system of our own can be mounted here (needs root)");
        QVERIFY(full->fill());
        path = full->filePath(QStringLiteral("report.pdf"));
        break;
    }

    QTextDocument document;
    compose(document);
    for (int i = 0; i < 20; ++i)
        compose(document); // several pages, so that the printer fails on more than one
    const QString textBefore = document.toPlainText();
    QTextCursor selection(&document);

    QPdfWriter device(path);
    const MessageBoxAnswerer answerer;
    QElapsedTimer timer;
    timer.start();
    const bool printed = printReport(document, selection, device, {});

    QVERIFY2(timer.elapsed() < 10000, "printing gives up at once");
    QCOMPARE(document.toPlainText(), textBefore);
    QVERIFY(answerer.seen().empty());
    if (printer != Printer::FullFileSystem) {
        QVERIFY(!printed);
        QVERIFY(!QFileInfo::exists(path));
    }
}

QTEST_MAIN(ReportFaultsTest)
#include "report_faults_test.moc"
