/*
 * Builds the exit screen, a top-level window that stays on top and opens without taking the
 * keyboard. It shows one of four support messages, drawn once at construction, along with a check
 * box and a link that open publisher pages, a refer-a-friend form and an Exit button. Each of the
 * five referral boxes carries its placeholder as a widget property. The window filters the boxes'
 * focus and key events, so TextOnFocusIn and TextOnFocusOut decide each box's text, and typed
 * blanks in the email boxes are refused. Closing the window by any route outside shutdown starts
 * CloseAllAndExit, and ShowExitScreen reuses one live instance through a guarded static pointer.
 */
#include "ui/frm_nag_screen2.h"

#include "assets/sign_pictures.h"
#include "shell/exit_screen_texts.h"
#include "shell/message_box.h"
#include "shell/page_opener.h"
#include "shell/random.h"
#include "shell/shutdown.h"
#include "shell/site.h"
#include "shell/text.h"
#include "tarnholt_version.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace tarnholt {

namespace {

// Typed text is black on white, whatever colour the frame gives its caption.
void PaintBoxColours(QWidget *box)
{
    // Copies the box's inherited palette, so only the Base and Text roles change and every other
    // role keeps what it had.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    box->setFont(VerdanaFont(8.25));
}

// The placeholder goes in as the box's real text rather than Qt's grey placeholder text, so
// BoxText returns it until the user replaces it.
QLineEdit *PlaceReferralBox(QWidget *frame, const char *name, const QRect &geometry,
                            const QString &placeholder)
{
    auto *box = Place<QLineEdit>(frame, name, geometry);
    PaintBoxColours(box);
    box->setText(placeholder);
    box->setAccessibleName(placeholder);
    return box;
}

// Precondition: the box is a QLineEdit or a QPlainTextEdit, because any other widget falls to an
// unchecked cast. Only the five referral boxes are passed here.
QString BoxText(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    // The lines of a multi-line box end in CR LF, as the site has always received them.
    QString text = static_cast<const QPlainTextEdit *>(box)->toPlainText();
    // Example: a message typed as "Hi\nBye" comes back as "Hi\r\nBye".
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void SetBoxText(QWidget *box, const QString &text)
{
    // A focus change that leaves the text as it is returns here, so the box keeps its cursor
    // position and editing history.
    if (BoxText(box) == text)
        return;
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit *>(box)->setPlainText(text);
}

// Widgets that never received the property give an empty string, and eventFilter uses that to pass
// them through untouched.
QString PlaceholderOf(const QWidget *box)
{
    return box->property("placeholder").toString();
}

} // namespace

// bounded(4) yields 0, 1, 2 or 3. The constructor takes any function of this shape, so a caller
// can pin one message instead.
int DrawSupportMessage()
{
    return static_cast<int>(ProgramRandom().bounded(4));
}

// With no parent this is a top-level window. CustomizeWindowHint, given only title, system-menu
// and close hints, leaves out minimise and maximise.
frmNagScreen2::frmNagScreen2(const std::function<int()> &drawSupportMessage)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    // The window deletes itself when it closes, which is why ShowExitScreen holds it through a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // It stays above everything, yet the user's keys go on where they went.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(ToQString(kWindowCaption));
    setWindowIcon(ProgramIcon());
    // The size is fixed in twips, the same unit as every TwipsRect below, so the controls fit the
    // window exactly.
    setFixedSize(TwipsSize(11115, 4725));
    SetBackground(this, Qt::white);
    setFont(VerdanaFont(8.25));
    // The message number is drawn only here, so the message stays the same for the window's whole
    // life.
    placeControls(drawSupportMessage());
}

