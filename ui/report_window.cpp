#include "ui/report_window.h"

#include "report/report_composer.h"
#include "report/report_file.h"
#include "report/report_printer.h"
#include "site/page_opener.h"
#include "site/site.h"
#include "tarnholt_version.h"
#include "text/text.h"
#include "ui/clipboard_rule.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/program_style.h"
#include "ui/result_window.h"
#include "ui/rich_text_links.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextEdit>

namespace tarnholt {

namespace {

QFont sansSerifFont(qreal points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

ReportFormat formatOfFilter(const QString &filter)
{
    return reportFormatOfFilter(filter).value_or(ReportFormat::Rtf);
}

// With Qt's own dialog the user is still there to pick another name when a target is refused.
// A desktop's dialog has closed by the time accept() runs, so there the caller refuses.
class ReportFileDialog : public QFileDialog {
public:
    explicit ReportFileDialog(QWidget *parent) : QFileDialog(parent)
    {
        connect(this, &QFileDialog::filterSelected, this, &ReportFileDialog::followFilter);
    }

    bool usesQtDialog() const
    {
        return testOption(QFileDialog::DontUseNativeDialog) ||
               QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    }

    // Qt's dialog picks out the existing file that a name typed without a suffix stands for, and
    // keeps it when the user then picks another file type: the name would still be the old
    // type's, and so would the question about replacing it. The name takes the new suffix.
    void followFilter(const QString &filter)
    {
        if (!usesQtDialog() || selectedFiles().isEmpty())
            return;
        const ReportFormat format = formatOfFilter(filter);
        setDefaultSuffix(reportFormatSuffix(format));
        const QFileInfo chosen(selectedFiles().constFirst());
        const std::optional<ReportFormat> named = reportFormatOfFileName(chosen.fileName());
        if (chosen.isDir() || !named || *named == format)
            return;
        selectFile(QDir(chosen.path())
                       .filePath(chosen.completeBaseName() + u'.' + reportFormatSuffix(format)));
    }

    void accept() override
    {
        // The suffix a bare name gets follows the filter in force now, however it was chosen.
        setDefaultSuffix(reportFormatSuffix(formatOfFilter(selectedNameFilter())));
        if (usesQtDialog() && !selectedFiles().isEmpty()) {
            const ReportTarget target =
                reportTargetFor(selectedFiles().constFirst(), formatOfFilter(selectedNameFilter()));
            if (const QString refusal = saveTargetRefusal(target.path); !refusal.isEmpty()) {
                showMessage(this, refusal, QMessageBox::Warning);
                return;
            }
        }
        // Asks before replacing a file, then closes.
        QFileDialog::accept();
    }
};

} // namespace

ReportWindow::ReportWindow(ResultWindow *resultWindow)
    : QDialog(resultWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_reportView(place<NoHistoryTextEdit>(this, "RTB", twipsRect(30, 390, 7665, 6135))),
      m_saveButton(placeButton(this, "cmdSave", twipsRect(5400, 6570, 1125, 345), tr("&Save"),
                               sansSerifFont(8.25))),
      m_printButton(placeButton(this, "cmdPrint", twipsRect(6555, 6570, 1125, 345), tr("&Print"),
                                verdanaFont(8.25, Weight::Bold))),
      m_signName(resultWindow->shownFields().signName)
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(toQString(kWindowCaption));
    setFixedSize(twipsSize(7725, 7590));
    setBackground(this, kPurple);
    setFont(verdanaFont(8.25));
    setModal(true);
    centreOnFirstShow(this);

    const LinkLook visitLook{.font = verdanaFont(8.25, Weight::Regular, Underline::Yes),
                             .text = kCyan,
                             .alignment = Qt::AlignHCenter | Qt::AlignTop,
                             .wordWrap = false};
    placePageLink(this, "Label14", twipsRect(1747, 0, 4230, 195),
                  tr("Visit the most popular online astrology forum!"), visitLook,
                  PublisherPage::HomePage);
    placePageLink(this, "Label1", twipsRect(1867, 180, 3990, 195),
                  tr("Click Here To Visit %1 Now").arg(toQString(kSiteHost)), visitLook,
                  PublisherPage::HomePage);
    placePageLink(this, "Label2", twipsRect(30, 6960, 7665, 615),
                  tr("Home Business Opportunity. Start your own Internet business and make money "
                     "online. Get this software fully branded for your website. Click here for "
                     "more details."),
                  {.font = verdanaFont(8.25, Weight::Bold, Underline::Yes),
                   .text = kPaleCyan,
                   .alignment = Qt::AlignHCenter | Qt::AlignTop},
                  PublisherPage::FullyBranded);

    // Read-only, so that what is saved and printed is what was composed.
    m_reportView->setReadOnly(true);
    m_reportView->setAccessibleName(tr("Report"));
    m_reportView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_reportView->setFocusPolicy(Qt::StrongFocus);
    // Every report is longer than the box: a scroll bar that is there from the start spares
    // the layout passes that its appearing would cost.
    m_reportView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette palette = m_reportView->palette();
        palette.setColor(QPalette::Base, kParchment);
        palette.setColor(QPalette::Text, Qt::black);
        m_reportView->setPalette(palette);
    }
    keepLightScrollBar(m_reportView);
    // The box resets its document's default font whenever its own font changes: set it first.
    m_reportView->setFont(verdanaFont(kReportFontPointSize));
    emptyClipboardOnUse(m_reportView);

