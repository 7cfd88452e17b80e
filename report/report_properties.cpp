/*
 * Gathers what every saved format records about a report: a title built from the sign name, a
 * language tag from the translation, a creator from the program's title and version, and a page
 * from the user's paper with fixed margins.
 */
#include "report/report_properties.h"

#include "report/paper_size.h"
#include "tarnholt_version.h"
#include "text/text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextDocument>

namespace tarnholt {

QString reportTitle(const QString &signName)
{
    return QCoreApplication::translate("ReportComposer", "Celtic birth sign report: %1")
        .arg(signName);
}

QString reportLanguage()
{
    //: The language of this translation as a BCP 47 tag, such as de: saved reports say they are
    //: in it.
    const QString tag = QCoreApplication::translate("ReportComposer", "en");
    const QLocale translation(tag);
    const QLocale user;
    // With translation "de", a user locale de_AT gives "de-AT" and fr_FR gives "de"; the C check
    // keeps a C locale from matching an unreadable tag, which also parses as C.
    if (user.language() == translation.language() && user.language() != QLocale::C)
        return user.bcp47Name();
    return tag;
}

QPageLayout reportPageLayout()
{
    return QPageLayout(userPaperSize(), QPageLayout::Portrait,
                       QMarginsF(kReportMarginMillimetres, kReportMarginMillimetres,
                                 kReportMarginMillimetres, kReportMarginMillimetres),
                       QPageLayout::Millimeter);
}

ReportProperties reportProperties(const QTextDocument &document)
{
    return {document.metaInformation(QTextDocument::DocumentTitle), reportLanguage(),
            toQString(kApplicationTitle) + u' ' + toQString(kVersion), reportPageLayout()};
}

} // namespace tarnholt
