/*
 * Finds web addresses in plain text and keeps matching anchors in a QTextDocument in step with
 * them. findWebAddresses looks for known prefixes at word starts and cuts each address at a
 * delimiter, dropping trailing punctuation. markBlock compares those ranges with the block's
 * fragments: it first clears its own stale anchors, then merges anchors wherever a range is not
 * fully marked. A custom format property sets these anchors apart, so clearing never touches
 * anchors made elsewhere.
 */
#include "report/web_address.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

namespace tarnholt {

namespace {

// What an address may begin with. "www." has no scheme and is opened as http.
constexpr std::array<QLatin1String, 5> kAddressStarts{
    QLatin1String("http://"), QLatin1String("https://"), QLatin1String("ftp://"),
    QLatin1String("mailto:"), QLatin1String("www."),
};

// Marks the anchors this module made, so that anchors from elsewhere are left alone.
constexpr int kDetectedAddressProperty = QTextFormat::UserProperty + 0x5741;

// Characters that would make an address start in the middle of a word or another address.
bool continuesWord(QChar c)
{
    return c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u'@' || c == u'/';
}

bool endsAddress(QChar c)
{
    switch (c.unicode()) {
    case u'<':
    case u'>':
    case u'"':
    case 0x00AB: // guillemets
    case 0x00BB:
    case 0x201C: // curly double quotes
    case 0x201D:
    case QChar::ObjectReplacementCharacter:
        return true;
    default:
        return c.isSpace() || c.category() == QChar::Other_Control;
    }
}

// Closing punctuation after an address belongs to the sentence; a closing bracket stays
// when the address opened it, as in http://example.org/wiki/Tree_(graph).
qsizetype trimTrailingPunctuation(QStringView text, qsizetype start, qsizetype end)
{
    while (end > start) {
        const QChar last = text[end - 1];
        if (QStringView(u".,;:!?'*").contains(last)) {
            --end;
            continue;
        }
        const qsizetype bracket = QStringView(u")]}").indexOf(last);
        if (bracket < 0)
            break;
        const QChar opening = u"([{"[bracket];
        const QStringView address = text.sliced(start, end - start);
        if (address.count(last) <= address.count(opening))
            break;
        --end;
    }
    return end;
}

// The end of an address beginning at position start with a prefix of the given length, or
// start when no address begins there.
qsizetype addressEnd(QStringView text, qsizetype start, qsizetype prefixLength)
{
    const qsizetype body = start + prefixLength;
    if (body >= text.size() || !text[body].isLetterOrNumber())
        return start;
    qsizetype end = body;
    while (end < text.size() && !endsAddress(text[end]))
        ++end;
    end = trimTrailingPunctuation(text, body, end);
    return end > body ? end : start;
}

bool isOurMark(const QTextCharFormat &format)
{
    return format.boolProperty(kDetectedAddressProperty);
}

void clearMark(QTextDocument &document, int from, int to, QTextCharFormat format)
{
    // Starts from the fragment's own format and removes only what marking adds, then sets it
    // whole, so the span keeps bold, colour and its other properties.
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::TextUnderlineStyle);
    format.clearProperty(QTextFormat::FontUnderline);
    format.clearProperty(kDetectedAddressProperty);
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

struct FragmentSpan {
    int from;
    int to;
    QTextCharFormat format;
};

// Copies fragment positions and formats, so callers change formats only after iterating the
// block's fragments has finished.
std::vector<FragmentSpan> fragmentsOf(const QTextBlock &block)
{
    std::vector<FragmentSpan> spans;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        spans.push_back(
            {fragment.position(), fragment.position() + fragment.length(), fragment.charFormat()});
    }
    return spans;
}

void markBlock(QTextDocument &document, const QTextBlock &block)
{
    const QString text = block.text();
    const int blockStart = block.position();
    const std::vector<WebAddressRange> ranges = findWebAddresses(text);

    struct Wanted {
        int from;
        int to;
        QString href;
    };
    std::vector<Wanted> wanted;
    for (const WebAddressRange &range : ranges) {
        wanted.push_back(
            {blockStart + int(range.start), blockStart + int(range.end),
             webAddressHref(QStringView(text).sliced(range.start, range.end - range.start))});
    }
    // A fragment of ours is kept only if it lies wholly within a wanted range and already points
    // to that range's address; the first range that contains it decides.
    const auto isWanted = [&wanted](const FragmentSpan &span) {
        for (const Wanted &w : wanted) {
            if (w.from <= span.from && span.to <= w.to)
                return span.format.anchorHref() == w.href;
        }
        return false;
    };

    for (const FragmentSpan &span : fragmentsOf(block)) {
        if (isOurMark(span.format) && !isWanted(span))
            clearMark(document, span.from, span.to, span.format);
    }

    // Read again, since clearing may have changed the fragments.
    const std::vector<FragmentSpan> spans = fragmentsOf(block);
    for (const Wanted &w : wanted) {
        bool marked = true;
        for (const FragmentSpan &span : spans) {
            // A range counts as marked only when every fragment overlapping it is ours with the
            // same address; a single plain or foreign fragment means the mark is merged over the
            // whole range.
            if (span.to > w.from && span.from < w.to)
                marked = marked && isOurMark(span.format) && span.format.anchorHref() == w.href;
        }
        if (marked)
            continue;
        QTextCharFormat mark;
        mark.setAnchor(true);
        mark.setAnchorHref(w.href);
        mark.setFontUnderline(true);
        mark.setProperty(kDetectedAddressProperty, true);
        QTextCursor cursor(&document);
        cursor.setPosition(w.from);
        cursor.setPosition(w.to, QTextCursor::KeepAnchor);
        // Merging rather than setting keeps the text's bold and colour.
        cursor.mergeCharFormat(mark);
    }
}

} // namespace

std::vector<WebAddressRange> findWebAddresses(QStringView text)
{
    std::vector<WebAddressRange> found;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        if (i == 0 || !continuesWord(text[i - 1])) {
            for (QLatin1String start : kAddressStarts) {
                // The first matching prefix is used. After a match the scan jumps past the
                // address, so the found ranges never overlap.
                if (text.sliced(i).startsWith(start, Qt::CaseInsensitive)) {
                    end = addressEnd(text, i, start.size());
                    break;
                }
            }
        }
        if (end > i) {
            found.push_back({i, end});
            i = end;
        } else {
            ++i;
        }
    }
    return found;
}

QString webAddressHref(QStringView address)
{
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QLatin1String("http://") + address.toString();
    return address.toString();
}

void markWebAddresses(QTextDocument &document, int from, int to)
{
    const QTextBlock first = document.findBlock(from);
    const QTextBlock last = to < 0 ? document.lastBlock() : document.findBlock(to);
    if (!first.isValid())
        return;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        markBlock(document, block);
        // The last block is included, so every paragraph from the one holding from to the one
        // holding to is marked.
        if (block == last)
            break;
    }
}

void unmarkWebAddresses(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block != document.end(); block = block.next()) {
        for (const FragmentSpan &span : fragmentsOf(block)) {
            if (isOurMark(span.format))
                clearMark(document, span.from, span.to, span.format);
        }
    }
}

} // namespace tarnholt
