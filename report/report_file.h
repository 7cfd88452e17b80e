#pragma once

#include "report/report_format.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace tarnholt {

struct SaveResult {
    bool ok = false;
    QString error; // why it failed; empty on success
};

// The whole document in the format, as the file will hold it; empty if it could not be made.
QByteArray encodeReport(const QTextDocument &document, ReportFormat format);

// Writes the document in the format to path. An existing file there is replaced only by a
// complete new one: on any failure it stays as it was and no temporary file is left behind.
// Only files are written: a device, a pipe or a socket at path (or behind a link there) is
// refused and left alone, as is a name longer than the folder takes. A link to a file is
// followed.
SaveResult saveReport(const QTextDocument &document, const QString &path,
                      ReportFormat format = ReportFormat::Rtf);

// Why a report cannot be saved at path (a missing or read-only folder, a read-only file, a
// folder where the file should be, a device or pipe, a name too long), as a message for the
// user; empty if nothing stands in the way that can be seen before writing.
QString saveTargetRefusal(const QString &path);

// The text of the message that tells the user a save failed.
QString saveFailureMessage(const QString &path, const QString &error);

// Where the report of the sign goes when it is printed to a PDF file and the user names no
// other: a file named after the report in the user's documents folder, or in the home folder
// where there is none.
QString defaultPrintFilePath(const QString &signName);

} // namespace tarnholt
