/*
 * Turns a QTextDocument and its report properties into an OpenDocument text package held in
 * memory. OdtWriter builds four XML parts (content, styles, metadata and manifest) with
 * QXmlStreamWriter and hands each, after the mimetype entry, to StoredZip, which appends headers
 * and raw data and, on finish, the central directory. Content is written in two passes over the
 * document's blocks: the first collects each distinct character look into m_styles so the
 * automatic styles can precede the body, and the second emits paragraphs, link elements and spans
 * that name those styles by index. writeText shares its blank and paragraph-start flags with
 * content(), which resets them for every paragraph.
 */
#include "report/odt_writer.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QXmlStreamWriter>

#include <array>
#include <cstdint>
#include <vector>

namespace tarnholt {

namespace {

// kOffice to kXlink are declared by startDocument on the root of each of the three document parts;
// kManifest is declared only by manifest(), and every element and attribute below is written
// against one of these URIs.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString kMeta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
const QString kDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
// Both the data of the first archive entry and the media type of the manifest's root entry, so the
// two always agree.
constexpr const char *kMimeType = "application/vnd.oasis.opendocument.text";
// Used by styles() to define the link style and by content() for every text:a, so each link's
// style reference resolves.
const QString kLinkStyle = QStringLiteral("Report_20_Link");

// A zip archive whose entries are stored as they are, as OpenDocument allows.
class StoredZip {
public:
    // Entries go out in call order as local header, name, then the data unchanged; the offset
    // recorded for the central directory is the archive size before this header.
    void add(const QByteArray &name, const QByteArray &data)
    {
        const quint32 crc = crc32(data);
        const auto offset = quint32(m_out.size());
        // Local header: version 2.0, no flags, stored, no time, CRC, sizes, name.
        appendHeader(0x04034b50, name, quint32(data.size()), crc, false, 0);
        m_out += name;
        m_out += data;
        m_central.push_back({name, crc, quint32(data.size()), offset});
    }

    // Call after the last add: one central header per recorded entry, in add order, then the end
    // record with two zero disk numbers, the entry count on this disk and in total, the
    // directory's size and start, and a zero comment length. Example: with only the 39-byte
    // mimetype entry, data ends at 30 + 8 + 39 = 77, so directoryStart is 77.
    QByteArray finish()
    {
        const auto directoryStart = quint32(m_out.size());
        for (const Entry &entry : m_central) {
            appendHeader(0x02014b50, entry.name, entry.size, entry.crc, true, entry.offset);
            m_out += entry.name;
        }
        // Each central header is 46 bytes plus its name, so for the lone mimetype entry this is 46
        // + 8 = 54.
        const auto directorySize = quint32(m_out.size()) - directoryStart;
        put32(0x06054b50);
        put16(0);
        put16(0);
        put16(quint16(m_central.size()));
        put16(quint16(m_central.size()));
        put32(directorySize);
        put32(directoryStart);
        put16(0);
        return m_out;
    }

private:
    // What the central directory repeats per entry; offset is where the entry's local header
    // begins.
    struct Entry {
        QByteArray name;
        quint32 crc;
        quint32 size;
        quint32 offset;
    };

    // Table-driven CRC-32 as zip uses it, least significant bit first: the table is built once, on
    // the first call, and holds eight shift-and-xor steps for each byte value, so each input byte
    // costs one lookup. The register starts as all ones and is inverted at the end, so empty data
    // gives 0.
    static quint32 crc32(const QByteArray &data)
    {
        static const std::array<quint32, 256> table = [] {
            std::array<quint32, 256> t{};
            for (quint32 i = 0; i < 256; ++i) {
                quint32 c = i;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[i] = c;
            }
            return t;
        }();
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : data)
            crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
        return crc ^ 0xFFFFFFFFu;
    }

