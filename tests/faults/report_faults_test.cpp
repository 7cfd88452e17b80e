// Saving the report in each format, and printing it, where the disk or the printer fails: the old
// file stays as it was, no temporary file is left, the failure has a reason; a failing printer
// neither crashes nor hangs, and nothing is said about it. A target that is no file (a pipe, a
// device, a link to one) is refused and left as it was.
#include "full_file_system.h"
#include "message_box_answerer.h"
#include "read_only_path.h"
#include "special_files.h"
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

// Builds a report from fixed field values into the document. The last field carries a CR LF pair,
// so the report holds a line break inside a field.
void compose(QTextDocument &document)
{
    ReportFields fields{QStringLiteral("Stag"),     QStringLiteral("Damh"),
                        QStringLiteral("Topaz"),    QStringLiteral("Sun"),
                        QStringLiteral("Prophecy"), QStringLiteral("Proud, independent"),
                        QStringLiteral("Otter"),    QStringLiteral("Long text\r\nof two lines")};
    renderReport(document, composeReport(fields));
}

// Each value is one way of making a save fail. The order matters: the check on "not a file" uses
// place >= NamedPipe, so the four special-file cases must stay last.
enum class Place {
    FolderIsAFile,
    MissingFolder,
    ReadOnlyFile,
    ReadOnlyFolder,
    FullFileSystem,
    FullFileSystemNewFile,
    FileSizeLimit,
    LastStepFails,
    NameTooLong,
    NamedPipe,
    LinkToANamedPipe,
    Device,
    LinkToADevice
};

// 255 bytes with the suffix, the most a file system takes: no room for a longer temporary name.
QString longestName(const QString &suffix)
{
    // For a three-letter suffix this gives 251 'l's, a dot and the suffix: 251 + 1 + 3 = 255
    // characters. All of them are ASCII, so that is also 255 bytes.
    return QString(255 - 1 - int(suffix.size()), u'l') + u'.' + suffix;
}
// Each value is one way of making PDF output fail.
enum class Printer { FolderMissing, FolderIsAFile, FullFileSystem };

} // namespace

// These registrations let the enums serve as QTest columns.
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

// Adds one row for each format and place, and a second row with the longest name for each place
// flagged alsoWithALongName. That makes 13 + 5 = 18 rows per format.
void ReportFaultsTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<bool>("longName"); // the old report's name as long as names get

    struct Row {
        const char *name;
        Place place;
        bool alsoWithALongName;
    };
    const Row rows[] = {
        {"a file where the folder should be", Place::FolderIsAFile, false},
        {"a folder that does not exist", Place::MissingFolder, false},
        {"a read-only old report", Place::ReadOnlyFile, true},
        {"a read-only folder", Place::ReadOnlyFolder, true},
        {"full file system, over an old report", Place::FullFileSystem, true},
        {"full file system, a new report", Place::FullFileSystemNewFile, false},
        {"write cut short by the file-size limit", Place::FileSizeLimit, true},
        {"the old report cannot be replaced in the last step", Place::LastStepFails, true},
        {"a name longer than the file system takes", Place::NameTooLong, false},
        {"a named pipe", Place::NamedPipe, false},
        {"a link to a named pipe", Place::LinkToANamedPipe, false},
        {"a device", Place::Device, false},
        {"a link to a device", Place::LinkToADevice, false}};
    for (const ReportFormat format : kReportFormats) {
        for (const Row &row : rows) {
            for (const bool longName : {false, true}) {
                if (longName && !row.alsoWithALongName)
                    continue;
                // Each row is named "suffix, place" and gets ", longest name" appended when the
                // long name is used.
                QTest::addRow("%s, %s%s", qPrintable(reportFormatSuffix(format)), row.name,
                              longName ? ", longest name" : "")
                    << row.place << format << longName;
            }
        }
    }
}

