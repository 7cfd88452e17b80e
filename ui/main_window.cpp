#include "ui/main_window.h"

#include "engine/engine.h"
#include "shell/random.h"
#include "site/page_opener.h"
#include "tarnholt_version.h"
#include "text/text.h"
#include "ui/exit_screen.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"
#include "ui/program_style.h"
#include "ui/result_window.h"
#include "ui/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace tarnholt {

namespace {

constexpr int kYearRowsShown = 20;

// clang-format off
constexpr const char *kMonthNames[] = {
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "January"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "February"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "March"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "April"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "May"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "June"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "July"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "August"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "September"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "October"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "November"),
    QT_TRANSLATE_NOOP("tarnholt::MainWindow", "December")};
// clang-format on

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
}

QLineEdit *placeNameBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = place<QLineEdit>(parent, name, geometry);
    paintEntryColours(box);
    // Names have no length limit; a line edit would cut a long pasted one short silently.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

// Its pop-up opens with the chosen entry in the middle, its neighbours on both sides in view.
class DateList : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QComboBox::showPopup();
        view()->scrollTo(view()->currentIndex(), QAbstractItemView::PositionAtCenter);
    }
};

QComboBox *placeList(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *list = place<DateList>(parent, name, geometry);
    list->setEditable(false);
    paintEntryColours(list);
    // The open list takes these colours too: its chosen row stands out against the purple.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Highlight, kCyan);
    palette.setColor(QPalette::HighlightedText, kPurple);
    list->setPalette(palette);
    return list;
}

// Keys that move the caret or the focus are not typed characters.
bool isTypedCharacter(const QKeyEvent *event)
{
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
    const int key = event->key();
    if (event->modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 1));
    return event->text();
}

// What typed text leaves in a name box once each of its characters passed the key filter.
struct FilteredTyping {
    QString letIn;
    int complaints = 0;   // one per swallowed character
    bool changed = false; // the box must not take the text as typed
};

FilteredTyping filterTyping(const QString &typed)
{
    FilteredTyping filtered;
    for (const QChar character : typed) {
        const KeyFilterResult result = filterNameKey(character.unicode());
        filtered.complaints += result.complain ? 1 : 0;
        filtered.changed = filtered.changed || result.code != character.unicode();
        const QChar letThrough(result.code);
        if (letThrough.isLetter() || letThrough == u' ')
            filtered.letIn += letThrough;
    }
    return filtered;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    // Its size is fixed: no maximise button, whatever draws the frame.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(kWindowCaption));
    setFont(verdanaFont(8.25));
    buildMenuBar(this, MenuBarKind::Main, [this] { requestSign(); });
    placeControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    fillDateLists();
    centreOnFirstShow(this);
    useProgramStyle(this);
}

MainWindow::~MainWindow()
{
    // The result window has no owner; it goes when the main window goes.
    delete m_resultWindow;
}

