/*
 * Builds the modal report dialog over the result window. The constructor composes the report once
 * from the fields the result window shows and renders it into a read-only rich-text box. Save
 * writes an RTF file through a dialog that refuses names in missing folders, and Print prints
 * through the platform print dialog. Link detection is hooked before the text goes in and unhooked
 * in both done and the destructor. ShowReport runs the dialog on the stack with exec, so it lives
 * only until the user closes it.
 */
#include "ui/frm_save.h"

#include "assets/sign_pictures.h"
#include "report/report_composer.h"
#include "report/report_file.h"
#include "report/report_printer.h"
#include "report/rich_text_links.h"
#include "shell/message_box.h"
#include "shell/page_opener.h"
#include "shell/site.h"
#include "shell/text.h"
#include "tarnholt_version.h"
#include "ui/clipboard_rule.h"
#include "ui/frm_display.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

#include <string_view>

namespace tarnholt {

namespace {

// One string serves both to list the filter and to select it, so the two always match.
const QString kRtfFilter = QStringLiteral("Rich Text Format (*.rtf)");

// The string_view is captured by value but keeps no copy of its characters, so those must outlive
// the label.
LinkLabel *PlaceLink(QWidget *parent, const char *name, const QRect &geometry,
                     const QString &caption, const QColor &colour, const QFont &font,
                     std::string_view pageKey)
{
    auto *link = Place<LinkLabel>(parent, name, geometry);
    link->setText(caption);
    link->setFont(font);
    link->setColours(colour);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The link is the connection's context, so the lambda goes away when the link does.
    QObject::connect(link, &LinkLabel::clicked, link, [pageKey] { OpenPublisherPage(pageKey); });
    return link;
}

// The font is always bold, and only the Save button uses it.
QFont SansSerifFont(qreal points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Qt's own dialog takes a name in a folder that does not exist; this one refuses it while
// the user is still there to pick another.
class ReportFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Returning without calling the base keeps the dialog open for another choice.
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            const QFileInfo file(chosen.constFirst());
            // Example: "/missing/report.rtf", where /missing does not exist, gives the warning. A
            // chosen existing folder goes on to the base, which opens it.
            if (!file.isDir() && !file.absoluteDir().exists()) {
                ShowMessage(this,
                            QStringLiteral("The folder %1 does not exist.\nCheck the name and "
                                           "try again.")
                                .arg(QDir::toNativeSeparators(file.absolutePath())),
                            QMessageBox::Warning);
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

// The three controls are built in the initialiser list, parented to this dialog, and their
// pointers are const members that never change.
frmSave::frmSave(frmDisplay *resultWindow)
    : QDialog(resultWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      RTB(Place<QTextEdit>(this, "RTB", TwipsRect(30, 390, 7665, 6135))),
      cmdSave(PlaceButton(this, "cmdSave", TwipsRect(5400, 6570, 1125, 345),
                          QStringLiteral("&Save"), SansSerifFont(8.25))),
      cmdPrint(PlaceButton(this, "cmdPrint", TwipsRect(6555, 6570, 1125, 345),
                           QStringLiteral("&Print"), VerdanaFont(8.25, Weight::Bold)))
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(ToQString(kWindowCaption));
    setWindowIcon(ProgramIcon());
    setFixedSize(TwipsSize(7725, 7590));
    SetBackground(this, Colour::Purple);
    setFont(VerdanaFont(8.25));
    setModal(true);

    const QFont linkFont = VerdanaFont(8.25, Weight::Regular, Underline::Yes);
    LinkLabel *slogan = PlaceLink(this, "Label14", TwipsRect(1747, 0, 4230, 195),
                                  QStringLiteral("Visit the most popular online astrology forum!"),
                                  Colour::Cyan, linkFont, PageKey::HomePage);
    slogan->setWordWrap(false);
    LinkLabel *visit = PlaceLink(this, "Label1", TwipsRect(1867, 180, 3990, 195),
                                 QStringLiteral("Click Here To Visit ") + ToQString(kSiteHost) +
                                     QStringLiteral(" Now"),
                                 Colour::Cyan, linkFont, PageKey::HomePage);
    visit->setWordWrap(false);
    PlaceLink(this, "Label2", TwipsRect(30, 6960, 7665, 615),
              QStringLiteral("Home Business Opportunity. Start your own Internet business and "
                             "make money online. Get this software fully branded for your "
                             "website. Click here for more details."),
              Colour::PaleCyan, VerdanaFont(8.25, Weight::Bold, Underline::Yes),
              PageKey::FullyBranded);

    // Read-only, so that what is saved and printed is what was composed.
    RTB->setReadOnly(true);
    RTB->setAccessibleName(QStringLiteral("Report"));
    // Selection is allowed so that part of the report can be marked for printing.
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RTB->setFocusPolicy(Qt::StrongFocus);
    // Every report is longer than the box: a scroll bar that is there from the start spares
    // the layout passes that its appearing would cost.
    RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette palette = RTB->palette();
        palette.setColor(QPalette::Base, Colour::Parchment);
        palette.setColor(QPalette::Text, Qt::black);
        RTB->setPalette(palette);
    }
    // The box resets its document's default font whenever its own font changes: set it first.
    RTB->setFont(VerdanaFont(kReportFontPointSize));
    EmptyClipboardOnUse(RTB);

    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    // Tab moves from the report to Print to Save.
    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);

    // Links are detected as the text goes in.
    HookRichTextLinks(RTB, this);
    // The fields are read only here, so later changes in the result window do not reach an open
    // report.
    RenderReport(*RTB->document(), ComposeReport(resultWindow->ShownFields()));
    RTB->setFocus();
}

frmSave::~frmSave()
{
    // Unhooking happens both here and in done: a normal close runs done first and the destructor
    // after it.
    UnhookRichTextLinks();
}

void frmSave::done(int result)
{
    // The hook ends before the base closes the dialog, while the box still exists.
    UnhookRichTextLinks();
    QDialog::done(result);
}

void frmSave::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
    }
}

