#include "report/report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamWriter>

#include <memory>

namespace tarnholt {

namespace {

// Lays out and paints a copy of the report, which it changes as it lays it out: every page,
// or those of the ranges.
bool paintCopyPages(QTextDocument *copy, QPagedPaintDevice &device, const QPageRanges &pages)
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
    const auto printed = [&pages](int pageIndex) {
        return pages.isEmpty() || pages.contains(pageIndex + 1);
    };
    QPainter painter;
    QAbstractTextDocumentLayout *layout = copy->documentLayout();
    int currentPage = -1;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        const QPointF origin =
            layout->blockBoundingRect(block).topLeft() - lines->boundingRect().topLeft();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int pageIndex = int((origin.y() + line.y()) / page.height());
            if (!printed(pageIndex))
                continue;
            if (!painter.isActive()) {
                if (!painter.begin(&device))
                    return false;
            } else if (pageIndex != currentPage && !device.newPage()) {
                return false;
            }
            currentPage = pageIndex;
            line.draw(&painter, origin - QPointF(0, pageIndex * page.height()));
        }
    }
    if (painter.isActive())
        return painter.end();
    // Ranges that hold no page of the report print nothing; a report without a line, one
    // empty page.
    return !pages.isEmpty() || (painter.begin(&device) && painter.end());
}

// The document's metadata as XMP, where a PDF keeps the language of the document beside its
// title and the program that made it.
QByteArray xmpMetadata(const ReportProperties &properties)
{
    const QString meta = QStringLiteral("adobe:ns:meta/");
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString xmpBasic = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    QByteArray xmp;
    QXmlStreamWriter xml(&xmp);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction(
        QStringLiteral("xpacket"),
        QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    xml.writeNamespace(meta, QStringLiteral("x"));
    xml.writeNamespace(rdf, QStringLiteral("rdf"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(xmpBasic, QStringLiteral("xmp"));
    xml.writeStartElement(meta, QStringLiteral("xmpmeta"));
    xml.writeStartElement(rdf, QStringLiteral("RDF"));
    xml.writeStartElement(rdf, QStringLiteral("Description"));
    xml.writeAttribute(rdf, QStringLiteral("about"), QString());
    xml.writeTextElement(dc, QStringLiteral("format"), QStringLiteral("application/pdf"));
    xml.writeStartElement(dc, QStringLiteral("title"));
    xml.writeStartElement(rdf, QStringLiteral("Alt"));
    xml.writeStartElement(rdf, QStringLiteral("li"));
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    xml.writeCharacters(properties.title);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(dc, QStringLiteral("language"));
    xml.writeStartElement(rdf, QStringLiteral("Bag"));
    xml.writeTextElement(rdf, QStringLiteral("li"), properties.language);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeTextElement(xmpBasic, QStringLiteral("CreatorTool"), properties.creator);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return xmp;
}

} // namespace

bool paintReportPages(const QTextDocument &document, QPagedPaintDevice &device,
                      const QPageRanges &pages)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    return paintCopyPages(copy.get(), device, pages);
}

bool printReport(const QTextDocument &document, const QTextCursor &selection,
                 QPagedPaintDevice &printer, const QPageRanges &pages)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    if (selection.hasSelection() && pages.isEmpty()) {
        QTextCursor cut(copy.get());
        cut.setPosition(selection.selectionEnd());
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.setPosition(0);
        cut.setPosition(selection.selectionStart(), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
    return paintCopyPages(copy.get(), printer, pages);
}

QByteArray writeReportPdf(const QTextDocument &document, const ReportProperties &properties)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(properties.page);
        pdf.setTitle(properties.title);
        pdf.setCreator(properties.creator);
        pdf.setDocumentXmpMetadata(xmpMetadata(properties));
        if (!paintReportPages(document, pdf, {}))
            return {};
    }
    return buffer.data();
}

} // namespace tarnholt
