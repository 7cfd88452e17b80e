#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

class QTextDocument;

namespace tarnholt {

// What a saved report says of itself beside its text, the same in every format.
struct ReportProperties {
    QString title;    // "Celtic birth sign report: Cat", in the report's language
    QString language; // a BCP 47 tag, such as "en-GB" or "de"
    QString creator;  // the program and its version
    QPageLayout page; // the paper, portrait, with the report's margins
};

// The report's margins on paper, all round.
inline constexpr qreal kReportMarginMillimetres = 20;

// The title of the report of the sign, in the user's language.
QString reportTitle(const QString &signName);

// The language the report is written in: that of the program's translation in use (English,
// the source language, where there is none), with the user's region where the user's locale
// is in that language.
QString reportLanguage();

// The report's page: the user's paper (userPaperSize), portrait, with the report's margins.
QPageLayout reportPageLayout();

// The properties of a report document: its title (the document's DocumentTitle), the report's
// language, this program as creator, and the report's page.
ReportProperties reportProperties(const QTextDocument &document);

} // namespace tarnholt
