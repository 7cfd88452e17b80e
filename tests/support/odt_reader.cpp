/*
 * Reads an OpenDocument text package from memory for tests. storedParts walks the zip central
 * directory and maps each part name to its bytes, accepting only parts stored without compression.
 * readOdt checks the mimetype and that four parts exist. It then reads styles.xml for the default
 * font, size, language and page size, meta.xml for the metadata, and content.xml for formatted
 * runs. Each reader writes into the same OdtDocument and assigns error on an XML failure, so a
 * failure in a later part replaces the message from an earlier one.
 */
#include "odt_reader.h"

#include <QHash>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Attributes are looked up by namespace URI, so a package that binds these namespaces to other
// prefixes is still read.
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");

// The stored parts of a zip archive, by name, from its central directory.
std::optional<QHash<QString, QByteArray>> storedParts(const QByteArray &zip, QString *error)
{
    // Little-endian numbers; 0 beyond the end.
    const auto byte = [&zip](qsizetype at) {
        // Reads outside the array give 0 instead of failing; the bounds checks below reject
        // headers that do not fit.
        return at >= 0 && at < zip.size() ? quint32(quint8(zip.at(at))) : 0u;
    };
    const auto u16 = [&byte](qsizetype at) { return quint16(byte(at) | byte(at + 1) << 8); };
    // Little-endian: the bytes 50 4B 01 02 give 0x02014b50, the central directory entry signature.
    const auto u32 = [&u16](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    // The last end-of-central-directory signature is used, and its fixed 22 bytes must fit in the
    // data.
    const qsizetype end = zip.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < 0 || end + 22 > zip.size()) {
        *error = QStringLiteral("no end of the central directory");
        return std::nullopt;
    }
    QHash<QString, QByteArray> parts;
    // Offset 16 of that record is where the central directory starts, and offset 10 is the number
    // of entries.
    qsizetype at = u32(end + 16);
    for (int i = 0; i < u16(end + 10); ++i) {
        // Each central entry has a fixed 46-byte part that starts with its signature.
        if (at + 46 > zip.size() || u32(at) != 0x02014b50) {
            *error = QStringLiteral("a broken central directory");
            return std::nullopt;
        }
        // Offsets within the entry: 10 is the method, 20 the compressed size, 28 the name length
        // and 42 the local header's offset.
        const quint16 method = u16(at + 10);
        const quint32 size = u32(at + 20);
        const quint16 nameLength = u16(at + 28);
        const qsizetype local = u32(at + 42);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        // Method 0 means stored; any other method ends reading with this error.
        if (method != 0) {
            *error = name + QStringLiteral(" is compressed; this reader takes stored parts");
            return std::nullopt;
        }
        if (local + 30 > zip.size() || u32(local) != 0x04034b50) {
            *error = QStringLiteral("a broken local header for ") + name;
            return std::nullopt;
        }
        // The data follows the 30-byte local header, its name and its extra field; for example, a
        // local header at 0 with an 8-byte name and no extra field puts the data at 38.
        const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
        // mid cuts short at the end of the array, so a truncated part comes back shorter instead
        // of failing; an entry with a repeated name replaces the earlier one.
        parts.insert(name, zip.mid(data, size));
        // Moves to the next entry past its name, extra field (length at 30) and comment (length at
        // 32).
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return parts;
}

struct TextStyle {
    bool bold = false;
    bool underline = false;
    QColor colour;
};

// A length of OpenDocument (such as "210mm" or "12pt") in millimetres.
double millimetres(const QString &value)
{
    // The unit is taken from the last two characters, so "12pt" gives 12 × 25.4 / 72 ≈ 4.23,
    // "21cm" gives 210, and "mm" or an unknown unit gives the number as it is.
    const QString unit = value.right(2);
    const double number = value.chopped(2).toDouble();
    if (unit == QLatin1String("pt"))
        return number * 25.4 / 72;
    if (unit == QLatin1String("cm"))
        return number * 10;
    if (unit == QLatin1String("in"))
        return number * 25.4;
    return number;
}

void readStyles(const QByteArray &xml, OdtDocument &document)
{
    QXmlStreamReader reader(xml);
    // True only between the start and end of a default-style whose family is paragraph, so text
    // properties of other default styles are ignored.
    bool inDefaultParagraph = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("default-style"))
            inDefaultParagraph = false;
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("default-style")) {
            inDefaultParagraph =
                attributes.value(kStyle, QLatin1String("family")) == QLatin1String("paragraph");
        } else if (reader.name() == QLatin1String("text-properties") && inDefaultParagraph) {
            document.fontFamily = attributes.value(kStyle, QLatin1String("font-name")).toString();
            const QString size = attributes.value(kFo, QLatin1String("font-size")).toString();
            // Only sizes given in points are read; any other unit leaves 0.
            document.pointSize =
                size.endsWith(QLatin1String("pt")) ? size.chopped(2).toDouble() : 0;
            document.language = attributes.value(kFo, QLatin1String("language")).toString();
            const QString country = attributes.value(kFo, QLatin1String("country")).toString();
            // Language "en" and country "GB" give "en-GB"; with no country the language stays
            // alone.
            if (!country.isEmpty())
                document.language += u'-' + country;
        } else if (reader.name() == QLatin1String("page-layout-properties")) {
            // Each page layout overwrites the size, so the last one in the file wins.
            document.pageMillimetres = {
                millimetres(attributes.value(kFo, QLatin1String("page-width")).toString()),
                millimetres(attributes.value(kFo, QLatin1String("page-height")).toString())};
        }
    }
    if (reader.hasError())
        document.error = QStringLiteral("styles.xml: ") + reader.errorString();
}

