// The web-address detector: found ranges lie inside the text, in order, without overlapping, each
// beginning with a scheme or "www." and holding no white space. In a document, the marks kept up
// to date paragraph by paragraph while it is edited are those a fresh marking would make.
#include "fuzz_check.h"
#include "gui_application.h"
#include "report/web_address.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarnholt;

namespace {

constexpr std::array<QLatin1String, 5> kStarts{
    QLatin1String("http://"), QLatin1String("https://"), QLatin1String("ftp://"),
    QLatin1String("mailto:"), QLatin1String("www."),
};

void checkRanges(QStringView text)
{
    qsizetype previousEnd = 0;
    for (const WebAddressRange &range : findWebAddresses(text)) {
        FUZZ_CHECK(range.start >= previousEnd, "in order, not overlapping");
        FUZZ_CHECK(range.start < range.end && range.end <= text.size(), "inside the text");
        previousEnd = range.end;

        const QStringView address = text.sliced(range.start, range.end - range.start);
        bool startsWell = false;
        for (QLatin1String start : kStarts) {
            startsWell = startsWell || (address.startsWith(start, Qt::CaseInsensitive) &&
                                        address.size() > start.size());
        }
        FUZZ_CHECK(startsWell, "begins with a scheme or www. and goes on");
        for (const QChar c : address)
            FUZZ_CHECK(!c.isSpace() && c.category() != QChar::Other_Control, "no white space");

        const QString href = webAddressHref(address);
        FUZZ_CHECK(href.endsWith(address), "the address opened is the one shown");
        FUZZ_CHECK(!href.startsWith(QLatin1String("www."), Qt::CaseInsensitive),
                   "a www. address opens with a scheme");
    }
}

QString utf8(const std::string &bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Every character's anchor as a fresh detection of its paragraph would set it.
void checkMarks(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        std::vector<QString> expected(std::size_t(text.size()));
        for (const WebAddressRange &range : findWebAddresses(text)) {
            const QString href =
                webAddressHref(QStringView(text).sliced(range.start, range.end - range.start));
            for (qsizetype i = range.start; i < range.end; ++i)
                expected[std::size_t(i)] = href;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (int i = 0; i < fragment.length(); ++i) {
                const QString &want =
                    expected[std::size_t(fragment.position() + i - block.position())];
                FUZZ_CHECK(format.isAnchor() == !want.isEmpty(),
                           "marked exactly where addresses are");
                FUZZ_CHECK(format.anchorHref() == want, "each mark opens its own address");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString text = utf8(input.ConsumeRandomLengthString());
    checkRanges(text);

    QTextDocument document;
    // Without a layout, as in a box, the document tells no one of its changes.
    document.documentLayout();
    document.setPlainText(text);
    // As the report's box does: each change is marked in the paragraphs it touches.
    const QMetaObject::Connection marking =
        QObject::connect(&document, &QTextDocument::contentsChange, &document,
                         [&document, busy = false](int position, int, int added) mutable {
                             // Marking changes formats, which is a change too.
                             if (busy)
                                 return;
                             busy = true;
                             markWebAddresses(document, position, position + added);
                             busy = false;
                         });
    markWebAddresses(document);
    checkMarks(document);

    while (input.remaining_bytes() > 0) {
        const int characters = document.characterCount() - 1;
        QTextCursor cursor(&document);
        cursor.setPosition(input.ConsumeIntegralInRange(0, characters));
        const int removed = input.ConsumeIntegralInRange(0, characters - cursor.position());
        cursor.setPosition(cursor.position() + removed, QTextCursor::KeepAnchor);
        cursor.insertText(utf8(input.ConsumeRandomLengthString(16)));
        checkRanges(document.toPlainText());
        checkMarks(document);
    }

    QObject::disconnect(marking);
    unmarkWebAddresses(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            FUZZ_CHECK(!it.fragment().charFormat().isAnchor(), "no mark left after unmarking");
    }
    return 0;
}
