#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class QTextDocument;

namespace tarnholt {

// A web address found in a text: characters [start, end).
struct WebAddressRange {
    qsizetype start = 0;
    qsizetype end = 0;

    friend bool operator==(const WebAddressRange &, const WebAddressRange &) = default;
};

// Addresses beginning "http://", "https://", "ftp://", "mailto:" or "www." (any case), in
// text order and not overlapping. An address ends before white space, a control character,
// a quote or an angle bracket; punctuation that closes the sentence around it is left out.
std::vector<WebAddressRange> findWebAddresses(QStringView text);

// The address to open for a found address text: "www." addresses get "http://" in front.
QString webAddressHref(QStringView address);

// Makes every web address in the document an anchor to its address, underlined, and
// removes the anchors it made earlier where the text no longer holds that address. Bold
// and colour stay as they are. Changes the document only where the marks differ.
// With a range of positions, only the paragraphs that touch it are looked at.
void markWebAddresses(QTextDocument &document, int from = 0, int to = -1);

// Removes the anchors that markWebAddresses made.
void unmarkWebAddresses(QTextDocument &document);

} // namespace tarnholt
