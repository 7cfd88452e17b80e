/*
 * Parses RTF bytes into an RtfDocument in one pass: read walks the bytes, pushing a copy of the
 * current GroupState at each '{' and restoring it at the matching '}', so formatting and
 * destination end with their group. backslash cuts out control words and symbols and passes words
 * to controlWord. Every character, literal or escaped, goes through character, which sends it by
 * the state's destination to the font list, colour table, title, field instruction or, as
 * formatted text, to text. The first failure is kept with its byte offset and stops the loop.
 */
#include "rtf_reader.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cctype>
#include <optional>

#include <stack>

namespace {

// Where character sends decoded text; since it lives in GroupState, a destination set in a group
// lasts only until that group closes.
enum class Destination { Text, FontTable, ColourTable, Title, FieldInstruction, Skipped };

struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool underline = false;
    int colour = 0;
    // Font size as \fs gives it, in half points: 24 is 12 points, the value that \plain and a bare
    // \fs restore.
    int halfPoints = 24;
    int fallbackLength = 1; // \uc
    QString link;           // inside a field's result: the address its instruction names
};

class Reader {
public:
    explicit Reader(const QByteArray &rtf) : m_in(rtf), m_cp1252("windows-1252") {}

    RtfDocument read()
    {
        if (!m_cp1252.isValid())
            return fail("no windows-1252 decoder");
        if (!m_in.startsWith("{\\rtf1"))
            return fail("not RTF 1");
        // fail only sets m_doc.error, so errors raised inside backslash or text end the loop here
        // rather than returning at once.
        while (m_pos < m_in.size() && m_doc.error.isEmpty()) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                // The pushed copy is the enclosing group's state; m_state carries on as the new
                // group's state, so anything changed inside is undone at '}'.
                m_groups.push(m_state);
            } else if (c == '}') {
                if (m_groups.empty())
                    return fail("unbalanced }");
                m_state = m_groups.top();
                m_groups.pop();
                // After the outermost group closes, only whitespace such as a trailing newline may
                // follow.
                if (m_groups.empty() && m_pos < m_in.size() && !m_in.mid(m_pos).trimmed().isEmpty())
                    return fail("text after the document's group");
            } else if (c == '\\') {
                backslash();
            } else if (c == '\r' || c == '\n') {
                continue;
            } else {
                // windows-1252 is a single-byte code page, so decoding byte by byte gives one
                // character per byte.
                character(m_cp1252.decode(QByteArray(1, c)));
            }
        }
        if (m_doc.error.isEmpty() && !m_groups.empty())
            return fail("unclosed group");
        return m_doc;
    }

