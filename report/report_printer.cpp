#include "report/report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <memory>

namespace tarnholt {

namespace {

constexpr qreal kPdfMarginMillimetres = 20;

// Lays out and paints a copy of the report, which it changes as it lays it out.
bool paintCopyPages(QTextDocument *copy, QPagedPaintDevice &device)
{
    // Laid out on the device itself with its page as the page size: no scaling, and lines
    // that would cross a page end move to the next page.
    copy->documentLayout()->setPaintDevice(&device);
    copy->setDocumentMargin(0);
    // Without ligatures: text copied or searched in a PDF reader is then "fi", not one
    // ligature character that no search for the word finds.
    QFont font = copy->defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    copy->setDefaultFont(font);
    const QSizeF page(device.width(), device.height());
    copy->setPageSize(page);

    // QTextDocument::print would add a page number, and it also draws the lines just above
    // and below each page, clipped: invisible on paper, but text in a PDF. So the lines are
    // drawn one by one, each on the page it belongs to.
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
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
                if (!device.newPage())
                    return false;
                ++currentPage;
            }
            line.draw(&painter, origin - QPointF(0, pageIndex * page.height()));
        }
    }
    return painter.end();
}

} // namespace

bool paintReportPages(const QTextDocument &document, QPagedPaintDevice &device)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    return paintCopyPages(copy.get(), device);
}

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
    paintCopyPages(copy.get(), printer);
}

QByteArray writeReportPdf(const QTextDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        pdf.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
        pdf.setPageMargins(QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres,
                                     kPdfMarginMillimetres, kPdfMarginMillimetres),
                           QPageLayout::Millimeter);
        pdf.setCreator(QStringLiteral("Tarnholt"));
        if (!paintReportPages(document, pdf))
            return {};
    }
    return buffer.data();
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
