#pragma once

class QPrintDialog;
class QPrinter;
class QTextCursor;
class QTextDocument;

namespace tarnholt {

// Prints the selection if the cursor (one on this document) has one, else the whole document, in
// its fonts, bold and colours, laid out across the printer's page rectangle, with no page number,
// header or footer. The document itself is not changed.
void printReport(const QTextDocument &document, const QTextCursor &selection, QPrinter &printer);

// No page range or page numbers; the selection choice is offered and preset only when there
// is a selection, otherwise all pages are preset.
void configurePrintDialog(QPrintDialog &dialog, bool hasSelection);

} // namespace tarnholt