void MainWindow::placeControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(6210, 4335));
    setBackground(client, kPurple);
    setCentralWidget(client);

    placePageLink(client, "Label61", twipsRect(20, 0, 6180, 585), bannerCaption(),
                  {.font = verdanaFont(8.25, Weight::Bold, Underline::Yes),
                   .text = Qt::black,
                   .background = kLightCyan,
                   .alignment = Qt::AlignCenter},
                  PublisherPage::HomePage);

    placeParagraph(client, "Label5", twipsRect(120, 720, 6015, 615),
                   tr("Know your Celtic Animal Birth Sign Personality now.  Tarnholt gives you "
                      "the result based on your date if birth. Get started now!"),
                   kGreen, verdanaFont(8.25, Weight::Bold));

    const QFont frameFont = verdanaFont(8.25, Weight::Bold);
    QGroupBox *detailsFrame =
        placeFrame(client, "Frame1", twipsRect(20, 1440, 6180, 2055),
                   tr("Please Fill In The Below Details:"), kPurple, Qt::white, frameFont);
    QGroupBox *nameFrame =
        placeFrame(detailsFrame, "Frame4", twipsRect(120, 240, 5895, 1400),
                   tr("Your Name && Date Of Birth"), kPurple, Qt::white, frameFont);
    // Everything in the name frame is in the regular font, and takes it from one transparent
    // holder as it is made: a date list whose font is changed afterwards builds its pop-up
    // list there and then, and a name box lays out its text again.
    auto *nameEntries = new QWidget(nameFrame);
    nameEntries->setGeometry(QRect(QPoint(0, 0), nameFrame->size()));
    nameEntries->setFont(verdanaFont(8.25));

    // Our frame captions are taller than the layout allowed for; the contents of the name
    // frame move down by the difference so that its caption stays readable.
    const auto inNameFrame = [](int left, int top, int width, int height) {
        constexpr int kCaptionClearance = 90;
        return twipsRect(left, top + kCaptionClearance, width, height);
    };
    const QFont captionFont = verdanaFont(8.25);
    QLabel *firstCaption = placeLabel(nameEntries, "Label2", inNameFrame(120, 120, 1065, 195),
                                      tr("First Name:-"), kLightYellow, captionFont);
    QLabel *middleCaption = placeLabel(nameEntries, "Label1", inNameFrame(2055, 120, 1245, 195),
                                       tr("Middle Name:-"), kLightYellow, captionFont);
    QLabel *lastCaption = placeLabel(nameEntries, "Label3", inNameFrame(3990, 120, 1050, 195),
                                     tr("Last Name:-"), kLightYellow, captionFont);
    m_firstNameEdit = placeNameBox(nameEntries, "txtFName", inNameFrame(120, 360, 1815, 285));
    m_middleNameEdit = placeNameBox(nameEntries, "txtMName", inNameFrame(2040, 360, 1815, 285));
    m_lastNameEdit = placeNameBox(nameEntries, "txtlName", inNameFrame(3990, 360, 1815, 285));
    firstCaption->setBuddy(m_firstNameEdit);
    middleCaption->setBuddy(m_middleNameEdit);
    lastCaption->setBuddy(m_lastNameEdit);

    QLabel *dateCaption = placeLabel(nameEntries, "Label4", inNameFrame(120, 870, 1335, 195),
                                     tr("Date Of Birth:- "), kLightYellow, captionFont);
    m_dayList = placeList(nameEntries, "cmbDate", inNameFrame(1560, 840, 735, 315));
    m_monthList = placeList(nameEntries, "cmbMonth", inNameFrame(2400, 840, 1335, 315));
    m_yearList = placeList(nameEntries, "cmbYear", inNameFrame(3840, 840, 855, 315));
    dateCaption->setBuddy(m_dayList);
    // On Linux a screen reader names a list after its label, not its accessible name; the
    // month and the year have no caption on screen, so they get labels that are never shown.
    for (auto [list, caption] :
         {std::pair{m_monthList, tr("Month Of Birth")}, {m_yearList, tr("Year Of Birth")}}) {
        auto *label = new QLabel(caption, nameEntries);
        label->setBuddy(list);
        label->hide();
    }
    m_dayList->setAccessibleName(tr("Day of birth"));
    m_monthList->setAccessibleName(tr("Month of birth"));
    m_yearList->setAccessibleName(tr("Year of birth"));
    m_firstNameEdit->setAccessibleName(tr("First Name"));
    m_middleNameEdit->setAccessibleName(tr("Middle Name"));
    m_lastNameEdit->setAccessibleName(tr("Last Name"));

    m_signButton =
        placeButton(detailsFrame, "Command1", twipsRect(1178, 1560, 3855, 375),
                    tr("Get My Celtic &Animal Birth Sign"), verdanaFont(8.25, Weight::Bold));
    connect(m_signButton, &QPushButton::clicked, this, &MainWindow::requestSign);

    auto *promoFrame = place<QFrame>(client, "Frame5", twipsRect(20, 3480, 6180, 855));
    setBackground(promoFrame, kLightCyan);

    // Both promotional labels share one rectangle; which one lies in front is thrown for.
    const LinkLook promoLook{.font = verdanaFont(8.25, Weight::Bold, Underline::Yes),
                             .text = kCyan,
                             .background = kPurple,
                             .alignment = Qt::AlignCenter};
    const QRect promoPlace = twipsRect(113, 165, 5985, 615);
    m_coBrandLink = placePageLink(promoFrame, "lblCobrand", promoPlace, coBrandCaption(), promoLook,
                                  PublisherPage::CoBrand);
    m_fullBrandLink = placePageLink(promoFrame, "lblFullBrand", promoPlace, fullBrandCaption(),
                                    promoLook, PublisherPage::FullyBranded);

    for (QLineEdit *box : {m_firstNameEdit, m_middleNameEdit, m_lastNameEdit})
        box->installEventFilter(this);

    // The button comes before the date lists.
    setTabOrder(m_firstNameEdit, m_middleNameEdit);
    setTabOrder(m_middleNameEdit, m_lastNameEdit);
    setTabOrder(m_lastNameEdit, m_signButton);
    setTabOrder(m_signButton, m_dayList);
    setTabOrder(m_dayList, m_monthList);
    setTabOrder(m_monthList, m_yearList);
    m_firstNameEdit->setFocus();
}

