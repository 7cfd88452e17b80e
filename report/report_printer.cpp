#include "report/report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace tarnholt {

void PrintReport(const QTextDocument &document, const QTextCursor &selection, QPrinter &printer)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    if (selection.hasSelection()) {
        QTextCursor cut(copy.get());
        cut.setPosition(selection.selectionEnd());
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.setPosition(0);
        cut.setPosition(selection.selectionStart(), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
    // QTextDocument::print adds 2 cm margins and a page number to a document without a page
    // size. Laid out on the printer itself with the page as its size, nothing is added and
    // nothing is scaled.
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    copy->setPageSize(QSizeF(printer.width(), printer.height()));
    copy->print(&printer);
}

void ConfigurePrintDialog(QPrintDialog &dialog, bool hasSelection)
{
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                      : QAbstractPrintDialog::AllPages);
}

} // namespace tarnholt
