#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tarnholt {

// The formats a report can be saved in; Rtf is the program's own and comes first everywhere.
enum class ReportFormat { Rtf, Pdf, Odt };

inline constexpr std::array kReportFormats{ReportFormat::Rtf, ReportFormat::Pdf, ReportFormat::Odt};

// "Rich Text Format", "PDF document", "OpenDocument text".
QString reportFormatName(ReportFormat format);
// "rtf", "pdf", "odt": without the dot.
QString reportFormatSuffix(ReportFormat format);
// The file dialog's filter, such as "PDF document (*.pdf)".
QString reportFormatFilter(ReportFormat format);

// The format whose suffix the file name ends in (in any case), if any.
std::optional<ReportFormat> reportFormatOfFileName(const QString &fileName);
// The format of a filter made by reportFormatFilter, if it is one.
std::optional<ReportFormat> reportFormatOfFilter(const QString &filter);

// Where and how a report is saved.
struct ReportTarget {
    QString path;
    ReportFormat format = ReportFormat::Rtf;

    friend bool operator==(const ReportTarget &, const ReportTarget &) = default;
};

// The file and format for a name the user chose with a filter: a name that ends in a
// report suffix is saved in that format whatever the filter; a name without any suffix gets
// the filter's suffix; a name with another suffix keeps it and takes the filter's format.
ReportTarget reportTargetFor(const QString &chosenPath, ReportFormat filterFormat);

} // namespace tarnholt
