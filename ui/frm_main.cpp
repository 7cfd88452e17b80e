/*
 * Builds the main window, where the user types three names and picks a birth day, month and year,
 * and runs the lookup that opens the result window. placeControls lays out every control at twips
 * rectangles, Form_Load then fills the three lists, and Command1_Click reads them into
 * BirthDetails and validates them. On failure it shows a message and moves the focus; otherwise it
 * asks the engine for the sign, fills the result window created on first use, shows it and hides
 * this one. An event filter sends each key typed into a name box through the engine's name-key
 * filter.
 */
#include "ui/frm_main.h"

#include "engine/engine.h"
#include "shell/message_box.h"
#include "shell/page_opener.h"
#include "shell/random.h"
#include "shell/text.h"
#include "tarnholt_version.h"
#include "ui/frm_display.h"
#include "ui/link_label.h"
#include "ui/link_texts.h"
#include "ui/look.h"
#include "ui/menu_bar.h"
#include "ui/twips.h"
#include "ui/window_closing.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace tarnholt {

namespace {

// The order matters: ReadBirthDetails turns the selected index into the month number, so index 0
// must be January.
const QStringList kMonthNames = {
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
    QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

// Base colours a line edit's field, while Button and Window cover the parts a combo box may paint
// depending on style, so both kinds of entry look alike.
void paintEntryColours(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kPurple);
    palette.setColor(QPalette::Button, kPurple);
    palette.setColor(QPalette::Window, kPurple);
    palette.setColor(QPalette::Text, kCyan);
    palette.setColor(QPalette::ButtonText, kCyan);
    palette.setColor(QPalette::WindowText, kCyan);
    box->setPalette(palette);
    box->setFont(verdanaFont(8.25));
}

QLineEdit *placeNameBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = place<QLineEdit>(parent, name, geometry);
    paintEntryColours(box);
    // Names have no length limit; a line edit would cut a long pasted one short silently.
    box->setMaxLength(std::numeric_limits<int>::max());
    // QLineEdit's default maximum is 32767 characters, which is what the raised limit above
    // removes.
    return box;
}

QComboBox *placeList(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *list = place<QComboBox>(parent, name, geometry);
    // Not editable, so each list only ever holds the values Form_Load put in it.
    list->setEditable(false);
    paintEntryColours(list);
    return list;
}

// Keys that move the caret or the focus are not typed characters.
bool isTypedCharacter(const QKeyEvent *event)
{
    // Tab and Backtab move the focus and Delete edits, but they may carry text such as a tab
    // character, so they are ruled out by key first; keys with no text, such as arrows or Home,
    // fall to the default and count as not typed.
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !event->text().isEmpty();
    }
}

// Control shortcuts arrive as control characters on some platforms and as the plain letter
// with the Control modifier on others; either way the box has been typed Ctrl+letter.
QString typedText(const QKeyEvent *event)
{
    // Qt::Key_A to Qt::Key_Z are consecutive, so Ctrl+A maps to character 1 and Ctrl+C to 0x43 -
    // 0x41 + 1 = 3, the same control codes other platforms deliver as text.
    const int key = event->key();
    if (event->modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 1));
    return event->text();
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // The main window deletes itself on close, and through the destructor it also deletes the
    // result window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(kWindowCaption));
    setWindowIcon(programIcon());
    setFont(verdanaFont(8.25));
    // The menu's command runs the same lookup as the button.
    buildMenuBar(this, MenuBarKind::Main, [this] { Command1_Click(); });
    placeControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Form_Load must run after placeControls, because it fills the lists that placeControls
    // creates.
    Form_Load();
}

frmMain::~frmMain()
{
    // The result window has no owner; it goes when the main window goes.
    delete m_display;
}