void readMeta(const QByteArray &xml, OdtDocument &document)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // Elements are matched by local name alone, whatever their namespace, and a later element
        // of the same name overwrites the earlier value.
        if (reader.name() == QLatin1String("title"))
            document.title = reader.readElementText();
        else if (reader.name() == QLatin1String("language"))
            document.metaLanguage = reader.readElementText();
        else if (reader.name() == QLatin1String("generator"))
            document.generator = reader.readElementText();
    }
    if (reader.hasError())
        document.error = QStringLiteral("meta.xml: ") + reader.errorString();
}

// Character data as a word processor reads it: tabs and line ends in it are blanks, and a
// blank at the start of a paragraph or after another blank is dropped (what is meant to stay
// is written as a space element).
QString foldedBlanks(const QString &data, bool &afterBlank)
{
    // For example, "a \t b" with afterBlank false gives "a b". afterBlank is passed in and out, so
    // a blank split across two text nodes, or following a space element, is dropped too.
    QString text;
    for (QChar c : data) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
        if (c == u' ' && afterBlank)
            continue;
        afterBlank = c == u' ';
        text += c;
    }
    return text;
}

void addText(OdtDocument &document, const QString &text, const TextStyle &style,
             const QString &link)
{
    // A run matching the previous one in bold, underline, colour and link is appended to it. A
    // default-styled paragraph break therefore merges into a preceding run that is also
    // default-styled and has no link.
    OdtRun run{text, style.bold, style.underline, style.colour, link};
    if (!document.runs.empty()) {
        OdtRun &last = document.runs.back();
        if (last.bold == run.bold && last.underline == run.underline && last.colour == run.colour &&
            last.link == run.link) {
            last.text += text;
            return;
        }
    }
    document.runs.push_back(run);
}

