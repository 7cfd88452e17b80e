#include "ui/report_window.h"

#include "assets/sign_pictures.h"
#include "report/report_composer.h"
#include "report/report_file.h"
#include "report/report_printer.h"
#include "report/rich_text_links.h"
#include "site/page_opener.h"
#include "site/site.h"
#include "site/text.h"
#include "tarnholt_version.h"
#include "ui/centring.h"
#include "ui/clipboard_rule.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/native_window.h"
#include "ui/report_file_dialog.h"
#include "ui/result_window.h"
#include "ui/twips.h"

#include <QPrintDialog>
#include <QPrinter>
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

} // namespace

ReportWindow::ReportWindow(ResultWindow *resultWindow)
    : QDialog(resultWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_reportView(place<QTextEdit>(this, "RTB", twipsRect(30, 390, 7665, 6135))),
      m_saveButton(placeButton(this, "cmdSave", twipsRect(5400, 6570, 1125, 345), tr("&Save"),
                               sansSerifFont(8.25))),
      m_printButton(placeButton(this, "cmdPrint", twipsRect(6555, 6570, 1125, 345), tr("&Print"),
                                verdanaFont(8.25, Weight::Bold)))
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(toQString(kWindowCaption));
    setWindowIcon(programIcon());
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
    hookRichTextLinks(m_reportView, this);
    renderReport(*m_reportView->document(), composeReport(resultWindow->shownFields()));
    m_reportView->setFocus();
}

// The box goes with the window, so its link marks can stay.
ReportWindow::~ReportWindow()
{
    unhookRichTextLinks(LinkMarks::Keep);
}

void ReportWindow::done(int result)
{
    unhookRichTextLinks(LinkMarks::Keep);
    QDialog::done(result);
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
    // The selection alone decides what is printed, whatever the user ticks in the dialog.
    const QTextCursor selection = m_reportView->textCursor();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    configurePrintDialog(dialog, selection.hasSelection());
    if (dialog.exec() != QDialog::Accepted)
        return;
    tarnholt::printReport(*m_reportView->document(), selection, printer);
}

void showReport(ResultWindow *resultWindow)
{
    ReportWindow report(resultWindow);
    createWithOwnIconOnly(&report);
    report.exec();
}

} // namespace tarnholt
