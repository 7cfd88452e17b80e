#include "report/report_file.h"

#include "report/report_printer.h"
#include "report/rtf_writer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocumentWriter>

#include <cerrno>

namespace tarnholt {

namespace {

QByteArray encodeOdt(const QTextDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, QByteArrayLiteral("odf"));
    if (!writer.write(&document))
        return {};
    return buffer.data();
}

} // namespace

QByteArray encodeReport(const QTextDocument &document, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Rtf:
        return writeRtf(document);
    case ReportFormat::Pdf:
        return writeReportPdf(document);
    case ReportFormat::Odt:
        return encodeOdt(document);
    }
    return {};
}

SaveResult saveReport(const QTextDocument &document, const QString &path, ReportFormat format)
{
    const QByteArray content = encodeReport(document, format);
    if (content.isEmpty())
        return {false, QCoreApplication::translate(
                           "ReportFile", "The report could not be put into this format.")};

    QSaveFile file(path);
    // Unbuffered, so that write() reports what reached the file: a buffered write succeeds
    // and the short write at commit() goes unnoticed, committing a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};

    errno = 0;
    const qint64 written = file.write(content);
    const int writeErrno = errno;
    if (written != content.size()) {
        // A write cut short (full disk, file-size limit) is not an error to QFileDevice.
        QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        if (reason.isEmpty() && writeErrno != 0)
            reason = qt_error_string(writeErrno);
        if (reason.isEmpty())
            reason = QCoreApplication::translate("ReportFile",
                                                 "Only part of the report could be written.");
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
    // The report is written beside the file and then put in its place: both must be allowed.
    if (file.exists() && !file.isWritable()) {
        return QCoreApplication::translate(
                   "ReportFile", "The file %1 is read-only.\nChoose another name or folder.")
            .arg(shownFile);
    }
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