void frmMain::placeControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(6210, 4335));
    setBackground(client, kPurple);
    setCentralWidget(client);

    auto *banner = place<LinkLabel>(client, "Label61", twipsRect(20, 0, 6180, 585));
    banner->setText(kBannerCaption);
    banner->setFont(verdanaFont(8.25, Weight::Bold, Underline::Yes));
    banner->setColours(Qt::black, kLightCyan);
    banner->setAlignment(Qt::AlignCenter);
    connect(banner, &LinkLabel::clicked, this, [] { openPublisherPage(PublisherPage::HomePage); });

    QLabel *invitation = placeLabel(
        client, "Label5", twipsRect(120, 720, 6015, 615),
        QStringLiteral("Know your Celtic Animal Birth Sign Personality now.  Tarnholt gives you "
                       "the result based on your date if birth. Get started now!"),
        kGreen, verdanaFont(8.25, Weight::Bold));
    invitation->setWordWrap(true);
    invitation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QFont frameFont = verdanaFont(8.25, Weight::Bold);
    QGroupBox *frame1 = placeFrame(client, "Frame1", twipsRect(20, 1440, 6180, 2055),
                                   QStringLiteral("Please Fill In The Below Details:"), kPurple,
                                   Qt::white, frameFont);
    QGroupBox *frame4 =
        placeFrame(frame1, "Frame4", twipsRect(120, 240, 5895, 1400),
                   QStringLiteral("Your Name && Date Of Birth"), kPurple, Qt::white, frameFont);

    // Our frame captions are taller than the layout allowed for; the contents of the name
    // frame move down by the difference so that its caption stays readable.
    const auto inFrame4 = [](int left, int top, int width, int height) {
        // With 90 twips added, a caption placed at top 120 lands at 210 and a box at 360 lands at
        // 450; left, width and height stay as given.
        constexpr int kCaptionClearance = 90;
        return twipsRect(left, top + kCaptionClearance, width, height);
    };
    const QFont captionFont = verdanaFont(8.25);
    QLabel *firstCaption = placeLabel(frame4, "Label2", inFrame4(120, 120, 1065, 195),
                                      QStringLiteral("First Name:-"), kLightYellow, captionFont);
    QLabel *middleCaption = placeLabel(frame4, "Label1", inFrame4(2055, 120, 1245, 195),
                                       QStringLiteral("Middle Name:-"), kLightYellow, captionFont);
    QLabel *lastCaption = placeLabel(frame4, "Label3", inFrame4(3990, 120, 1050, 195),
                                     QStringLiteral("Last Name:-"), kLightYellow, captionFont);
    txtFName = placeNameBox(frame4, "txtFName", inFrame4(120, 360, 1815, 285));
    txtMName = placeNameBox(frame4, "txtMName", inFrame4(2040, 360, 1815, 285));
    txtlName = placeNameBox(frame4, "txtlName", inFrame4(3990, 360, 1815, 285));
    firstCaption->setBuddy(txtFName);
    middleCaption->setBuddy(txtMName);
    lastCaption->setBuddy(txtlName);

    QLabel *dateCaption = placeLabel(frame4, "Label4", inFrame4(120, 870, 1335, 195),
                                     QStringLiteral("Date Of Birth:- "), kLightYellow, captionFont);
    cmbDate = placeList(frame4, "cmbDate", inFrame4(1560, 840, 735, 315));
    cmbMonth = placeList(frame4, "cmbMonth", inFrame4(2400, 840, 1335, 315));
    cmbYear = placeList(frame4, "cmbYear", inFrame4(3840, 840, 855, 315));
    dateCaption->setBuddy(cmbDate);
    // On Linux a screen reader names a list after its label, not its accessible name; the
    // month and the year have no caption on screen, so they get labels that are never shown.
    for (auto [list, caption] :
         {std::pair{cmbMonth, "Month Of Birth"}, {cmbYear, "Year Of Birth"}}) {
        auto *label = new QLabel(QString::fromLatin1(caption), frame4);
        label->setBuddy(list);
        label->hide();
    }
    cmbDate->setAccessibleName(QStringLiteral("Day of birth"));
    cmbMonth->setAccessibleName(QStringLiteral("Month of birth"));
    cmbYear->setAccessibleName(QStringLiteral("Year of birth"));
    txtFName->setAccessibleName(QStringLiteral("First Name"));
    txtMName->setAccessibleName(QStringLiteral("Middle Name"));
    txtlName->setAccessibleName(QStringLiteral("Last Name"));

    Command1 = placeButton(frame1, "Command1", twipsRect(1178, 1560, 3855, 375),
                           QStringLiteral("Get My Celtic &Animal Birth Sign"),
                           verdanaFont(8.25, Weight::Bold));
    connect(Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);

    auto *frame5 = place<QFrame>(client, "Frame5", twipsRect(20, 3480, 6180, 855));
    setBackground(frame5, kLightCyan);

    // Both promotional links share one rectangle of frame5; until PickFrontPromoLabel raises one,
    // the full-brand link, created later, lies on top.
    const auto placePromo = [frame5](const char *name, const QString &caption, PublisherPage page) {
        auto *link = place<LinkLabel>(frame5, name, twipsRect(113, 165, 5985, 615));
        link->setText(caption);
        link->setFont(verdanaFont(8.25, Weight::Bold, Underline::Yes));
        link->setColours(kCyan, kPurple);
        link->setAlignment(Qt::AlignCenter);
        connect(link, &LinkLabel::clicked, link, [page] { openPublisherPage(page); });
        return link;
    };
    lblCobrand = placePromo("lblCobrand", kCoBrandCaption, PublisherPage::CoBrand);
    lblFullBrand = placePromo("lblFullBrand", kFullBrandCaption, PublisherPage::FullyBranded);

    // Only the name boxes are filtered; the lists and the button get their keys untouched.
    for (QLineEdit *box : {txtFName, txtMName, txtlName})
        box->installEventFilter(this);

    // The button comes before the date lists.
    setTabOrder(txtFName, txtMName);
    setTabOrder(txtMName, txtlName);
    setTabOrder(txtlName, Command1);
    setTabOrder(Command1, cmbDate);
    setTabOrder(cmbDate, cmbMonth);
    setTabOrder(cmbMonth, cmbYear);
    txtFName->setFocus();
}

