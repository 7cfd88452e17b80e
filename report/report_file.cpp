#include "report/report_file.h"

#include "report/rtf_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace tarnholt {

SaveResult saveReport(const QTextDocument &document, const QString &path)
{
    const QByteArray rtf = writeRtf(document);

    QSaveFile file(path);
    // Unbuffered, so that write() reports what reached the file: a buffered write succeeds
    // and the short write at commit() goes unnoticed, committing a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};

    errno = 0;
    const qint64 written = file.write(rtf);
    const int writeErrno = errno;
    if (written != rtf.size()) {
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

QString saveFailureMessage(const QString &path, const QString &error)
{
    return QCoreApplication::translate("ReportFile", "The report could not be saved as %1.\n\n%2")
        .arg(QDir::toNativeSeparators(path), error);
}

} // namespace tarnholt
