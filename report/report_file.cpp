#include "report/report_file.h"

#include "report/odt_writer.h"
#include "report/report_printer.h"
#include "report/report_properties.h"
#include "report/rtf_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnholt {

namespace {

// QSaveFile puts its temporary file beside the target under the target's name and a short
// suffix: a name this close to the file system's limit gets a short temporary name instead.
constexpr long kTemporaryNameRoom = 16;

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString readOnlyFileRefusal(const QString &path)
{
    return QCoreApplication::translate("ReportFile",
                                       "The file %1 is read-only.\nChoose another name or folder.")
        .arg(shownPath(path));
}

// The file a save at path replaces or creates: symbolic links are followed, as QSaveFile does.
QString finalPath(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 64 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

QByteArray nameBytes(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).fileName());
}

// The longest file name, in bytes, that the folder takes; 0 if that cannot be told.
long maxNameBytes(const QString &folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : 0;
}

// Where a save at path lands: the file it replaces or creates, and the longest name (in bytes)
// its folder takes, 0 if that cannot be told.
struct SaveTarget {
    QString file;
    long nameLimit = 0;
};

SaveTarget saveTargetOf(const QString &path)
{
    const QString file = finalPath(path);
    return {file, maxNameBytes(QFileInfo(file).absolutePath())};
}

// What rules out a report at path before anything is written: something that is not a file
// (a device or a pipe, which a report would replace, or write into), or a name the folder cannot
// take. Empty if neither.
QString unsaveableTarget(const QString &path, const SaveTarget &target)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode)) {
        return QCoreApplication::translate("ReportFile",
                                           "%1 is a device, a pipe or a socket, not a file.\n"
                                           "Choose another name.")
            .arg(shownPath(path));
    }
    if (target.nameLimit > 0 && nameBytes(target.file).size() > target.nameLimit) {
        return QCoreApplication::translate("ReportFile",
                                           "The file name is %1 bytes long; the folder %2 takes "
                                           "names of at most %3 bytes.\nChoose a shorter name.")
            .arg(nameBytes(target.file).size())
            .arg(QDir::toNativeSeparators(QFileInfo(target.file).absolutePath()))
            .arg(target.nameLimit);
    }
    return {};
}

// Writes all of content to the file, opened unbuffered so that write() reports what reached the
// disk. The reason it could not, or empty.
QString writeAll(QFileDevice &file, const QByteArray &content)
{
    errno = 0;
    const qint64 written = file.write(content);
    const int writeErrno = errno;
    if (written == content.size())
        return {};
    // A write cut short (full disk, file-size limit) is not an error to QFileDevice.
    QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (reason.isEmpty() && writeErrno != 0)
        reason = qt_error_string(writeErrno);
    if (reason.isEmpty())
        reason =
            QCoreApplication::translate("ReportFile", "Only part of the report could be written.");
    return reason;
}

// As QSaveFile saves, for a target whose name leaves no room for QSaveFile's temporary name: the
// report goes to a new file with a short name in the same folder, which then takes the target's
// place in one step, with the old file's permissions.
SaveResult saveUnderShortName(const QByteArray &content, const QString &target)
{
    // Putting a file in its place needs no permission on the old one, but the old file says no.
    if (QFileInfo::exists(target) && !QFileInfo(target).isWritable())
        return {false, readOnlyFileRefusal(target)};
    const QDir folder = QFileInfo(target).absoluteDir();
    QFile file;
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(folder.filePath(
            QStringLiteral(".tarnholt-%1")
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        // Only a name that is taken is worth another try.
        if (!file.exists())
            return {false, file.errorString()};
    }
    if (!file.isOpen())
        return {false, file.errorString()};
    auto discard = qScopeGuard([&file] { file.remove(); });

    if (QFileInfo::exists(target))
        file.setPermissions(QFileInfo(target).permissions());
    if (const QString reason = writeAll(file, content); !reason.isEmpty())
        return {false, reason};
    if (::fsync(file.handle()) != 0)
        return {false, qt_error_string(errno)};
    file.close();
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(target).constData()) != 0)
        return {false, qt_error_string(errno)};
    discard.dismiss();
    return {true, {}};
}

} // namespace

QByteArray encodeReport(const QTextDocument &document, ReportFormat format)
{
    const ReportProperties properties = reportProperties(document);
    switch (format) {
    case ReportFormat::Rtf:
        return writeRtf(document, properties);
    case ReportFormat::Pdf:
        return writeReportPdf(document, properties);
    case ReportFormat::Odt:
        return writeOdt(document, properties);
    }
    return {};
}

SaveResult saveReport(const QTextDocument &document, const QString &path, ReportFormat format)
{
    const SaveTarget target = saveTargetOf(path);
    if (const QString refusal = unsaveableTarget(path, target); !refusal.isEmpty())
        return {false, refusal};
    const QByteArray content = encodeReport(document, format);
    if (content.isEmpty())
        return {false, QCoreApplication::translate(
                           "ReportFile", "The report could not be put into this format.")};

    if (target.nameLimit > 0 &&
        nameBytes(target.file).size() > target.nameLimit - kTemporaryNameRoom &&
        QFileInfo(target.file).absoluteDir().exists())
        return saveUnderShortName(content, target.file);

    QSaveFile file(path);
    // Unbuffered, so that write() reports what reached the file: a buffered write succeeds
    // and the short write at commit() goes unnoticed, committing a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    if (const QString reason = writeAll(file, content); !reason.isEmpty()) {
        // Discarded with its temporary file when `file` goes out of scope.
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

QString saveTargetRefusal(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString shownFile = QDir::toNativeSeparators(file.absoluteFilePath());
    const QString shownFolder = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists()) {
        return QCoreApplication::translate(
                   "ReportFile", "The folder %1 does not exist.\nCheck the name and try again.")
            .arg(shownFolder);
    }
    if (!folder.isDir()) {
        return QCoreApplication::translate(
                   "ReportFile", "%1 is a file, not a folder.\nCheck the name and try again.")
            .arg(shownFolder);
    }
    if (file.isDir())
        return QCoreApplication::translate("ReportFile",
                                           "%1 is a folder.\nType a name for the report.")
            .arg(shownFile);
    if (const QString refusal = unsaveableTarget(path, saveTargetOf(path)); !refusal.isEmpty())
        return refusal;
    // The report is written beside the file and then put in its place: both must be allowed.
    if (file.exists() && !file.isWritable())
        return readOnlyFileRefusal(path);
    if (!folder.isWritable())
        return QCoreApplication::translate("ReportFile",
                                           "The folder %1 is read-only.\nChoose another folder.")
            .arg(shownFolder);
    return {};
}

QString saveFailureMessage(const QString &path, const QString &error)
{
    return QCoreApplication::translate("ReportFile", "The report could not be saved as %1.\n\n%2")
        .arg(QDir::toNativeSeparators(path), error);
}

QString defaultPrintFilePath(const QString &signName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // No slash from a sign's name may make a folder of it.
    QString name =
        QCoreApplication::translate("ReportFile", "Celtic birth sign report - %1").arg(signName);
    name.replace(u'/', u'-');
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

} // namespace tarnholt