void readContent(const QByteArray &xml, OdtDocument &document)
{
    // Text properties are filed under the name of the most recent style element, so each style is
    // known once its definition has been read.
    QHash<QString, TextStyle> styles;
    QXmlStreamReader reader(xml);
    QString styleName;
    TextStyle span;
    QString link;
    bool inSpan = false;
    bool firstParagraph = true;
    bool afterBlank = true; // at a paragraph's start
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() == QLatin1String("style")) {
                styleName = attributes.value(kStyle, QLatin1String("name")).toString();
            } else if (reader.name() == QLatin1String("text-properties")) {
                TextStyle style;
                style.bold =
                    attributes.value(kFo, QLatin1String("font-weight")) == QLatin1String("bold");
                const auto underline =
                    attributes.value(kStyle, QLatin1String("text-underline-style"));
                style.underline = !underline.isEmpty() && underline != QLatin1String("none");
                const auto colour = attributes.value(kFo, QLatin1String("color"));
                if (!colour.isEmpty())
                    style.colour = QColor(colour.toString());
                styles.insert(styleName, style);
            } else if (reader.name() == QLatin1String("p")) {
                // Every paragraph except the first starts with "\n", with default style and no
                // link, so the text never begins with a break.
                if (!firstParagraph)
                    addText(document, QStringLiteral("\n"), {}, {});
                firstParagraph = false;
                afterBlank = true;
            } else if (reader.name() == QLatin1String("a")) {
                link = attributes.value(kXlink, QLatin1String("href")).toString();
            } else if (reader.name() == QLatin1String("span")) {
                // An unknown style name gives a default TextStyle.
                span =
                    styles.value(attributes.value(kText, QLatin1String("style-name")).toString());
                inSpan = true;
            } else if (reader.name() == QLatin1String("s")) {
                // A missing or zero count still gives one space; afterBlank is then set so a
                // following blank in the data is dropped.
                const int count = attributes.value(kText, QLatin1String("c")).toInt();
                addText(document, QString(qMax(count, 1), u' '), inSpan ? span : TextStyle{}, link);
                afterBlank = true;
            } else if (reader.name() == QLatin1String("tab")) {
                addText(document, QStringLiteral("\t"), inSpan ? span : TextStyle{}, link);
            } else if (reader.name() == QLatin1String("line-break")) {
                // A line break inside a paragraph becomes U+2028, which keeps it apart from the
                // "\n" that separates paragraphs.
                addText(document, QString(QChar::LineSeparator), inSpan ? span : TextStyle{}, link);
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("a"))
                link.clear();
            else if (reader.name() == QLatin1String("span"))
                inSpan = false;
        } else if (reader.isCharacters() && inSpan) {
            addText(document, foldedBlanks(reader.text().toString(), afterBlank), span, link);
        }
    }
    if (reader.hasError())
        document.error = QStringLiteral("content.xml: ") + reader.errorString();
}

} // namespace

QString OdtDocument::text() const
{
    QString all;
    // Runs are joined in order with nothing added between them, because paragraph breaks are
    // already in their text.
    for (const OdtRun &run : runs)
        all += run.text;
    return all;
}

OdtDocument readOdt(const QByteArray &odt)
{
    OdtDocument document;
    const std::optional<QHash<QString, QByteArray>> parts = storedParts(odt, &document.error);
    if (!parts)
        return document;
    // The mimetype part must equal this string byte for byte, with no trailing line end.
    if (parts->value(QStringLiteral("mimetype")) != "application/vnd.oasis.opendocument.text") {
        document.error = QStringLiteral("not OpenDocument text");
        return document;
    }
    // All four parts must be present; the manifest is only checked for being there and is never
    // read.
    for (const char *part : {"content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"}) {
        if (!parts->contains(QString::fromLatin1(part))) {
            document.error = QStringLiteral("no ") + QString::fromLatin1(part);
            return document;
        }
    }
    // Styles, meta and content are read in this order, so an XML error in content.xml replaces one
    // recorded for an earlier part.
    readStyles(parts->value(QStringLiteral("styles.xml")), document);
    readMeta(parts->value(QStringLiteral("meta.xml")), document);
    readContent(parts->value(QStringLiteral("content.xml")), document);
    return document;
}