void frmSave::cmdSave_Click()
{
    QString path;
    {
        // A new dialog each time: of an earlier showing, only the folder that Qt remembers
        // itself carries over.
        ReportFileDialog dialog(this);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(kRtfFilter);
        dialog.selectNameFilter(kRtfFilter);
        // A name typed without a suffix gets ".rtf", so "mysign" is saved as "mysign.rtf".
        dialog.setDefaultSuffix(QStringLiteral("rtf"));
        // Choosing an existing file asks before overwriting it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog.setWindowTitle(ToQString(kApplicationTitle));
        // The name field starts empty on each showing.
        dialog.selectFile(QString());
        // Cancelling, or accepting with nothing chosen, leaves without saving anything.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        path = dialog.selectedFiles().constFirst();
    }
    // A failed save is said: the user would otherwise believe the report was saved.
    const SaveResult saved = SaveReport(*RTB->document(), path);
    // The message is built from the chosen path and the error that SaveReport returned.
    if (!saved.ok)
        ShowMessage(this, SaveFailureMessage(path, saved.error), QMessageBox::Warning);
}

void frmSave::cmdPrint_Click()
{
    // The selection alone decides what is printed, whatever the user ticks in the dialog.
    const QTextCursor selection = RTB->textCursor();
    // HighResolution lays the page out at the printer's resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The dialog is told only whether a selection exists.
    ConfigurePrintDialog(dialog, selection.hasSelection());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The cursor was read before the dialog opened, and the box is read-only, so it still holds
    // what the user had marked.
    PrintReport(*RTB->document(), selection, printer);
}

void ShowReport(frmDisplay *resultWindow)
{
    // The dialog is on the stack and is destroyed as soon as exec returns.
    frmSave report(resultWindow);
    report.exec();
}

} // namespace tarnholt