void frmNagScreen2::placeControls(int supportMessage)
{
    auto *icon = Place<QLabel>(this, "picNagscreen2Icon", TwipsRect(360, 120, 540, 540));
    // The pixmap is asked for at the label's size and device pixel ratio, so the icon stays sharp
    // on high-density screens.
    icon->setPixmap(ProgramIcon().pixmap(icon->size(), icon->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    icon->setAccessibleName(QStringLiteral("Tarnholt icon"));

    // The family of the original look; fontconfig puts its nearest sans-serif in its place.
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPointSizeF(18);
    QLabel *caption = PlaceLabel(this, "lblNagScreen2Caption", TwipsRect(1080, 240, 720, 435),
                                 ToQString(kWindowCaption), Qt::black, captionFont);
    // adjustSize lets the 18-point caption grow past its 720-twip width to fit its text.
    caption->adjustSize();

    QLabel *message =
        PlaceLabel(this, "Label2", TwipsRect(120, 840, 6975, 1095), SupportMessage(supportMessage),
                   Qt::black, VerdanaFont(9.75, Weight::Bold));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The check box behaves like a button: Check1_Click unticks it as soon as it is ticked.
    Check1 = Place<QCheckBox>(this, "Check1", TwipsRect(30, 2040, 7185, 555));
    Check1->setText(QStringLiteral("Click Here To Visit ") + ToQString(kSiteHost) +
                    QStringLiteral(" Now"));
    Check1->setCursor(Qt::PointingHandCursor);
    // toggled also fires when Check1_Click unticks the box in code, and that call returns early.
    connect(Check1, &QCheckBox::toggled, this, &frmNagScreen2::Check1_Click);

    cmdClose = PlaceButton(this, "cmdClose", TwipsRect(6000, 2760, 1245, 375),
                           QStringLiteral("E&xit"), VerdanaFont(8.25, Weight::Bold));
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    const QFont frameFont = VerdanaFont(9.75, Weight::Bold);
    QGroupBox *referFrame =
        PlaceFrame(this, "Frame2", TwipsRect(120, 3240, 7065, 1455),
                   QStringLiteral("Refer A Friend"), Colour::Navy, Qt::white, frameFont);
    // These rectangles are relative to the frame, not to the window.
    txtName = PlaceReferralBox(referFrame, "txtName", TwipsRect(85, 360, 3375, 285),
                               kYourNamePlaceholder);
    txtEmail = PlaceReferralBox(referFrame, "txtEmail", TwipsRect(3600, 360, 3375, 285),
                                kYourEmailPlaceholder);
    txtFriendName = PlaceReferralBox(referFrame, "txtFriendName", TwipsRect(85, 720, 3375, 285),
                                     kFriendNamePlaceholder);
    txtFriendEmail = PlaceReferralBox(referFrame, "txtFriendEmail", TwipsRect(3600, 720, 3375, 285),
                                      kFriendEmailPlaceholder);

    // It lies below the frame's visible part: the form always sends its first text.
    txtMessage = Place<QPlainTextEdit>(referFrame, "txtMessage", TwipsRect(4800, 3600, 1815, 495));
    PaintBoxColours(txtMessage);
    txtMessage->setPlainText(kYourMessageStartText);
    // With ClickFocus the box is not in the tab chain below, so it is reached only by clicking.
    txtMessage->setFocusPolicy(Qt::ClickFocus);

    cmdSubmit = PlaceButton(referFrame, "cmdSubmit", TwipsRect(1920, 1080, 3375, 285),
                            QStringLiteral("Refer A Friend &Now"), VerdanaFont(8.25, Weight::Bold));
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);

    // The pairs refer to the placeholder constants. The message box's placeholder,
    // kYourMessagePlaceholder, differs from its starting text, kYourMessageStartText.
    const std::pair<QWidget *, const QString &> placeholders[] = {
        {txtName, kYourNamePlaceholder},
        {txtEmail, kYourEmailPlaceholder},
        {txtFriendName, kFriendNamePlaceholder},
        {txtFriendEmail, kFriendEmailPlaceholder},
        {txtMessage, kYourMessagePlaceholder}};
    for (const auto &[box, placeholder] : placeholders) {
        // The property marks the widget as a referral box for eventFilter and gives TextOnFocusIn
        // and TextOnFocusOut the placeholder.
        box->setProperty("placeholder", placeholder);
        // The filter sits on each box, so this window sees the box's focus and key events before
        // the box handles them.
        box->installEventFilter(this);
    }

    QGroupBox *catalogueFrame =
        PlaceFrame(this, "Frame6", TwipsRect(7320, 120, 3735, 4575),
                   QStringLiteral("Download Orrelsoft"), Colour::Navy, Qt::white, frameFont);
    QLabel *catalogue = PlaceLabel(catalogueFrame, "Label3", TwipsRect(120, 360, 3495, 3855),
                                   CatalogueParagraph(), Qt::white, VerdanaFont(9));
    catalogue->setWordWrap(true);
    catalogue->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *goToHome =
        Place<LinkLabel>(catalogueFrame, "lblGoToHome", TwipsRect(75, 4250, 3585, 210));
    goToHome->setText(QStringLiteral("Click Here To Visit Orrelsoft"));
    goToHome->setFont(VerdanaFont(9, Weight::Bold, Underline::Yes));
    // Only a text colour is given, so no background is set.
    goToHome->setColours(Colour::Yellow);
    goToHome->setWordWrap(false);
    connect(goToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);

    // The chain starts at Exit, and focus is put there at the end, so Exit is the first control
    // the keyboard reaches.
    setTabOrder(cmdClose, Check1);
    setTabOrder(Check1, txtName);
    setTabOrder(txtName, txtEmail);
    setTabOrder(txtEmail, txtFriendName);
    setTabOrder(txtFriendName, txtFriendEmail);
    setTabOrder(txtFriendEmail, cmdSubmit);
    cmdClose->setFocus();
}

void frmNagScreen2::cmdClose_Click()
{
    CloseAllAndExit();
}

void frmNagScreen2::Check1_Click()
{
    // toggled also fires on an untick, and only a tick opens the page.
    if (!Check1->isChecked())
        return;
    // Unticking re-enters this slot through toggled, and the check above ends that call. The box
    // is never left ticked, so the next click ticks it again.
    Check1->setChecked(false);
    OpenPublisherPage(PageKey::HomePage);
}

void frmNagScreen2::lblGoToHome_Click()
{
    OpenPublisherPage(PageKey::Orrelsoft);
}

void frmNagScreen2::cmdSubmit_Click()
{
    // Held until the next press replaces it.
    m_referral = Referral{TrimBlanks(BoxText(txtName)), TrimBlanks(BoxText(txtEmail)),
                          TrimBlanks(BoxText(txtMessage)), TrimBlanks(BoxText(txtFriendName)),
                          TrimBlanks(BoxText(txtFriendEmail))};
    // A problem comes back as the text to show. The request is then not sent, and m_referral keeps
    // the rejected values.
    if (const std::optional<QString> problem = CheckReferral(m_referral)) {
        ShowMessage(this, *problem, QMessageBox::Critical);
        return;
    }
    OpenAddress(ReferralRequestUrl(m_referral));
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    // Non-widgets and widgets without the property go straight to the default handling.
    if (!box || PlaceholderOf(box).isEmpty())
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A context menu (to paste, say) takes the focus only for a moment.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn)
                ReferralBox_GotFocus(box);
            else
                ReferralBox_LostFocus(box);
        }
        break;
    case QEvent::KeyPress:
        // Only the two email boxes check keys. The name and message boxes take every key.
        if (box == txtEmail || box == txtFriendEmail)
            return EmailBox_KeyPress(box, static_cast<QKeyEvent *>(event));
        break;
    default:
        break;
    }
    // Focus events always continue to the box, after its text has been adjusted.
    return QWidget::eventFilter(watched, event);
}

