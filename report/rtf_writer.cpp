#include "report/rtf_writer.h"

#include <QColor>
#include <QFont>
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
    int halfPoints = 24;
};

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
    explicit RtfWriter(const QTextDocument &document) : m_document(document)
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
        m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0";
        m_delimiterPending = true;
        writeText(m_document.defaultFont().family());
        m_out += ";}}\r\n{\\colortbl ;";
        for (const QColor &colour : m_colours) {
            m_out += "\\red" + QByteArray::number(colour.red()) + "\\green" +
                     QByteArray::number(colour.green()) + "\\blue" +
                     QByteArray::number(colour.blue()) + ';';
        }
        m_out += "}\r\n\\uc1\\pard\\f0";
        m_state.halfPoints = halfPointsOf(m_document.defaultFont(), m_document.defaultFont());
        controlWord("fs", m_state.halfPoints);

        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                writeFragment(it.fragment());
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
        wanted.halfPoints = halfPointsOf(font, m_document.defaultFont());
        if (wanted.colour != m_state.colour)
            controlWord("cf", wanted.colour);
        if (wanted.bold != m_state.bold)
            controlWord(wanted.bold ? "b" : "b0");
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
    std::vector<QColor> m_colours;
    CharacterState m_state;
    QByteArray m_out;
    bool m_delimiterPending = false;
};

} // namespace

QByteArray writeRtf(const QTextDocument &document)
{
    return RtfWriter(document).write();
}

} // namespace tarnholt