void MainWindow::fillDateLists()
{
    // Each list is filled in one go: the list model takes the items in one insertion.
    const auto numbers = [](int first, int last) {
        QStringList texts;
        texts.reserve(last - first + 1);
        for (int number = first; number <= last; ++number)
            texts.append(QString::number(number));
        return texts;
    };
    m_dayList->addItems(numbers(1, 31));
    QStringList months;
    for (const char *month : kMonthNames)
        months.append(tr(month));
    m_monthList->addItems(months);
    m_yearList->addItems(numbers(kFirstYear, kLastYear));
    // Days and months open whole; of the two hundred years, a part around the chosen one.
    m_dayList->setMaxVisibleItems(m_dayList->count());
    m_monthList->setMaxVisibleItems(m_monthList->count());
    m_yearList->setMaxVisibleItems(kYearRowsShown);
    m_dayList->setCurrentIndex(0);
    m_monthList->setCurrentIndex(0);
    m_yearList->setCurrentIndex(0);
}

BirthDetails MainWindow::birthDetails() const
{
    BirthDetails details;
    details.firstName = m_firstNameEdit->text().toStdString();
    details.middleName = m_middleNameEdit->text().toStdString();
    details.lastName = m_lastNameEdit->text().toStdString();
    details.day = m_dayList->currentIndex() + 1;
    details.month = m_monthList->currentIndex() + 1;
    details.year = m_yearList->currentText().toInt();
    return details;
}

void MainWindow::requestSign()
{
    const BirthDetails details = birthDetails();
    const ValidationOutcome outcome = validateBirthDetails(details);
    if (outcome != ValidationOutcome::Valid) {
        const ValidationMessage message = messageFor(outcome);
        showMessage(this, translated(kMessagesContext, message.text),
                    message.icon == MessageIcon::Information ? QMessageBox::Information
                                                             : QMessageBox::NoIcon);
        if (message.focus == FocusAfterMessage::FirstName)
            m_firstNameEdit->setFocus();
        else if (message.focus == FocusAfterMessage::LastName)
            m_lastNameEdit->setFocus();
        return;
    }

    const std::optional<SignId> sign = determineSign(details.day, details.month);
    if (!m_resultWindow)
        m_resultWindow = new ResultWindow(this, m_signPictures);
    if (sign)
        m_resultWindow->presentSign(*sign);
    // Shown before this window hides, so that the focus stays with the program.
    m_resultWindow->show();
    hide();
}

void MainWindow::pickFrontPromoLabel(const std::function<int()> &throwDie)
{
    if (throwDie() % 2 == 1)
        m_coBrandLink->raise();
    else
        m_fullBrandLink->raise();
}

void MainWindow::pickFrontPromoLabel()
{
    pickFrontPromoLabel([] { return programRandom().bounded(1, 7); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::InputMethod) {
        for (QLineEdit *box : {m_firstNameEdit, m_middleNameEdit, m_lastNameEdit}) {
            if (watched != box)
                continue;
            if (type == QEvent::KeyPress)
                return filterKeyPress(box, static_cast<QKeyEvent *>(event));
            return filterInputMethod(box, static_cast<QInputMethodEvent *>(event));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Every typed character of a name box passes the key filter; the box ends up exactly as if
// the filtered character (or nothing) had been typed.
bool MainWindow::filterKeyPress(QLineEdit *box, QKeyEvent *event)
{
    if (!isTypedCharacter(event))
        return false;
    // A key held with Alt is meant for a menu or a button; when none takes it, it is still
    // no character of a name.
    if (event->modifiers().testFlag(Qt::AltModifier))
        return true;

    const FilteredTyping filtered = filterTyping(typedText(event));
    complainOfSwallowed(filtered.complaints);
    if (!filtered.changed)
        return false; // the box takes the key as typed: capitals, blank, backspace, Enter

    if (!filtered.letIn.isEmpty())
        box->insert(filtered.letIn);
    return true;
}

// Dead keys, compose sequences and input methods type by committing text, not by key
// presses; what they commit passes the same filter. The preedit (text still being
// composed) is shown as it is, since it is not in the box yet.
bool MainWindow::filterInputMethod(QLineEdit *box, QInputMethodEvent *event)
{
    const FilteredTyping filtered = filterTyping(event->commitString());
    if (!filtered.changed)
        return false;

    QInputMethodEvent letIn(event->preeditString(), event->attributes());
    letIn.setCommitString(filtered.letIn, event->replacementStart(), event->replacementLength());
    // What the filter let through passes it unchanged, so this comes back here only once.
    QCoreApplication::sendEvent(box, &letIn);
    complainOfSwallowed(filtered.complaints);
    return true;
}

void MainWindow::complainOfSwallowed(int characters)
{
    for (int i = 0; i < characters; ++i)
        showMessage(this, translated(kMessagesContext, kOnlyAlphabetMessage),
                    QMessageBox::Information);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    closeToExitScreen(event);
}

} // namespace tarnholt