private:
    // The offset recorded is m_pos, just past the byte being handled; returning the document lets
    // read return it directly.
    RtfDocument fail(const QString &why)
    {
        m_doc.error = why + QStringLiteral(" at byte %1").arg(m_pos);
        return m_doc;
    }

    void backslash()
    {
        if (m_pos >= m_in.size()) {
            fail("backslash at the end");
            return;
        }
        const char c = m_in[m_pos++];
        if (c == '\'') {
            bool ok = false;
            // Exactly two hex digits: "\'e9" reads "e9" as 233. m_pos moves on by two even when
            // they are not hex.
            const int byte = m_in.mid(m_pos, 2).toInt(&ok, 16);
            m_pos += 2;
            if (!ok) {
                fail("bad \\'hh");
                return;
            }
            character(m_cp1252.decode(QByteArray(1, char(byte))));
        } else if (c == '*') {
            // The group is skipped unless a later control word in it sets another destination, as
            // \fldinst does in {\*\fldinst ...}.
            m_state.destination = Destination::Skipped;
        } else if (c == '\\' || c == '{' || c == '}') {
            character(QString(QChar(c)));
        } else if (c == '~') {
            character(QString(QChar(0xA0)));
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            QByteArray word(1, c);
            while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
                word += m_in[m_pos++];
            QByteArray number;
            if (m_pos < m_in.size() && m_in[m_pos] == '-')
                number += m_in[m_pos++];
            while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos])))
                number += m_in[m_pos++];
            if (m_pos < m_in.size() && m_in[m_pos] == ' ')
                ++m_pos; // the delimiter
            // Without digits there is no parameter, so controlWord's defaults apply: \b turns bold
            // on, \b0 turns it off.
            controlWord(word, number.isEmpty() ? std::optional<int>() : number.toInt());
        } else {
            fail(QStringLiteral("unknown control symbol %1").arg(QChar(c)));
        }
    }

    void controlWord(const QByteArray &word, std::optional<int> parameter)
    {
        if (word == "fonttbl") {
            m_state.destination = Destination::FontTable;
        } else if (word == "info") {
            m_state.destination = Destination::Skipped;
        } else if (word == "title") {
            m_state.destination = Destination::Title;
        } else if (word == "fldinst") {
            m_state.destination = Destination::FieldInstruction;
            // Cleared at each \fldinst, so a later \fldrslt matches the latest instruction only.
            m_fieldInstruction.clear();
        } else if (word == "fldrslt") {
            // HYPERLINK "address": the result's text links there.
            static const QRegularExpression hyperlink(
                QStringLiteral("^\\s*HYPERLINK\\s+\"([^\"]*)\""));
            const QRegularExpressionMatch match = hyperlink.match(m_fieldInstruction);
            // The text that follows in the result group carries the quoted address as its link
            // until that group closes; an instruction that is not HYPERLINK leaves the link empty.
            m_state.link = match.hasMatch() ? match.captured(1) : QString();
        } else if (word == "colortbl") {
            m_state.destination = Destination::ColourTable;
        } else if (word == "red") {
            // Components build up in m_colour until the table's ';' stores it; m_colourSet tells
            // such an entry from an empty one.
            m_colour.setRed(parameter.value_or(0));
            m_colourSet = true;
        } else if (word == "green") {
            m_colour.setGreen(parameter.value_or(0));
            m_colourSet = true;
        } else if (word == "blue") {
            m_colour.setBlue(parameter.value_or(0));
            m_colourSet = true;
        } else if (word == "b") {
            m_state.bold = parameter.value_or(1) != 0;
        } else if (word == "ul") {
            m_state.underline = parameter.value_or(1) != 0;
        } else if (word == "ulnone") {
            m_state.underline = false;
        } else if (word == "cf") {
            // An index into the colour table; text checks it against the table when a character is
            // written.
            m_state.colour = parameter.value_or(0);
        } else if (word == "fs") {
            m_state.halfPoints = parameter.value_or(24);
        } else if (word == "plain") {
            m_state.bold = false;
            m_state.underline = false;
            m_state.colour = 0;
            m_state.halfPoints = 24;
        } else if (word == "uc") {
            m_state.fallbackLength = parameter.value_or(1);
        } else if (word == "u") {
            character(QString(QChar(char16_t(parameter.value_or(0)))));
            m_skip = m_state.fallbackLength;
        } else if (word == "par") {
            character("\n");
        } else if (word == "line") {
            character(QString(QChar::LineSeparator));
        } else if (word == "tab") {
            character("\t");
        }
        // Everything else (\ansi, \pard, \f0, ...) leaves text and format alone.
    }

    void character(const QString &c)
    {
        // Fallback characters are dropped whatever the destination is.
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (m_state.destination) {
        case Destination::FontTable:
            // ';' ends a table entry; control words such as \f0 add no characters, so the
            // collected name holds only the font's name.
            if (c == ";") {
                m_doc.fonts << m_fontName.trimmed();
                m_fontName.clear();
            } else {
                m_fontName += c;
            }
            break;
        case Destination::ColourTable:
            if (c == ";") {
                // An entry with no components, such as the table's leading ';', becomes an invalid
                // QColor, the automatic colour; black is restored for the next entry.
                m_doc.colourTable.push_back(m_colourSet ? m_colour : QColor());
                m_colour = QColor(0, 0, 0);
                m_colourSet = false;
            }
            break;
        case Destination::Title:
            m_doc.title += c;
            break;
        case Destination::FieldInstruction:
            m_fieldInstruction += c;
            break;
        case Destination::Skipped:
            break;
        case Destination::Text:
            text(c);
            break;
        }
    }

    void text(const QString &c)
    {
        RtfRun run;
        run.bold = m_state.bold;
        run.halfPoints = m_state.halfPoints;
        run.underline = m_state.underline;
        run.link = m_state.link;
        if (m_state.colour > 0) {
            // With a two-entry table, \cf2 fails here, while \cf1 takes the second entry.
            if (std::size_t(m_state.colour) >= m_doc.colourTable.size()) {
                fail("colour outside the table");
                return;
            }
            run.colour = m_doc.colourTable[std::size_t(m_state.colour)];
        }
        // The new character joins the last run when every format field matches, so a new run
        // starts only where the format changes.
        if (!m_doc.runs.empty()) {
            RtfRun &last = m_doc.runs.back();
            if (last.bold == run.bold && last.colour == run.colour &&
                last.halfPoints == run.halfPoints && last.underline == run.underline &&
                last.link == run.link) {
                last.text += c;
                return;
            }
        }
        run.text = c;
        m_doc.runs.push_back(run);
    }

    const QByteArray m_in;
    qsizetype m_pos = 0;
    QStringDecoder m_cp1252;
    RtfDocument m_doc;
    GroupState m_state;
    std::stack<GroupState> m_groups;
    // Unlike GroupState, this and the members below persist across group boundaries, which lets
    // \fldrslt read an instruction whose group has already closed.
    QString m_fontName;
    QString m_fieldInstruction;
    QColor m_colour{0, 0, 0};
    bool m_colourSet = false;
    int m_skip = 0;
};

} // namespace

QString RtfDocument::text() const
{
    // Formatting is dropped; paragraph ends stay as \n and line breaks as U+2028.
    QString all;
    for (const RtfRun &run : runs)
        all += run.text;
    return all;
}

RtfDocument readRtf(const QByteArray &rtf)
{
    // A Reader is used once, so each call builds a fresh one.
    return Reader(rtf).read();
}
