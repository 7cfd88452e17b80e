// The RTF writer: for any text in any mix of bold and colours, the output is 7-bit, its braces
// balance outside escapes, and the tests' RTF reader gives back every character of the
// document with its bold and colour.
//
// Input: runs of one flag byte and a text. Flag bits: 0 bold; 1-2 colour (none, dark red,
// black, or three more bytes of red, green, blue); 3 the text is UTF-16 (little-endian units up
// to a zero unit), else UTF-8 (bytes up to a zero byte).
#include "fuzz_check.h"
#include "gui_application.h"
#include "report/report_composer.h"
#include "report/rtf_writer.h"
#include "rtf_reader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace tarnholt;

namespace {

struct Input {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at = 0;

    bool atEnd() const { return at >= size; }
    std::uint8_t byte() { return atEnd() ? 0 : data[at++]; }
};

struct RunFormat {
    QTextCharFormat format;
    bool utf16 = false;
};

RunFormat nextFormat(Input &input)
{
    const std::uint8_t flags = input.byte();
    QTextCharFormat format;
    format.setFontWeight(flags & 1 ? QFont::Bold : QFont::Normal);
    switch ((flags >> 1) & 3) {
    case 1:
        format.setForeground(QColor(128, 0, 0));
        break;
    case 2:
        format.setForeground(QColor(0, 0, 0));
        break;
    case 3: {
        const int red = input.byte();
        const int green = input.byte();
        format.setForeground(QColor(red, green, input.byte()));
        break;
    }
    default:
        break;
    }
    return {format, (flags & 8) != 0};
}

QString nextText(Input &input, bool utf16)
{
    if (utf16) {
        QString text;
        while (input.at + 1 < input.size) {
            const char16_t unit = char16_t(input.data[input.at] | (input.data[input.at + 1] << 8));
            input.at += 2;
            if (unit == 0)
                break;
            text += QChar(unit);
        }
        return text;
    }
    const std::size_t start = input.at;
    while (!input.atEnd() && input.data[input.at] != 0)
        ++input.at;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(input.data + start),
                                           qsizetype(input.at - start));
    input.byte(); // the zero byte
    return text;
}

// What the writer leaves out: controls other than tab, and the object and frame marks.
bool isLeftOut(QChar c)
{
    return (c.category() == QChar::Other_Control && c != u'\t') ||
           c == QChar::ObjectReplacementCharacter || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

// QTextCursor::insertText makes a paragraph of CR LF, CR, LF and the paragraph separator.
QString asInserted(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        const bool paragraphEnd = c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
                                  c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
        result += paragraphEnd ? QChar(u'\n') : c;
    }
    return result;
}

struct Character {
    QChar c;
    bool bold = false;
    QColor colour; // invalid for the automatic colour

    friend bool operator==(const Character &, const Character &) = default;
};

// The document's characters, paragraph ends as \n, without what the writer leaves out.
std::vector<Character> charactersOf(const QTextDocument &document)
{
    std::vector<Character> characters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            characters.push_back({u'\n', false, QColor()});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush)
                                      ? QColor::fromRgb(format.foreground().color().rgb())
                                      : QColor();
            for (const QChar c : it.fragment().text()) {
                if (!isLeftOut(c))
                    characters.push_back({c, format.fontWeight() >= QFont::Bold, colour});
            }
        }
    }
    return characters;
}

std::vector<Character> charactersOf(const RtfDocument &read)
{
    std::vector<Character> characters;
    for (const RtfRun &run : read.runs) {
        for (const QChar c : run.text)
            characters.push_back({c, run.bold, run.colour});
    }
    return characters;
}

void checkBraces(const QByteArray &rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80, "7-bit output");
        if (c == '\\') {
            ++i; // the escaped character or the control word's first letter
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            FUZZ_CHECK(--depth >= 0, "no brace closes more than was opened");
            FUZZ_CHECK(depth > 0 || i + 1 == rtf.size() - 2, "the outer group ends the file");
        }
    }
    FUZZ_CHECK(depth == 0, "braces balance");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QString::fromLatin1(kReportFontFamily)));
    QFont font = document.defaultFont();
    font.setPointSizeF(kReportFontPointSize);
    document.setDefaultFont(font);

    QString inserted;
    QTextCursor cursor(&document);
    Input input{data, size};
    while (!input.atEnd()) {
        const RunFormat run = nextFormat(input);
        const QString text = nextText(input, run.utf16);
        cursor.insertText(text, run.format);
        inserted += asInserted(text); // one call at a time: a CR ending one, LF starting the next
    }

    const QByteArray rtf = writeRtf(document);
    checkBraces(rtf);
    const RtfDocument read = readRtf(rtf);
    FUZZ_CHECK(read.error.isEmpty(), "the reader reads it through");

    std::vector<Character> expected = charactersOf(document);
    std::vector<Character> got = charactersOf(read);
    QString expectedText;
    for (const Character &c : expected)
        expectedText += c.c;
    QString wanted;
    for (const QChar c : inserted) {
        if (c == u'\n' || !isLeftOut(c))
            wanted += c;
    }
    FUZZ_CHECK(expectedText == wanted, "the document holds what was typed");
    FUZZ_CHECK(got.size() == expected.size(), "every character comes back");
    for (std::size_t i = 0; i < got.size(); ++i) {
        FUZZ_CHECK(got[i].c == expected[i].c, "every character comes back as itself");
        // A paragraph end carries the format of the paragraph it starts.
        if (expected[i].c != u'\n')
            FUZZ_CHECK(got[i] == expected[i], "in its bold and colour");
    }
    for (const RtfRun &run : read.runs)
        FUZZ_CHECK(run.halfPoints == 20, "9.75 points as 20 half-points");
    return 0;
}
