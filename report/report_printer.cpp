#include "report/report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <memory>

namespace tarnholt {

void printReport(const QTextDocument &document, const QTextCursor &selection, QPrinter &printer)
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
    // Laid out on the printer itself with its page as the page size: no scaling, and lines
    // that would cross a page end move to the next page.
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    const QSizeF page(printer.width(), printer.height());
    copy->setPageSize(page);

    // QTextDocument::print would add a page number, and it also draws the lines just above
    // and below each page, clipped: invisible on paper, but text in a PDF. So the lines are
    // drawn one by one, each on the page it belongs to.
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    QAbstractTextDocumentLayout *layout = copy->documentLayout();
    int currentPage = 0;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        const QPointF origin =
            layout->blockBoundingRect(block).topLeft() - lines->boundingRect().topLeft();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int pageIndex = int((origin.y() + line.y()) / page.height());
            while (currentPage < pageIndex) {
                printer.newPage();
                ++currentPage;
            }
            line.draw(&painter, origin - QPointF(0, pageIndex * page.height()));
        }
    }
}

void configurePrintDialog(QPrintDialog &dialog, bool hasSelection)
{
    // Qt's own dialog keeps offering "Pages from", "Pages" and a page set although the option
    // below is off, and updates its controls again as it is shown and as the printer changes.
    // Moved into a widget that is never shown, they are gone from the dialog for good, whatever
    // Qt does with them later; only the choice of all pages or the selection stays.
    auto *shelf = new QWidget(&dialog);
    shelf->hide();
    if (auto *range = dialog.findChild<QWidget *>(QStringLiteral("gbPrintRange"))) {
        const QStringList kept = {QStringLiteral("printAll"), QStringLiteral("printSelection"),
                                  QStringLiteral("printCurrentPage")};
        for (QWidget *control :
             range->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!kept.contains(control->objectName()))
                control->setParent(shelf);
        }
    }
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                      : QAbstractPrintDialog::AllPages);
}

} // namespace tarnholt
