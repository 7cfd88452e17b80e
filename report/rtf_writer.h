#pragma once

#include "report/report_properties.h"

#include <QByteArray>

class QTextDocument;

namespace tarnholt {

// The document as Rich Text Format 1.x in code page 1252: its text, one paragraph end per
// paragraph, bold, underline, text colours and font size, in one font (the document's default
// font), and its links as hyperlink fields. Text without a colour of its own keeps the reader's
// automatic colour. Dark red RGB(128, 0, 0) and black are always the first two entries of the
// colour table. The properties give the information block (title), the generator, the
// language and the paper with its margins. Other formats are not written. Control characters
// other than tab and line separator are left out, as readers would show them as boxes.
QByteArray writeRtf(const QTextDocument &document, const ReportProperties &properties);

// As above, with the document's reportProperties.
QByteArray writeRtf(const QTextDocument &document);

} // namespace tarnholt
