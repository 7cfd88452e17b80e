/*
 * Maps each report format to a translated name, a bare suffix and a file-dialog filter built from
 * those two, and maps back from a file name or a filter by walking kReportFormats and comparing
 * against the same functions. reportTargetFor combines both lookups to settle the path and format
 * of a save.
 */
#include "report/report_format.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarnholt {

QString reportFormatName(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Rtf:
        return QCoreApplication::translate("ReportFormat", "Rich Text Format");
    case ReportFormat::Pdf:
        return QCoreApplication::translate("ReportFormat", "PDF document");
    case ReportFormat::Odt:
        return QCoreApplication::translate("ReportFormat", "OpenDocument text");
    }
    // Reached only for a value outside the enum; the caller then gets an empty string.
    return {};
}

QString reportFormatSuffix(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Rtf:
        return QStringLiteral("rtf");
    case ReportFormat::Pdf:
        return QStringLiteral("pdf");
    case ReportFormat::Odt:
        return QStringLiteral("odt");
    }
    return {};
}

QString reportFormatFilter(ReportFormat format)
{
    return QStringLiteral("%1 (*.%2)").arg(reportFormatName(format), reportFormatSuffix(format));
}

std::optional<ReportFormat> reportFormatOfFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    for (const ReportFormat format : kReportFormats) {
        if (suffix.compare(reportFormatSuffix(format), Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

std::optional<ReportFormat> reportFormatOfFilter(const QString &filter)
{
    for (const ReportFormat format : kReportFormats) {
        // An exact match against a freshly built filter, so a filter only matches if it was made
        // under the same translation.
        if (filter == reportFormatFilter(format))
            return format;
    }
    return std::nullopt;
}

ReportTarget reportTargetFor(const QString &chosenPath, ReportFormat filterFormat)
{
    // "sign.PDF" saves as Pdf under any filter, "sign" with Odt becomes "sign.odt", and "sign.txt"
    // with Rtf stays "sign.txt" in Rtf.
    if (const auto named = reportFormatOfFileName(chosenPath))
        return {chosenPath, *named};
    // As Qt's own dialog decides whether a name has a suffix: by any dot in it.
    if (!QFileInfo(chosenPath).fileName().contains(u'.'))
        return {chosenPath + u'.' + reportFormatSuffix(filterFormat), filterFormat};
    return {chosenPath, filterFormat};
}

} // namespace tarnholt