void frmMain::Form_Load()
{
    // Each list's first entry is day 1, January and kFirstYear, which ReadBirthDetails relies on
    // when it adds 1 to the day and month indexes.
    for (int day = 1; day <= 31; ++day)
        cmbDate->addItem(QString::number(day));
    cmbMonth->addItems(kMonthNames);
    for (int year = kFirstYear; year <= kLastYear; ++year)
        cmbYear->addItem(QString::number(year));
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    cmbYear->setCurrentIndex(0);
}

BirthDetails frmMain::ReadBirthDetails() const
{
    BirthDetails details;
    details.firstName = txtFName->text().toStdString();
    details.middleName = txtMName->text().toStdString();
    details.lastName = txtlName->text().toStdString();
    // Indexes count from 0: day index 0 is day 1 and month index 11 is December, 12; the year is
    // read from its text, since its list starts at kFirstYear.
    details.day = cmbDate->currentIndex() + 1;
    details.month = cmbMonth->currentIndex() + 1;
    details.year = cmbYear->currentText().toInt();
    return details;
}

void frmMain::Command1_Click()
{
    const BirthDetails details = ReadBirthDetails();
    const ValidationOutcome outcome = validateBirthDetails(details);
    // For any invalid outcome the text, icon and focus target all come from messageFor; a focus
    // target other than first or last name leaves the focus where it was.
    if (outcome != ValidationOutcome::Valid) {
        const ValidationMessage message = messageFor(outcome);
        showMessage(this, toQString(message.text),
                    message.icon == MessageIcon::Information ? QMessageBox::Information
                                                             : QMessageBox::NoIcon);
        if (message.focus == FocusAfterMessage::FirstName)
            txtFName->setFocus();
        else if (message.focus == FocusAfterMessage::LastName)
            txtlName->setFocus();
        return;
    }

    // The sign depends only on day and month; the names and year are checked above but play no
    // part in the lookup.
    const std::optional<SignId> sign = determineSign(details.day, details.month);
    // The result window is created once and reused; it is given this window for Back and the
    // picture list, which must outlive it.
    if (!m_display)
        m_display = new frmDisplay(this, IMGCelticAnimal);
    // When no sign is found the window is still shown, holding whatever it last presented, which
    // is nothing on first creation.
    if (sign)
        m_display->PresentSign(*sign);
    m_display->show();
    hide();
}

void frmMain::PickFrontPromoLabel(const std::function<int()> &throwDie)
{
    // Odd throws bring the co-brand link to the front and even ones the full-brand link: a throw
    // of 3 raises the co-brand label, 4 the full-brand one. Any int-returning function can serve
    // as the die.
    if (throwDie() % 2 == 1)
        lblCobrand->raise();
    else
        lblFullBrand->raise();
}

void frmMain::PickFrontPromoLabel()
{
    PickFrontPromoLabel([] { return programRandom().bounded(1, 7); });
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the three name boxes are intercepted; true from NameBox_KeyPress
    // swallows the key, false lets the box handle it.
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit *box : {txtFName, txtMName, txtlName}) {
            if (watched == box)
                return NameBox_KeyPress(box, static_cast<QKeyEvent *>(event));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Every typed character of a name box passes the key filter; the box ends up exactly as if
// the filtered character (or nothing) had been typed.
bool frmMain::NameBox_KeyPress(QLineEdit *box, QKeyEvent *event)
{
    if (!isTypedCharacter(event))
        return false;
    // A key held with Alt is meant for a menu or a button; when none takes it, it is still
    // no character of a name.
    if (event->modifiers().testFlag(Qt::AltModifier))
        return true;

    QString letIn;
    bool complain = false;
    bool changed = false;
    // Each character the key produced is filtered; a complaint or change from any one of them
    // counts for the whole key, and only letters and blanks among the filtered results are kept.
    for (const QChar typed : typedText(event)) {
        const KeyFilterResult result = filterNameKey(typed.unicode());
        complain = complain || result.complain;
        changed = changed || result.code != typed.unicode();
        const QChar filtered(result.code);
        if (filtered.isLetter() || filtered == u' ')
            letIn += filtered;
    }
    if (complain)
        showMessage(this, toQString(kOnlyAlphabetMessage), QMessageBox::Information);
    if (!changed)
        return false; // the box takes the key as typed: capitals, blank, backspace, Enter

    // Once the filter changed a character, the box gets only the kept characters and the key is
    // swallowed; a character turned into a non-letter therefore leaves the box as it was.
    if (!letIn.isEmpty())
        box->insert(letIn);
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    closeToExitScreen(event);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centring only on the first show lets this window come back where the user left it when Back
    // brings it up again.
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
}

} // namespace tarnholt