void ReportFaultsTest::failedSaveKeepsTheOldFile()
{
    QFETCH(Place, place);
    QFETCH(ReportFormat, format);
    QFETCH(bool, longName);

    // A known content for the old report: after a failed save it must read back byte for byte.
    const QByteArray oldReport = "the report saved last week";
    const QString suffix = reportFormatSuffix(format);
    const QString name = longName ? longestName(suffix) : QStringLiteral("report.") + suffix;
    QTemporaryDir temporary;
    // The fixtures are declared before the switch so that they outlive the save and the checks
    // that follow it.
    std::unique_ptr<FullFileSystem> full;
    std::unique_ptr<ReadOnlyPath> locked;
    std::unique_ptr<::FileSizeLimit> sizeLimit;
    std::unique_ptr<PinnedFile> pinned;
    // folder is where the entries are listed before and after the save, oldPath is the report that
    // must survive, and path is the save target, which starts out as the old report itself.
    QString folder = temporary.path();
    QString oldPath = temporary.filePath(name);
    QString path = oldPath;
    switch (place) {
    case Place::FolderIsAFile:
        writeFile(oldPath, oldReport);
        // The target lies beneath the old report, as if that file were a folder.
        path = oldPath + QStringLiteral("/") + name;
        break;
    case Place::MissingFolder:
        writeFile(oldPath, oldReport);
        // The target's folder does not exist; the check near the end makes sure the save did not
        // create it.
        path = temporary.filePath(QStringLiteral("missing/") + name);
        break;
    case Place::ReadOnlyFile:
    case Place::ReadOnlyFolder:
        writeFile(oldPath, oldReport);
        // ReadOnlyFile locks the old report itself, while ReadOnlyFolder locks the folder around
        // it.
        locked = std::make_unique<ReadOnlyPath>(place == Place::ReadOnlyFile ? oldPath : folder);
        if (!locked->isReadOnly())
            QSKIP("Nothing can be made read-only here");
        break;
    case Place::FullFileSystem:
    case Place::FullFileSystemNewFile:
        full = std::make_unique<FullFileSystem>();
        if (!full->isMounted())
            QSKIP("No file system of our own can be mounted here (needs root)");
        // The old report is written before the file system is filled, so it exists there.
        // FullFileSystem saves over it, while FullFileSystemNewFile saves under a new name next to
        // it.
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
    case Place::LastStepFails:
        writeFile(oldPath, oldReport);
        // The old report is pinned so that the final replacement step fails after the new content
        // has been written.
        pinned = std::make_unique<PinnedFile>(oldPath);
        if (!pinned->isPinned())
            QSKIP("No file can be made a mount point here (needs root)");
        break;
    case Place::NameTooLong:
        writeFile(oldPath, oldReport);
        // One more 'l' in front makes the name 256 bytes, one past the limit, which is why the
        // message check below looks for both "256" and "255".
        path = temporary.filePath(u'l' + longestName(suffix));
        break;
    case Place::NamedPipe:
    case Place::LinkToANamedPipe:
    case Place::Device:
    case Place::LinkToADevice: {
        writeFile(oldPath, oldReport);
        const bool pipe = place == Place::NamedPipe || place == Place::LinkToANamedPipe;
        const bool link = place == Place::LinkToANamedPipe || place == Place::LinkToADevice;
        const QString special = temporary.filePath(QStringLiteral("special.") + suffix);
        // Depending on the case, a named pipe or a device is made as the target; the link cases
        // then point a symbolic link at it.
        if (pipe ? !makeNamedPipe(special) : !makeDevice(special))
            QSKIP("No device can be made here (needs root)");
        path = special;
        if (link) {
            path = temporary.filePath(QStringLiteral("link.") + suffix);
            QVERIFY(QFile::link(special, path));
        }
        break;
    }
    }
    // The folder listing and the target's identity are snapshots: equal afterwards means no
    // temporary file was left and the special target was not replaced.
    const QStringList entriesBefore = filesIn(folder);
    const QString targetBefore = fileIdentity(path);

    QTextDocument document;
    compose(document);
    const SaveResult result = saveReport(document, path, format);
    // The lowered file-size limit is lifted right after the save, so the checks below run without
    // it.
    sizeLimit.reset();

    QVERIFY(!result.ok);
    QVERIFY2(!result.error.isEmpty(), "the user is told why");
    // An "Unknown error" text would give the user no reason, so it fails as if no error text were
    // given.
    QVERIFY2(!result.error.contains("Unknown error"), qPrintable(result.error));
    QCOMPARE(readFile(oldPath), oldReport);
    QCOMPARE(filesIn(folder), entriesBefore);
    QCOMPARE(fileIdentity(path), targetBefore);
    // Where a limit of the file system is hit, the message says which.
    if (place == Place::NameTooLong)
        QVERIFY2(result.error.contains("256") && result.error.contains("255"),
                 qPrintable(result.error));
    if (place >= Place::NamedPipe)
        QVERIFY2(result.error.contains("not a file"), qPrintable(result.error));
    QVERIFY(!QFileInfo::exists(temporary.filePath(QStringLiteral("missing"))));
    // The message shown to the user must carry both the target path and the reason.
    const QString message = saveFailureMessage(path, result.error);
    QVERIFY(message.contains(path));
    QVERIFY(message.contains(result.error));
}

// Each row makes the PDF writer's target unusable in a different way.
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
    // Composing the document twenty-one times in total spreads it over several pages.
    for (int i = 0; i < 20; ++i)
        compose(document); // several pages, so that the printer fails on more than one
    const QString textBefore = document.toPlainText();
    // A cursor made on the document has no selection, so the whole report is printed.
    QTextCursor selection(&document);

    QPdfWriter device(path);
    // The answerer records any message box that appears; printing must show none.
    const MessageBoxAnswerer answerer;
    QElapsedTimer timer;
    timer.start();
    const bool printed = printReport(document, selection, device, {});

    // The timer starts just before printReport, so the bound measures printing alone.
    QVERIFY2(timer.elapsed() < 10000, "printing gives up at once");
    QCOMPARE(document.toPlainText(), textBefore);
    QVERIFY(answerer.seen().empty());
    // On the full file system only the timing, the unchanged text and the silence are checked. The
    // other two cases must also report failure and leave no PDF behind.
    if (printer != Printer::FullFileSystem) {
        QVERIFY(!printed);
        QVERIFY(!QFileInfo::exists(path));
    }
}

QTEST_MAIN(ReportFaultsTest)
#include "report_faults_test.moc"