    connect(m_saveButton, &QPushButton::clicked, this, &ReportWindow::saveReport);
    connect(m_printButton, &QPushButton::clicked, this, &ReportWindow::printReport);
    setTabOrder(m_reportView, m_printButton);
    setTabOrder(m_printButton, m_saveButton);

    // Links are detected as the text goes in.
    new RichTextLinks(m_reportView);
    composeReportDocument(*m_reportView->document(), resultWindow->shownFields());
    m_reportView->setFocus();
    useProgramStyle(this);
}

void ReportWindow::saveReport()
{
    const std::optional<ReportTarget> target = chooseReportTarget(this);
    if (!target)
        return;
    // A failed save is said: the user would otherwise believe the report was saved.
    const SaveResult saved =
        tarnholt::saveReport(*m_reportView->document(), target->path, target->format);
    if (!saved.ok)
        showMessage(this, saveFailureMessage(target->path, saved.error), QMessageBox::Warning);
}

void ReportWindow::printReport()
{
    // The selection decides between it and the whole report, whatever the user ticks.
    const QTextCursor selection = m_reportView->textCursor();
    QPrinter printer(QPrinter::HighResolution);
    // Qt's dialog then prints to a PDF file, and would otherwise offer only a folder.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(defaultPrintFilePath(m_signName));
    QPrintDialog dialog(&printer, this);
    configurePrintDialog(dialog, selection.hasSelection());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Qt's own dialog may still offer a page range; a range the user chose is printed.
    const QPageRanges pages =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    // A printer that fails says so itself, or not at all.
    tarnholt::printReport(*m_reportView->document(), selection, printer, pages);
}

void showReport(ResultWindow *resultWindow)
{
    ReportWindow report(resultWindow);
    report.exec();
}

std::optional<ReportTarget> chooseReportTarget(QWidget *parent)
{
    QStringList filters;
    for (const ReportFormat format : kReportFormats)
        filters << reportFormatFilter(format);

    // Shown again after a refusal, with the name and filter the user had chosen.
    QString keptPath;
    QString keptFilter = filters.constFirst();
    for (;;) {
        // A new dialog each time: of an earlier showing, only the folder that the dialog
        // remembers itself carries over.
        ReportFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(keptFilter);
        dialog.setDefaultSuffix(reportFormatSuffix(formatOfFilter(keptFilter)));
        // A desktop's dialog asks about the name as the user typed it, before Qt adds the suffix:
        // "g1" would replace g1.rtf without a word. There the program asks, about the final name.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !dialog.usesQtDialog());
        dialog.setWindowTitle(toQString(kApplicationTitle));
        dialog.selectFile(keptPath);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;

        const QString chosen = dialog.selectedFiles().constFirst();
        const ReportTarget target =
            reportTargetFor(chosen, formatOfFilter(dialog.selectedNameFilter()));
        keptPath = target.path;
        keptFilter = reportFormatFilter(target.format);
        if (const QString refusal = saveTargetRefusal(target.path); !refusal.isEmpty()) {
            showMessage(parent, refusal, QMessageBox::Warning);
            continue;
        }
        const bool dialogAsked = dialog.usesQtDialog() && target.path == chosen;
        if (!dialogAsked && QFileInfo::exists(target.path) &&
            !askYesNo(parent,
                      QCoreApplication::translate("ReportFileDialog",
                                                  "%1 already exists.\nDo you want to replace it?")
                          .arg(QFileInfo(target.path).fileName()),
                      QMessageBox::Warning)) {
            continue;
        }
        return target;
    }
}

void configurePrintDialog(QPrintDialog &dialog, bool hasSelection)
{
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                      : QAbstractPrintDialog::AllPages);
}

} // namespace tarnholt
