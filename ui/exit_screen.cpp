/*
 * Shows the exit screen, a fixed-size window that stays on top and asks for the user's support: a
 * support message drawn at random, a tick box that opens the publisher's home page, an Exit
 * button, a refer-a-friend form and a catalogue advert. The constructor draws a message number
 * through the function it is given, then placeControls builds the controls and installs the screen
 * as event filter on the five form boxes, each tagged with its placeholder text. The filter swaps
 * the placeholders on focus changes and refuses typed blanks in the e-mail boxes. Exit, closing
 * the window and a successful submit each go through the shutdown and page-opening helpers;
 * showExitScreen keeps at most one instance.
 */
#include "ui/exit_screen.h"

#include "assets/sign_pictures.h"
#include "shell/random.h"
#include "shell/shutdown.h"
#include "site/page_opener.h"
#include "site/site.h"
#include "tarnholt_version.h"
#include "text/text.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/program_style.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <string_view>

namespace tarnholt {

namespace {

// The exit screen asks for support of the publisher's forum with one of these, drawn at random.
// clang-format off
constexpr std::array<std::string_view, 4> kSupportMessages = {
    QT_TRANSLATE_NOOP("ExitScreenTexts",
        "Programs like this one can only be created and maintained with your support. The best way "
        "to give it is to visit the Orrelsoft forum regularly and take part in all its discussions. "
        "Please support us by visiting our forum often."),
    QT_TRANSLATE_NOOP("ExitScreenTexts",
        "Please do visit the Orrelsoft discussion forum regularly and take an active part in it. "
        "Without your visits and your posts we cannot support and maintain our programs, so your "
        "help on the forum keeps them going."),
    QT_TRANSLATE_NOOP("ExitScreenTexts",
        "The Orrelsoft forum is a free online discussion forum. Please visit it regularly and take "
        "part in it, as every visit helps us develop and maintain this program."),
    QT_TRANSLATE_NOOP("ExitScreenTexts",
        "The Orrelsoft forum needs your help. By visiting it regularly and taking an active part in "
        "its discussions, you help us maintain this program and develop many more. Please support "
        "us on our forum."),
};
// clang-format on

// The exit screen's advertisement for the publisher's catalogue.
constexpr std::string_view kCatalogueParagraph = QT_TRANSLATE_NOOP(
    "ExitScreenTexts",
    "If you enjoyed this program, you will love the other programs from Orrelsoft. Our "
    "catalogue holds software for astrology, psychic readings, tarot, numerology and the "
    "occult, all ready for you to download and try today. Whether you are curious about the "
    "stars, the cards or the meaning of numbers, there is a program waiting for you. Click the "
    "link below to see them all.");

// The lengths the exit screen's message label was laid out for.
static_assert(kSupportMessages[0].size() == 227);
// Each assert stops the build if a source text's length changes; translations are not checked.
static_assert(kSupportMessages[1].size() == 211);
static_assert(kSupportMessages[2].size() == 160);
static_assert(kSupportMessages[3].size() == 196);

// Typed text is black on white, whatever colour the frame gives its caption.
void paintBoxColours(QWidget *box)
{
    // Starting from the box's own palette keeps every other role as inherited; only the typing
    // area and its text are pinned.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    box->setFont(verdanaFont(8.25));
}

QLineEdit *placeReferralBox(QWidget *frame, const char *name, const QRect &geometry,
                            const QString &placeholder)
{
    // The placeholder is the box's real text, not a Qt placeholder, so boxText returns it until
    // focus clears it; the accessible name keeps the box described once the user has typed over
    // it.
    auto *box = place<QLineEdit>(frame, name, geometry);
    paintBoxColours(box);
    box->setText(placeholder);
    box->setAccessibleName(placeholder);
    return box;
}

// Callers pass only a QLineEdit or a QPlainTextEdit: anything that is not a line edit is cast to
// the multi-line box.
QString boxText(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    // The lines of a multi-line box end in CR LF, as the site has always received them.
    QString text = static_cast<const QPlainTextEdit *>(box)->toPlainText();
    // For example "Hi\nthere" becomes "Hi\r\nthere".
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void setBoxText(QWidget *box, const QString &text)
{
    // Skipping an unchanged text spares the box a reset of its cursor and, for the multi-line box,
    // of its undo history.
    if (boxText(box) == text)
        return;
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit *>(box)->setPlainText(text);
}

QString placeholderOf(const QWidget *box)
{
    // An unset property gives an empty string, which the event filter takes to mean the object is
    // not a form box.
    return box->property("placeholder").toString();
}

} // namespace

bool windowsCanStayAbove()
{
    // Wayland leaves the stacking of windows to the compositor.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QString supportMessage(int number)
{
    // A number outside 0 to 3 falls back to the first message: -1 and 4 both give message 0.
    const bool known = number >= 0 && number < static_cast<int>(kSupportMessages.size());
    return translated("ExitScreenTexts",
                      kSupportMessages[known ? static_cast<std::size_t>(number) : 0]);
}

QString catalogueParagraph()
{
    return translated("ExitScreenTexts", kCatalogueParagraph);
}

int drawSupportMessage()
{
    // The bound matches the four entries of kSupportMessages.
    return static_cast<int>(programRandom().bounded(4));
}

// drawMessage is called once, here, and its number picks the support message for the window's
// whole life.
ExitScreen::ExitScreen(const std::function<int()> &drawMessage)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    // Closing frees the window; the QPointer in showExitScreen then becomes null, so a later call
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // It stays above everything, yet the user's keys go on where they went. Where no window can
    // stay above (Wayland), it comes up active instead, or it might open unseen behind another
    // program's window.
    setAttribute(Qt::WA_ShowWithoutActivating, windowsCanStayAbove());
    setWindowTitle(toQString(kWindowCaption));
    setFixedSize(twipsSize(11115, 4725));
    setBackground(this, Qt::white);
    setFont(verdanaFont(8.25));
    placeControls(drawMessage());
    centreOnFirstShow(this);
    useProgramStyle(this);
}

void ExitScreen::placeControls(int messageNumber)
{
    auto *icon = place<QLabel>(this, "picNagscreen2Icon", twipsRect(360, 120, 540, 540));
    icon->setPixmap(programIconPicture(icon->size(), icon->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    icon->setAccessibleName(tr("Tarnholt icon"));

    // The family of the original look; fontconfig puts its nearest sans-serif in its place.
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPointSizeF(18);
    QLabel *caption = placeLabel(this, "lblNagScreen2Caption", twipsRect(1080, 240, 720, 435),
                                 toQString(kWindowCaption), Qt::black, captionFont);
    // The caption may grow past its laid-out 720 twips to fit the window caption at 18 points.
    caption->adjustSize();

    placeParagraph(this, "Label2", twipsRect(120, 840, 6975, 1095), supportMessage(messageNumber),
                   Qt::black, verdanaFont(9.75, Weight::Bold));

    m_visitCheck = place<QCheckBox>(this, "Check1", twipsRect(30, 2040, 7185, 555));
    m_visitCheck->setText(tr("Click Here To Visit %1 Now").arg(toQString(kSiteHost)));
    m_visitCheck->setCursor(Qt::PointingHandCursor);
    // Black on the window's white, and a white box to tick, whatever the desktop's colours.
    setTextColour(m_visitCheck, Qt::black);
    {
        QPalette palette = m_visitCheck->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Base, Qt::white);
        m_visitCheck->setPalette(palette);
    }
    // toggled fires on both ticking and unticking; visitHomePage acts only on a tick.
    connect(m_visitCheck, &QCheckBox::toggled, this, &ExitScreen::visitHomePage);

    m_exitButton = placeButton(this, "cmdClose", twipsRect(6000, 2760, 1245, 375), tr("E&xit"),
                               verdanaFont(8.25, Weight::Bold));
    connect(m_exitButton, &QPushButton::clicked, this, &ExitScreen::exitProgram);

    const QFont frameFont = verdanaFont(9.75, Weight::Bold);
    QGroupBox *referFrame = placeFrame(this, "Frame2", twipsRect(120, 3240, 7065, 1455),
                                       tr("Refer A Friend"), kNavy, Qt::white, frameFont);
    m_nameEdit = placeReferralBox(referFrame, "txtName", twipsRect(85, 360, 3375, 285),
                                  yourNamePlaceholder());
    m_emailEdit = placeReferralBox(referFrame, "txtEmail", twipsRect(3600, 360, 3375, 285),
                                   yourEmailPlaceholder());
    m_friendNameEdit = placeReferralBox(referFrame, "txtFriendName", twipsRect(85, 720, 3375, 285),
                                        friendNamePlaceholder());
    m_friendEmailEdit = placeReferralBox(referFrame, "txtFriendEmail",
                                         twipsRect(3600, 720, 3375, 285), friendEmailPlaceholder());

    // It lies below the frame's visible part: the form always sends its first text.
    m_messageEdit =
        place<QPlainTextEdit>(referFrame, "txtMessage", twipsRect(4800, 3600, 1815, 495));
    // Click focus, together with its absence from the tab chain below, keeps Tab from reaching a
    // box the user cannot see.
    paintBoxColours(m_messageEdit);
    keepLightScrollBar(m_messageEdit);
    m_messageEdit->setPlainText(yourMessageStartText());
    m_messageEdit->setFocusPolicy(Qt::ClickFocus);

    m_submitButton = placeButton(referFrame, "cmdSubmit", twipsRect(1920, 1080, 3375, 285),
                                 tr("Refer A Friend &Now"), verdanaFont(8.25, Weight::Bold));
    connect(m_submitButton, &QPushButton::clicked, this, &ExitScreen::submitReferral);

    // The message box starts with its start text, yet its placeholder is a different text, so
    // focusing it goes by yourMessagePlaceholder.
    const std::pair<QWidget *, QString> placeholders[] = {
        {m_nameEdit, yourNamePlaceholder()},
        {m_emailEdit, yourEmailPlaceholder()},
        {m_friendNameEdit, friendNamePlaceholder()},
        {m_friendEmailEdit, friendEmailPlaceholder()},
        {m_messageEdit, yourMessagePlaceholder()}};
    for (const auto &[box, placeholder] : placeholders) {
        // The property is what placeholderOf reads back; without it the filter ignores the box.
        box->setProperty("placeholder", placeholder);
        box->installEventFilter(this);
    }

    QGroupBox *catalogueFrame = placeFrame(this, "Frame6", twipsRect(7320, 120, 3735, 4575),
                                           tr("Download Orrelsoft"), kNavy, Qt::white, frameFont);
    placeParagraph(catalogueFrame, "Label3", twipsRect(120, 360, 3495, 3855), catalogueParagraph(),
                   Qt::white, verdanaFont(9));

    placePageLink(
        catalogueFrame, "lblGoToHome", twipsRect(75, 4250, 3585, 210),
        tr("Click Here To Visit Orrelsoft"),
        {.font = verdanaFont(9, Weight::Bold, Underline::Yes), .text = kYellow, .wordWrap = false},
        PublisherPage::Orrelsoft);

    // The chain starts at Exit, which takes the focus first; the catalogue link and the hidden
    // message box are left out of it.
    setTabOrder(m_exitButton, m_visitCheck);
    setTabOrder(m_visitCheck, m_nameEdit);
    setTabOrder(m_nameEdit, m_emailEdit);
    setTabOrder(m_emailEdit, m_friendNameEdit);
    setTabOrder(m_friendNameEdit, m_friendEmailEdit);
    setTabOrder(m_friendEmailEdit, m_submitButton);
    m_exitButton->setFocus();
}

void ExitScreen::exitProgram()
{
    closeAllAndExit();
}

void ExitScreen::visitHomePage()
{
    if (!m_visitCheck->isChecked())
        return;
    // Unticking at once makes the box act as a button, so each tick opens the page; the toggled
    // signal this emits returns at the check above.
    m_visitCheck->setChecked(false);
    openPublisherPage(PublisherPage::HomePage);
}

void ExitScreen::submitReferral()
{
    // Held until the next press replaces it.
    m_referral = Referral{trimBlanks(boxText(m_nameEdit)), trimBlanks(boxText(m_emailEdit)),
                          trimBlanks(boxText(m_messageEdit)), trimBlanks(boxText(m_friendNameEdit)),
                          trimBlanks(boxText(m_friendEmailEdit))};
    // A problem shows as an error message and nothing is opened; m_referral still holds the
    // rejected values.
    if (const std::optional<QString> problem = checkReferral(m_referral)) {
        showMessage(this, *problem, QMessageBox::Critical);
        return;
    }
    openAddress(referralRequestUrl(m_referral));
}

bool ExitScreen::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    // Only objects carrying a placeholder are handled here; anything else goes to the base filter
    // unchanged.
    if (!box || placeholderOf(box).isEmpty())
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A context menu (to paste, say) takes the focus only for a moment.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn)
                clearPlaceholder(box);
            else
                restorePlaceholder(box);
        }
        break;
    case QEvent::KeyPress:
        // Returning true swallows the key, so the blank never reaches the box.
        if (box == m_emailEdit || box == m_friendEmailEdit)
            return refuseTypedBlank(box, static_cast<QKeyEvent *>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ExitScreen::clearPlaceholder(QWidget *box)
{
    setBoxText(box, textOnFocusIn(boxText(box), placeholderOf(box)));
}

void ExitScreen::restorePlaceholder(QWidget *box)
{
    setBoxText(box, textOnFocusOut(boxText(box), placeholderOf(box)));
}

// Only a typed blank is caught; a pasted one gets through, as it always has.
bool ExitScreen::refuseTypedBlank(QWidget *box, const QKeyEvent *event)
{
    // Comparing the key's text, not its key code, also catches Shift+Space, which yields the same
    // blank.
    if (event->text() != QStringLiteral(" "))
        return false;
    showMessage(this, emailSpaceMessage(), QMessageBox::Critical);
    // The user was typing here: the keyboard comes back to this window, not just the box.
    activateWindow();
    box->setFocus();
    return true;
}

void ExitScreen::closeEvent(QCloseEvent *event)
{
    // Accepting first lets the window close even when closeAllAndExit is what runs next; the
    // shutdown check keeps that call from running twice.
    event->accept();
    // While the program ends, closeAllAndExit is what closes this window.
    if (!isShuttingDown())
        closeAllAndExit();
}

void closeToExitScreen(QCloseEvent *event)
{
    // Meant for another window's close event: that window closes and the exit screen appears in
    // its place, unless the program is already ending.
    if (!isShuttingDown())
        showExitScreen();
    event->accept();
}

void showExitScreen()
{
    // One exit screen at a time: a second call shows the existing window again instead of building
    // another.
    static QPointer<ExitScreen> exitScreen;
    if (!exitScreen)
        exitScreen = new ExitScreen;
    exitScreen->show();
}

} // namespace tarnholt
