#pragma once

#include <QByteArray>

class QTextDocument;

namespace tarnholt {

// The document as Rich Text Format 1.x in code page 1252: its text, one paragraph end per
// paragraph, bold, text colours and font size, in one font (the document's default font).
// Text without a colour of its own keeps the reader's automatic colour. Dark red
// RGB(128, 0, 0) and black are always the first two entries of the colour table.
// Links, underline and other formats are not written. Control characters other than tab
// and line separator are left out, as readers would show them as boxes.
QByteArray writeRtf(const QTextDocument &document);

} // namespace tarnholt