    // A local header, or with central, the central directory's header of an entry.
    void appendHeader(quint32 signature, const QByteArray &name, quint32 size, quint32 crc,
                      bool central, quint32 offset)
    {
        // The central form adds a made-by field before needed-to-extract and, after the
        // extra-field length, a comment length, disk, attributes and the local header's offset;
        // for local headers offset is passed as 0 and not written.
        put32(signature);
        if (central)
            put16(20); // made by
        put16(20);     // needed to extract
        put16(0);      // flags
        put16(0);      // stored
        put16(0);      // time
        put16(0x21);   // date: 1980-01-01
        put32(crc);
        // Compressed and uncompressed size are the same value because the data is stored as it is.
        put32(size);
        put32(size);
        put16(quint16(name.size()));
        put16(0); // extra field
        if (central) {
            put16(0); // comment
            put16(0); // disk
            put16(0); // internal attributes
            put32(0); // external attributes
            put32(offset);
        }
    }

    // Little-endian: 0x0102 becomes the byte 02 then 01; put32 writes its low half first in the
    // same way.
    void put16(quint16 value)
    {
        m_out += char(value & 0xFF);
        m_out += char(value >> 8);
    }

    void put32(quint32 value)
    {
        put16(quint16(value & 0xFFFF));
        put16(quint16(value >> 16));
    }

