#pragma once

// A small reader of OpenDocument text for checking what the writer produced: the text with its
// bold, underline, colour and links, the default font, the page, and the metadata. It takes
// packages whose parts are stored, as the writer stores them.

#include <QByteArray>
#include <QColor>
#include <QSizeF>
#include <QString>

#include <vector>

struct OdtRun {
    QString text; // paragraph ends as \n
    bool bold = false;
    bool underline = false;
    QColor colour; // invalid for the automatic colour
    QString link;  // the address of the link the text is in

    friend bool operator==(const OdtRun &, const OdtRun &) = default;
};

struct OdtDocument {
    QString error;      // empty when the package was read through
    QString fontFamily; // of the default paragraph style
    double pointSize = 0;
    QString language; // the default style's language and country, as "en-GB"
    QSizeF pageMillimetres;
    QString title; // the metadata's
    QString metaLanguage;
    QString generator;
    std::vector<OdtRun> runs; // adjacent runs of equal format are merged

    QString text() const;
};

OdtDocument readOdt(const QByteArray &odt);
