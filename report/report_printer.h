#pragma once

#include <QByteArray>

class QPagedPaintDevice;
class QPrintDialog;
class QPrinter;
class QTextCursor;
class QTextDocument;

namespace tarnholt {

// Lays the document out across the device's page rectangle (inside its margins) and paints
// it page by page, in its fonts, bold and colours, with no page number, header or footer.
// Printing and the PDF file share it, so the two look the same. False if nothing could be
// painted. The document itself is not changed.
bool paintReportPages(const QTextDocument &document, QPagedPaintDevice &device);

// Prints the selection if the cursor (one on this document) has one, else the whole document,
// as paintReportPages lays it out on the printer's page.
void printReport(const QTextDocument &document, const QTextCursor &selection, QPrinter &printer);

// The whole document as a PDF file: a printed page (A4, or Letter where the locale measures
// in inches) with margins of 20 mm, fonts embedded. Empty if it could not be made.
QByteArray writeReportPdf(const QTextDocument &document);

// No page range or page numbers; the selection choice is offered and preset only when there
// is a selection, otherwise all pages are preset.
void configurePrintDialog(QPrintDialog &dialog, bool hasSelection);

} // namespace tarnholt