    // The archive grows here in write order, so an entry's offset is a position in this array.
    QByteArray m_out;
    std::vector<Entry> m_central;
};

// Two decimals and a unit, e.g. 10.5 gives "10.50pt"; QString::number ignores the locale, so the
// decimal separator is a dot; millimetres works the same way with "mm".
QString points(qreal value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("pt");
}

QString millimetres(qreal value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

// The character formats the document uses that differ from its default, each an automatic
// style of its own.
struct TextStyle {
    bool bold = false;
    bool underline = false;
    QColor colour; // invalid: the automatic colour
    // 0 stands for the document's default size, which the default style in styles.xml already
    // carries, so no font-size is written for it.
    qreal pointSize = 0;

    // All four fields are compared, so formats that differ only in colour or size get separate
    // styles.
    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

class OdtWriter {
public:
    OdtWriter(const QTextDocument &document, const ReportProperties &properties)
        : m_document(document), m_properties(properties)
    {
    }

    // content() must run before its styles are needed and also fills m_styles, which only
    // content() reads.
    QByteArray write()
    {
        StoredZip zip;
        // First and stored, so that the file says what it is at a fixed place.
        zip.add("mimetype", kMimeType);
        zip.add("content.xml", content());
        zip.add("styles.xml", styles());
        zip.add("meta.xml", meta());
        zip.add("META-INF/manifest.xml", manifest());
        return zip.finish();
    }

private:
    // Resolving against the default font fills properties the format leaves unset, so an unset
    // weight reads as the default's. A size is kept only when it is positive and unlike the
    // default; a pixel-sized font reports a point size of -1 and so keeps the default.
    TextStyle styleOf(const QTextCharFormat &format) const
    {
        const QFont font = format.font().resolve(m_document.defaultFont());
        TextStyle style;
        style.bold = font.bold();
        style.underline = font.underline();
        // Only an explicit foreground counts; without one the colour stays invalid and no fo:color
        // is written.
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            style.colour = format.foreground().color();
        if (font.pointSizeF() > 0 && font.pointSizeF() != m_document.defaultFont().pointSizeF())
            style.pointSize = font.pointSizeF();
        return style;
    }

    // Linear search, then append: a look already seen returns its first index, so content()'s
    // second pass gets the same numbers as its first and adds nothing after the styles are
    // written.
    int styleIndex(const TextStyle &style)
    {
        for (std::size_t i = 0; i < m_styles.size(); ++i) {
            if (m_styles[i] == style)
                return int(i);
        }
        m_styles.push_back(style);
        return int(m_styles.size()) - 1;
    }

    static void startDocument(QXmlStreamWriter &xml, const QString &element)
    {
        // Keeps the writer from adding line breaks and indentation between elements.
        xml.setAutoFormatting(false);
        xml.writeStartDocument();
        // Namespaces declared before the first start element are put on the root, so each prefix
        // is bound once per part.
        for (const auto &[uri, prefix] : {std::pair{kOffice, "office"},
                                          {kStyle, "style"},
                                          {kText, "text"},
                                          {kFo, "fo"},
                                          {kSvg, "svg"},
                                          {kMeta, "meta"},
                                          {kDc, "dc"},
                                          {kXlink, "xlink"}})
            xml.writeNamespace(uri, QString::fromLatin1(prefix));
        xml.writeStartElement(kOffice, element);
        xml.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    }

    // Text as OpenDocument keeps it: a blank after a blank, or at a paragraph's start, would be
    // dropped, so it is written as a space element; tabs and line breaks are elements too.
    void writeText(QXmlStreamWriter &xml, const QString &text)
    {
        // pending gathers plain characters into one character write; flush runs before each
        // element so text and elements stay in their order.
        QString pending;
        const auto flush = [&] {
            xml.writeCharacters(pending);
            pending.clear();
        };
        for (const QChar c : text) {
            // The flags outlive one call, so a span that begins with a blank after a span ending
            // in a blank also gets an element. Example: "a  b" gives "a ", one text:s, then "b".
            if (c == u' ' && (m_lastWasBlank || m_atParagraphStart)) {
                flush();
                xml.writeEmptyElement(kText, QStringLiteral("s"));
            } else if (c == u'\t') {
                flush();
                xml.writeEmptyElement(kText, QStringLiteral("tab"));
            } else if (c == QChar::LineSeparator) {
                flush();
                xml.writeEmptyElement(kText, QStringLiteral("line-break"));
            } else if (c.category() == QChar::Other_Control ||
                       c == QChar::ObjectReplacementCharacter || c.unicode() == 0xFDD0 ||
                       c.unicode() == 0xFDD1) {
                // continue also skips the flag updates, so for a blank, a control character and a
                // blank, the second blank still becomes a space element.
                continue; // no text of its own, and not allowed in XML
            } else {
                pending += c;
            }
            // A tab or line break clears the blank flag, so a blank right after a tab is written
            // as text.
            m_lastWasBlank = c == u' ';
            m_atParagraphStart = false;
        }
        flush();
    }

    QByteArray content()
    {
        // Each character format the text uses becomes an automatic style, listed before the text.
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                styleIndex(styleOf(it.fragment().charFormat()));
        }

        // Second pass: every fragment's look is already in m_styles, so each T-number written
        // below names a style listed above.
        QByteArray out;
        QXmlStreamWriter xml(&out);
        startDocument(xml, QStringLiteral("document-content"));
        xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
        for (std::size_t i = 0; i < m_styles.size(); ++i)
            writeTextStyle(xml, QStringLiteral("T%1").arg(i), m_styles[i]);
        xml.writeEndElement();

        xml.writeStartElement(kOffice, QStringLiteral("body"));
        xml.writeStartElement(kOffice, QStringLiteral("text"));
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            xml.writeStartElement(kText, QStringLiteral("p"));
            xml.writeAttribute(kText, QStringLiteral("style-name"), QStringLiteral("Standard"));
            // Reset per paragraph, so a leading blank in any paragraph becomes a space element.
            m_atParagraphStart = true;
            m_lastWasBlank = false;
            QString openLink;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const QString link = format.isAnchor() ? format.anchorHref() : QString();
                // A text:a stays open across neighbouring fragments with the same href and closes
                // when the href changes or the paragraph ends, so a link split over several
                // formats stays one link with its spans nested inside.
                if (link != openLink) {
                    if (!openLink.isEmpty())
                        xml.writeEndElement();
                    if (!link.isEmpty()) {
                        xml.writeStartElement(kText, QStringLiteral("a"));
                        xml.writeAttribute(kXlink, QStringLiteral("type"),
                                           QStringLiteral("simple"));
                        xml.writeAttribute(kXlink, QStringLiteral("href"), link);
                        // A style of its own that changes nothing: a word processor's own
                        // link style would colour the link otherwise than the report does.
                        xml.writeAttribute(kText, QStringLiteral("style-name"), kLinkStyle);
                        xml.writeAttribute(kText, QStringLiteral("visited-style-name"), kLinkStyle);
                    }
                    openLink = link;
                }
                xml.writeStartElement(kText, QStringLiteral("span"));
                xml.writeAttribute(kText, QStringLiteral("style-name"),
                                   QStringLiteral("T%1").arg(styleIndex(styleOf(format))));
                writeText(xml, it.fragment().text());
                xml.writeEndElement();
            }
            if (!openLink.isEmpty())
                xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        return out;
    }

    // font-weight is always written, so a normal-weight style overrides a bold default; underline,
    // colour and size only when set. colour.name() gives the #rrggbb form.
    static void writeTextStyle(QXmlStreamWriter &xml, const QString &name, const TextStyle &style)
    {
        xml.writeStartElement(kStyle, QStringLiteral("style"));
        xml.writeAttribute(kStyle, QStringLiteral("name"), name);
        xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("text"));
        xml.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
        xml.writeAttribute(kFo, QStringLiteral("font-weight"),
                           style.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
        if (style.underline) {
            xml.writeAttribute(kStyle, QStringLiteral("text-underline-style"),
                               QStringLiteral("solid"));
            xml.writeAttribute(kStyle, QStringLiteral("text-underline-width"),
                               QStringLiteral("auto"));
            xml.writeAttribute(kStyle, QStringLiteral("text-underline-color"),
                               QStringLiteral("font-color"));
        }
        if (style.colour.isValid())
            xml.writeAttribute(kFo, QStringLiteral("color"), style.colour.name());
        if (style.pointSize > 0)
            xml.writeAttribute(kFo, QStringLiteral("font-size"), points(style.pointSize));
        xml.writeEndElement();
    }

    QByteArray styles() const
    {
        const QFont font = m_document.defaultFont();
        // Used only for the country code below.
        const QLocale language(m_properties.language);
        QByteArray out;
        QXmlStreamWriter xml(&out);
        startDocument(xml, QStringLiteral("document-styles"));

        // The font is declared under its family name so that style:font-name in the default style
        // can refer to it.
        xml.writeStartElement(kOffice, QStringLiteral("font-face-decls"));
        xml.writeEmptyElement(kStyle, QStringLiteral("font-face"));
        xml.writeAttribute(kStyle, QStringLiteral("name"), font.family());
        xml.writeAttribute(kSvg, QStringLiteral("font-family"), font.family());
        xml.writeAttribute(kStyle, QStringLiteral("font-family-generic"), QStringLiteral("swiss"));
        xml.writeAttribute(kStyle, QStringLiteral("font-pitch"), QStringLiteral("variable"));
        xml.writeEndElement();

        xml.writeStartElement(kOffice, QStringLiteral("styles"));
        xml.writeStartElement(kStyle, QStringLiteral("default-style"));
        xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
        // Zero top and bottom margins for paragraphs, since no paragraph style here sets its own.
        xml.writeEmptyElement(kStyle, QStringLiteral("paragraph-properties"));
        xml.writeAttribute(kFo, QStringLiteral("margin-top"), QStringLiteral("0pt"));
        xml.writeAttribute(kFo, QStringLiteral("margin-bottom"), QStringLiteral("0pt"));
        xml.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
        xml.writeAttribute(kStyle, QStringLiteral("font-name"), font.family());
        xml.writeAttribute(kFo, QStringLiteral("font-family"), font.family());
        if (font.pointSizeF() > 0)
            xml.writeAttribute(kFo, QStringLiteral("font-size"), points(font.pointSizeF()));
        // Example: "de-AT" gives language "de" and, because of the hyphen, country "AT" from the
        // locale's territory; "fr" gives only "fr".
        if (!m_properties.language.isEmpty()) {
            xml.writeAttribute(kFo, QStringLiteral("language"),
                               m_properties.language.section(u'-', 0, 0));
            if (m_properties.language.contains(u'-'))
                xml.writeAttribute(kFo, QStringLiteral("country"),
                                   QLocale::territoryToCode(language.territory()));
        }
        xml.writeEndElement();
        xml.writeStartElement(kStyle, QStringLiteral("style"));
        xml.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Standard"));
        xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
        xml.writeAttribute(kStyle, QStringLiteral("class"), QStringLiteral("text"));
        xml.writeEndElement();
        // An empty text style: it lets the name used by each text:a resolve while changing no
        // property.
        xml.writeEmptyElement(kStyle, QStringLiteral("style"));
        xml.writeAttribute(kStyle, QStringLiteral("name"), kLinkStyle);
        xml.writeAttribute(kStyle, QStringLiteral("display-name"), QStringLiteral("Report Link"));
        xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("text"));
        xml.writeEndElement();

        const QPageLayout &page = m_properties.page;
        xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
        xml.writeStartElement(kStyle, QStringLiteral("page-layout"));
        xml.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Page"));
        xml.writeEmptyElement(kStyle, QStringLiteral("page-layout-properties"));
        // Without a valid layout the properties element stays empty: no paper size or margins are
        // written.
        if (page.isValid()) {
            // fullRect is the whole paper, margins included; the margins are written separately.
            const QSizeF paper = page.fullRect(QPageLayout::Millimeter).size();
            const QMarginsF margins = page.margins(QPageLayout::Millimeter);
            xml.writeAttribute(kFo, QStringLiteral("page-width"), millimetres(paper.width()));
            xml.writeAttribute(kFo, QStringLiteral("page-height"), millimetres(paper.height()));
            xml.writeAttribute(kStyle, QStringLiteral("print-orientation"),
                               QStringLiteral("portrait"));
            xml.writeAttribute(kFo, QStringLiteral("margin-left"), millimetres(margins.left()));
            xml.writeAttribute(kFo, QStringLiteral("margin-right"), millimetres(margins.right()));
            xml.writeAttribute(kFo, QStringLiteral("margin-top"), millimetres(margins.top()));
            xml.writeAttribute(kFo, QStringLiteral("margin-bottom"), millimetres(margins.bottom()));
        }
        xml.writeEndElement();
        xml.writeEndElement();

        // The Standard master page binds the Page layout above to the document's pages.
        xml.writeStartElement(kOffice, QStringLiteral("master-styles"));
        xml.writeEmptyElement(kStyle, QStringLiteral("master-page"));
        xml.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Standard"));
        xml.writeAttribute(kStyle, QStringLiteral("page-layout-name"), QStringLiteral("Page"));
        xml.writeEndElement();
        xml.writeEndDocument();
        return out;
    }