void frmNagScreen2::ReferralBox_GotFocus(QWidget *box)
{
    // TextOnFocusIn chooses the new text from the box's current text and its placeholder, and
    // SetBoxText skips any change that is no change.
    SetBoxText(box, TextOnFocusIn(BoxText(box), PlaceholderOf(box)));
}

void frmNagScreen2::ReferralBox_LostFocus(QWidget *box)
{
    SetBoxText(box, TextOnFocusOut(BoxText(box), PlaceholderOf(box)));
}

// Only a typed blank is caught; a pasted one gets through, as it always has.
bool frmNagScreen2::EmailBox_KeyPress(QWidget *box, const QKeyEvent *event)
{
    // Any key whose text is a single blank is refused, and every other key goes on to the box.
    if (event->text() != QStringLiteral(" "))
        return false;
    ShowMessage(this, kEmailSpaceMessage, QMessageBox::Critical);
    // The user was typing here: the keyboard comes back to this window, not just the box.
    activateWindow();
    box->setFocus();
    // Returning true keeps the blank out of the box.
    return true;
}

void frmNagScreen2::closeEvent(QCloseEvent *event)
{
    // The event is always accepted, so the window closes whatever follows.
    event->accept();
    // While the program ends, CloseAllAndExit is what closes this window.
    if (!IsShuttingDown())
        CloseAllAndExit();
}

void frmNagScreen2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centring happens only on the first show, and later shows keep the position the user chose.
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
    }
}

void ShowExitScreen()
{
    // The pointer turns null once the window deletes itself on close, so the next call builds a
    // fresh window instead of touching a deleted one.
    static QPointer<frmNagScreen2> exitScreen;
    if (!exitScreen)
        exitScreen = new frmNagScreen2;
    // Showing a window that is already visible leaves it where it is.
    exitScreen->show();
}

} // namespace tarnholt
