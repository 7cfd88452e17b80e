#pragma once

#include <QColor>
#include <QString>

#include <vector>

class QTextDocument;

namespace tarnholt {

// Default leaves the document's automatic colour in force: no colour is set at all.
enum class ReportColour { Default, DarkRed, Black };

// One piece of report text with its character format; line breaks are CR LF.
struct ReportRun {
    QString text;
    bool bold = false;
    ReportColour colour = ReportColour::Default;

    friend bool operator==(const ReportRun &, const ReportRun &) = default;
};

// The texts the result window shows, taken as they are.
struct ReportFields {
    QString signName;
    QString gaelicName;
    QString birthstone;
    QString rulingPlanet;
    QString magickalAbility;
    QString keywords;
    QString compatibility;
    QString characteristics;
};

inline constexpr int kReportFieldCount = 8;
// Header, a label and a value per field, footer.
inline constexpr int kReportRunCount = 1 + 2 * kReportFieldCount + 1;

inline constexpr double kReportFontPointSize = 9.75;
inline constexpr const char *kReportFontFamily = "Verdana";

std::vector<ReportRun> composeReport(const ReportFields &fields);

// The text colour of a run; invalid for Default.
QColor reportColourValue(ReportColour colour);

// Appends the runs at the end of the document, each with its bold and colour as the
// insertion format; every CR LF becomes one paragraph end. Sets the report's font as the
// document's default font.
void renderReport(QTextDocument &document, const std::vector<ReportRun> &runs);

// The report of the fields as the report window shows it and every format saves it, wherever it
// is made: the runs rendered, the web addresses in them made links, and the document titled
// after the sign (reportTitle) as its DocumentTitle.
void composeReportDocument(QTextDocument &document, const ReportFields &fields);

} // namespace tarnholt