    // Title and generator are always written, empty when the properties leave them empty; the
    // language only when set.
    QByteArray meta() const
    {
        QByteArray out;
        QXmlStreamWriter xml(&out);
        startDocument(xml, QStringLiteral("document-meta"));
        xml.writeStartElement(kOffice, QStringLiteral("meta"));
        xml.writeTextElement(kMeta, QStringLiteral("generator"), m_properties.creator);
        xml.writeTextElement(kDc, QStringLiteral("title"), m_properties.title);
        if (!m_properties.language.isEmpty())
            xml.writeTextElement(kDc, QStringLiteral("language"), m_properties.language);
        xml.writeEndElement();
        xml.writeEndDocument();
        return out;
    }

    // Lists the package root, which carries the mimetype and version, and the three XML parts;
    // neither the mimetype entry nor the manifest itself is listed.
    static QByteArray manifest()
    {
        QByteArray out;
        QXmlStreamWriter xml(&out);
        xml.writeStartDocument();
        xml.writeNamespace(kManifest, QStringLiteral("manifest"));
        xml.writeStartElement(kManifest, QStringLiteral("manifest"));
        xml.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.2"));
        const auto entry = [&xml](const QString &path, const QString &type) {
            xml.writeEmptyElement(kManifest, QStringLiteral("file-entry"));
            xml.writeAttribute(kManifest, QStringLiteral("full-path"), path);
            if (path == QLatin1String("/"))
                xml.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.2"));
            xml.writeAttribute(kManifest, QStringLiteral("media-type"), type);
        };
        entry(QStringLiteral("/"), QString::fromLatin1(kMimeType));
        for (const char *part : {"content.xml", "styles.xml", "meta.xml"})
            entry(QString::fromLatin1(part), QStringLiteral("text/xml"));
        xml.writeEndElement();
        xml.writeEndDocument();
        return out;
    }

    // Held by reference: the document and properties must outlive the writer, which writeOdt's
    // temporary ensures.
    const QTextDocument &m_document;
    const ReportProperties &m_properties;
    // Index i is the style named "T" followed by i.
    std::vector<TextStyle> m_styles;
    // Shared across writeText's calls within one paragraph; content() resets both at each
    // paragraph's start.
    bool m_lastWasBlank = false;
    bool m_atParagraphStart = true;
};

} // namespace

// A fresh writer per call, so the style list and flags start empty each time.
QByteArray writeOdt(const QTextDocument &document, const ReportProperties &properties)
{
    return OdtWriter(document, properties).write();
}

} // namespace tarnholt
