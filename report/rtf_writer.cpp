#include "report/rtf_writer.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tarnholt {

namespace {

// Code page 1252 at 0x80 to 0x9F; 0 where it has no character. 0xA0 to 0xFF equal Latin-1.
constexpr std::array<char16_t, 32> kCp1252From80{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of the character in code page 1252 (only above 127), or -1.
int cp1252Byte(char16_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return c;
    for (std::size_t i = 0; i < kCp1252From80.size(); ++i) {
        if (kCp1252From80[i] != 0 && kCp1252From80[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

bool isLeftOut(QChar c)
{
    // Tab and line separator are written as control words; objects and frame marks have
    // no text of their own.
    return (c.category() == QChar::Other_Control && c != u'\t') ||
           c == QChar::ObjectReplacementCharacter || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

struct CharacterState {
    int colour = 0; // index into the colour table; 0 is the automatic colour
    bool bold = false;
    bool underline = false;
    int halfPoints = 24;
};

// The Windows language identifier that RTF names a language by: the program's languages, in the
// regions that speak them; 0 for any other.
int windowsLanguageId(const QString &tag)
{
    struct Language {
        const char *tag;
        int id;
    };
    static constexpr Language kLanguages[] = {
        {"en", 0x0409},    {"en-US", 0x0409}, {"en-GB", 0x0809}, {"en-AU", 0x0C09},
        {"en-CA", 0x1009}, {"en-NZ", 0x1409}, {"en-IE", 0x1809}, {"en-ZA", 0x1C09},
        {"de", 0x0407},    {"de-DE", 0x0407}, {"de-CH", 0x0807}, {"de-AT", 0x0C07},
        {"de-LU", 0x1007}, {"de-LI", 0x1407},
    };
    for (const QString &candidate : {tag, tag.section(u'-', 0, 0)}) {
        for (const Language &language : kLanguages) {
            if (candidate.compare(QLatin1String(language.tag), Qt::CaseInsensitive) == 0)
                return language.id;
        }
    }
    return 0;
}

int twips(qreal millimetres)
{
    return int(std::lround(millimetres * 1440 / 25.4));
}

QString linkOf(const QTextCharFormat &format)
{
    return format.isAnchor() ? format.anchorHref() : QString();
}

int halfPointsOf(const QFont &font, const QFont &fallback)
{
    qreal points = font.pointSizeF();
    if (points <= 0)
        points = fallback.pointSizeF();
    if (points <= 0)
        return 24;
    // Half up, as rich-edit writers round: 9.75 pt is 19.5 half-points, written as 20.
    return int(std::floor(points * 2 + 0.5));
}

class RtfWriter {
public:
    RtfWriter(const QTextDocument &document, const ReportProperties &properties)
        : m_document(document), m_properties(properties)
    {
        m_colours = {QColor(128, 0, 0), QColor(0, 0, 0)};
        forEachFormat([this](const QTextCharFormat &format) {
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                return;
            const QRgb rgb = format.foreground().color().rgb();
            for (const QColor &known : m_colours) {
                if (known.rgb() == rgb)
                    return;
            }
            m_colours.push_back(QColor::fromRgb(rgb));
        });
    }

    QByteArray write()
    {
        const int language = windowsLanguageId(m_properties.language);
        m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0";
        if (language != 0)
            controlWord("deflang", language);
        m_out += "{\\fonttbl{\\f0\\fnil\\fcharset0";
        m_delimiterPending = true;
        writeText(m_document.defaultFont().family());
        m_out += ";}}\r\n{\\colortbl ;";
        for (const QColor &colour : m_colours) {
            m_out += "\\red" + QByteArray::number(colour.red()) + "\\green" +
                     QByteArray::number(colour.green()) + "\\blue" +
                     QByteArray::number(colour.blue()) + ';';
        }
        m_out += "}\r\n{\\*\\generator";
        m_delimiterPending = true;
        writeText(m_properties.creator);
        m_out += ";}{\\info{\\title";
        m_delimiterPending = true;
        writeText(m_properties.title);
        m_out += "}}\r\n";
        writePage();
        m_out += "\\uc1\\pard\\f0";
        if (language != 0)
            controlWord("lang", language);
        m_state.halfPoints = halfPointsOf(m_document.defaultFont(), m_document.defaultFont());
        controlWord("fs", m_state.halfPoints);

        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString link = linkOf(it.fragment().charFormat());
                if (link != m_openLink) {
                    closeLink();
                    if (!link.isEmpty())
                        openLink(link);
                }
                writeFragment(it.fragment());
            }
            closeLink();
            if (block.next().isValid()) {
                // A paragraph end carries the format of the block it starts.
                applyFormat(block.next().charFormat());
                controlWord("par");
                // The line end delimits \par; RTF readers ignore it.
                m_out += "\r\n";
                m_delimiterPending = false;
            }
        }
        m_out += "}\r\n";
        return m_out;
    }

private:
    // The paper and its margins, so that a word processor lays the report out as it prints.
    void writePage()
    {
        const QPageLayout &page = m_properties.page;
        if (!page.isValid())
            return;
        const QSizeF paper = page.fullRect(QPageLayout::Millimeter).size();
        const QMarginsF margins = page.margins(QPageLayout::Millimeter);
        controlWord("paperw", twips(paper.width()));
        controlWord("paperh", twips(paper.height()));
        controlWord("margl", twips(margins.left()));
        controlWord("margr", twips(margins.right()));
        controlWord("margt", twips(margins.top()));
        controlWord("margb", twips(margins.bottom()));
        m_out += "\r\n";
        m_delimiterPending = false;
    }

    // A link is a field: its instruction names the address, its result is the linked text, in
    // a group of its own whose formats end with it.
    void openLink(const QString &address)
    {
        m_out += "{\\field{\\*\\fldinst{HYPERLINK \"";
        m_delimiterPending = false;
        writeText(address);
        m_out += "\"}}{\\fldrslt{";
        m_delimiterPending = false;
        m_openLink = address;
        m_stateBeforeLink = m_state;
    }

    void closeLink()
    {
        if (m_openLink.isEmpty())
            return;
        m_out += "}}}";
        m_delimiterPending = false;
        m_openLink.clear();
        m_state = m_stateBeforeLink;
    }

    // The formats that write() applies: every fragment's and every paragraph end's.
    template <typename Visit> void forEachFormat(Visit visit) const
    {
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            if (block != m_document.begin())
                visit(block.charFormat());
            for (auto it = block.begin(); !it.atEnd(); ++it)
                visit(it.fragment().charFormat());
        }
    }

    int colourIndex(const QTextCharFormat &format) const
    {
        if (!format.hasProperty(QTextFormat::ForegroundBrush))
            return 0;
        const QRgb rgb = format.foreground().color().rgb();
        for (std::size_t i = 0; i < m_colours.size(); ++i) {
            if (m_colours[i].rgb() == rgb)
                return int(i) + 1;
        }
        return 0;
    }

    void writeFragment(const QTextFragment &fragment)
    {
        applyFormat(fragment.charFormat());
        writeText(fragment.text());
    }

    void applyFormat(const QTextCharFormat &format)
    {
        const QFont font = format.font().resolve(m_document.defaultFont());
        CharacterState wanted;
        wanted.colour = colourIndex(format);
        wanted.bold = font.bold();
        wanted.underline = font.underline();
        wanted.halfPoints = halfPointsOf(font, m_document.defaultFont());
        if (wanted.colour != m_state.colour)
            controlWord("cf", wanted.colour);
        if (wanted.bold != m_state.bold)
            controlWord(wanted.bold ? "b" : "b0");
        if (wanted.underline != m_state.underline)
            controlWord(wanted.underline ? "ul" : "ulnone");
        if (wanted.halfPoints != m_state.halfPoints)
            controlWord("fs", wanted.halfPoints);
        m_state = wanted;
    }

    void controlWord(const char *word) { controlWordText(word); }

    void controlWord(const char *word, int parameter)
    {
        controlWordText(word);
        m_out += QByteArray::number(parameter);
    }

    void controlWordText(const char *word)
    {
        m_out += '\\';
        m_out += word;
        // A blank ends a control word and is swallowed by the reader, so the next text
        // character needs one, even when it is a blank itself.
        m_delimiterPending = true;
    }

    // Backslash escapes end a control word by themselves; no blank is needed before them.
    void escape(const QByteArray &sequence)
    {
        m_out += sequence;
        m_delimiterPending = false;
    }

    void plainCharacter(char c)
    {
        if (m_delimiterPending)
            m_out += ' ';
        m_delimiterPending = false;
        m_out += c;
    }

    void writeText(const QString &text)
    {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u'\\' || u == u'{' || u == u'}') {
                escape(QByteArray(1, '\\') + char(u));
            } else if (u == u'\t') {
                controlWord("tab");
            } else if (c == QChar::LineSeparator) {
                controlWord("line");
            } else if (isLeftOut(c)) {
                continue;
            } else if (u < 0x80) {
                plainCharacter(char(u));
            } else if (const int byte = cp1252Byte(u); byte >= 0) {
                escape("\\'" + QByteArray::number(byte, 16).rightJustified(2, '0'));
            } else {
                // One UTF-16 unit at a time, so characters beyond the BMP become a pair;
                // the question mark is the fallback that \uc1 tells readers to skip.
                controlWord("u", int(static_cast<std::int16_t>(u)));
                escape("?");
            }
        }
    }

    const QTextDocument &m_document;
    const ReportProperties &m_properties;
    std::vector<QColor> m_colours;
    CharacterState m_state;
    QString m_openLink;
    CharacterState m_stateBeforeLink;
    QByteArray m_out;
    bool m_delimiterPending = false;
};

} // namespace

QByteArray writeRtf(const QTextDocument &document, const ReportProperties &properties)
{
    return RtfWriter(document, properties).write();
}

QByteArray writeRtf(const QTextDocument &document)
{
    return writeRtf(document, reportProperties(document));
}

} // namespace tarnholt
