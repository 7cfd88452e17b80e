#pragma once

#include <QString>

class QTextDocument;

namespace tarnholt {

struct SaveResult {
    bool ok = false;
    QString error; // why it failed; empty on success
};

// Writes the document as RTF to path. An existing file there is replaced only by a complete
// new one: on any failure it stays as it was and no temporary file is left behind.
SaveResult saveReport(const QTextDocument &document, const QString &path);

// The text of the message that tells the user a save failed.
QString saveFailureMessage(const QString &path, const QString &error);

} // namespace tarnholt
