#pragma once

// A small RTF reader for checking what the writer produced: it knows the control words
// that a plain character-formatted document uses and nothing more.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

struct RtfRun {
    QString text; // paragraph ends as \n
    bool bold = false;
    QColor colour; // invalid for the automatic colour
    int halfPoints = 24;
    bool underline = false;
    QString link; // the address of the hyperlink field the text is the result of

    friend bool operator==(const RtfRun &, const RtfRun &) = default;
};

struct RtfDocument {
    QString error; // empty when the input was read through
    QString title; // of the information group
    QStringList fonts;
    std::vector<QColor> colourTable; // entry 0 is the automatic colour (invalid)
    std::vector<RtfRun> runs;        // adjacent runs of equal format are merged

    QString text() const;
};

RtfDocument readRtf(const QByteArray &rtf);
