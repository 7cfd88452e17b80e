#pragma once

#include "report/report_properties.h"

#include <QByteArray>

class QTextDocument;

namespace tarnholt {

// The document as OpenDocument text: its paragraphs and its text with bold, underline, text
// colours and font size, in one font (the document's default font, whose size is the
// default), and its links; the properties give the title, the generator and the language in its
// metadata, and the paper with its margins. Text without a colour of its own keeps the reader's
// automatic colour. The package is stored uncompressed.
QByteArray writeOdt(const QTextDocument &document, const ReportProperties &properties);

} // namespace tarnholt
