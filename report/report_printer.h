#pragma once

#include "report/report_properties.h"

#include <QByteArray>

class QPagedPaintDevice;
class QPageRanges;
class QTextCursor;
class QTextDocument;

namespace tarnholt {

// Lays the document out across the device's page rectangle (inside its margins) and paints
// it page by page, in its fonts, bold and colours, with no page number, header or footer:
// every page, or only those of the ranges (pages numbered from 1). Printing and the PDF file
// share it, so the two look the same. False if the device could not be painted on. The
// document itself is not changed.
bool paintReportPages(const QTextDocument &document, QPagedPaintDevice &device,
                      const QPageRanges &pages);

// Prints on the printer (any paged device) as paintReportPages lays the report out: the pages
// of the ranges, if the user chose any; otherwise the selection if the cursor (one on this
// document) has one, else the whole document. False if the printer failed.
bool printReport(const QTextDocument &document, const QTextCursor &selection,
                 QPagedPaintDevice &printer, const QPageRanges &pages);

// The whole document as a PDF file, laid out as it prints on the properties' page, fonts
// embedded, links kept, and the title, creator and language in its information and metadata.
// Empty if it could not be made.
QByteArray writeReportPdf(const QTextDocument &document, const ReportProperties &properties);

} // namespace tarnholt
