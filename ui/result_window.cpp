/*
 * Shows one sign's record: a banner link, framed headings with their values, the sign's picture
 * and name, a scrolling box of characteristics, two promotional links sharing one place, and Print
 * and Back buttons. The constructor builds the menu bar and places every control once, empty;
 * presentSign then fills them for a given sign, sizing each one-line value to its text and
 * wrapping any that would run past its panel. shownFields reads back what the widgets hold, and
 * the report window composes its report from that when Print opens it. Back shows the main window
 * before hiding this one, and closing is handed to closeToExitScreen.
 */
#include "ui/result_window.h"

#include "assets/sign_pictures.h"
#include "report/shown_record.h"
#include "site/page_opener.h"
#include "tarnholt_version.h"
#include "text/text.h"
#include "ui/clipboard_rule.h"
#include "ui/exit_screen.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/menu_bar.h"
#include "ui/program_style.h"
#include "ui/report_window.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace tarnholt {

namespace {

// Room kept between a value and the right edge of its panel, as on its left.
constexpr int kValueRightMargin = 120;

// Headings differ from values only by the underline: both are bold 8.25-point Verdana.
QFont headingFont()
{
    return verdanaFont(8.25, Weight::Bold, Underline::Yes);
}
QFont valueFont()
{
    return verdanaFont(8.25, Weight::Bold);
}

// The heading keeps the position it is given but takes the size of its text, so the width and
// height in geometry are only a starting point.
QLabel *placeHeading(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *label = placeLabel(parent, name, geometry, text, kLightYellow, headingFont());
    label->adjustSize();
    return label;
}

// Placed empty, since presentSign sets the text; only the keywords and compatibility rows wrap,
// and their places are two and four lines tall.
QLabel *placeValue(QWidget *parent, const char *name, const QRect &geometry, bool wraps)
{
    QLabel *label = placeLabel(parent, name, geometry, QString(), kLightYellow, valueFont());
    label->setWordWrap(wraps);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A value that sizes itself to its text may run past its panel's edge; it then keeps the
// panel's width and breaks onto the line below, where the panel has room to spare.
void wrapWithinPanel(QLabel *label)
{
    // The limit is the panel's contents edge less the same 120-twip margin the values keep on
    // their left.
    const QWidget *panel = label->parentWidget();
    const int right = panel->contentsRect().right() - twipsToPixels(kValueRightMargin);
    // A value that fits keeps the one-line size that adjustSize gave it.
    if (label->geometry().right() <= right)
        return;
    // Wrapping is switched on first, so that the height asked for at the narrower width counts the
    // line breaks.
    label->setWordWrap(true);
    // The width makes the label end exactly on the limit: with the limit at 400 and the label at x
    // 184, the width is 400 - 184 + 1 = 217, and right() is 184 + 217 - 1 = 400.
    const int width = right - label->x() + 1;
    label->resize(width, label->heightForWidth(width));
}

} // namespace

// A top-level window with no parent, fixed in size, which hides rather than closes when the user
// goes back.
ResultWindow::ResultWindow(QWidget *mainWindow, const SignPictureList &pictures)
    : QMainWindow(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint),
      m_mainWindow(mainWindow), m_pictures(pictures)
{
    setObjectName(QStringLiteral("frmDisplay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(kWindowCaption));
    setFont(verdanaFont(8.25));
    // The menu bar's way back runs the same goBack as the Back button.
    buildMenuBar(this, MenuBarKind::Result, [this] { goBack(); });
    placeControls();
    // With the client widget fixed in size, the window takes that size plus the menu bar's and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The box takes the keyboard when the window first comes up.
    centreOnFirstShow(this, [this] { m_characteristicsView->setFocus(); });
    // Last, once every widget exists, so that all of them are drawn in the program's style.
    useProgramStyle(this);
}

void ResultWindow::placeControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(8355, 6990));
    setBackground(client, kPurple);
    setCentralWidget(client);

    // The banner hangs 80 twips past the client's left edge and 100 past its right, so its centred
    // text sits 10 twips right of the client's centre.
    placePageLink(client, "Label61", twipsRect(-80, 0, 8535, 465), bannerCaption(),
                  {.font = verdanaFont(9, Weight::Bold, Underline::Yes),
                   .text = kCyan,
                   .background = kPurple,
                   .alignment = Qt::AlignCenter},
                  PublisherPage::HomePage);

    // The record and keyword frames sit inside the result frame, and each place below is relative
    // to the frame that holds it.
    QGroupBox *resultFrame =
        placeFrame(client, "Frame1", twipsRect(0, 480, 8355, 6495), tr("Tarnholt Result"), kPurple,
                   kGreen, verdanaFont(9, Weight::Bold));
    QGroupBox *recordFrame = placeFrame(resultFrame, "Frame2", twipsRect(60, 240, 6195, 2295),
                                        QString(), kPurple, kLightYellow, valueFont());
    QGroupBox *keywordsFrame = placeFrame(resultFrame, "Frame3", twipsRect(60, 2520, 8175, 1695),
                                          QString(), kPurple, kLightYellow, valueFont());

    m_pictureLabel =
        place<QLabel>(resultFrame, "picCelticAnimal", twipsRect(6345, 600, 1890, 1935));
    m_pictureLabel->setFrameShape(QFrame::Box);
    m_pictureLabel->setLineWidth(1);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    setTextColour(m_pictureLabel, Qt::black);

    // The sign's name sits above its picture, in the result frame rather than the record frame.
    m_signNameLabel = placeLabel(resultFrame, "lblName", twipsRect(6555, 165, 1425, 270), QString(),
                                 kGreen, verdanaFont(12, Weight::Bold));
    m_signNameLabel->setAlignment(Qt::AlignCenter);

    // Each heading of the record with the value beside it, in the order they are placed; the
    // headings' texts come from headedFields, in the same order.
    const std::array<ShownField, kShownFieldCount> headings = headedFields(ReportFields{});
    const struct {
        QGroupBox *frame;
        const char *headingName;
        QRect headingPlace;
        const char *valueName;
        QRect valuePlace;
        bool wraps;
        QLabel **value;
    } recordRows[] = {
        // clang-format off
        {recordFrame, "Label1", twipsRect(240, 240, 2280, 195),
         "lblCelticBirthAnimalSign", twipsRect(2760, 240, 2340, 195), false, &m_signValue},
        {recordFrame, "Label2", twipsRect(240, 600, 1215, 195),
         "lblGaelicName", twipsRect(2760, 600, 1395, 195), false, &m_gaelicNameValue},
        {recordFrame, "Label3", twipsRect(240, 960, 1065, 195),
         "lblBirthstone", twipsRect(2760, 960, 1245, 195), false, &m_birthstoneValue},
        {recordFrame, "Label4", twipsRect(240, 1320, 1695, 195),
         "lblRulingPlanet", twipsRect(2760, 1320, 1455, 195), false, &m_rulingPlanetValue},
        {recordFrame, "Label7", twipsRect(240, 1680, 1650, 195),
         "lblMagickalAbilties", twipsRect(2760, 1680, 1830, 195), false, &m_magickalAbilityValue},
        {keywordsFrame, "Label5", twipsRect(120, 240, 945, 195),
         "lblKeywords", twipsRect(2760, 240, 5265, 435), true, &m_keywordsValue},
        {keywordsFrame, "Label6", twipsRect(120, 720, 1290, 195),
         "lblCompatibility", twipsRect(2760, 720, 5250, 795), true, &m_compatibilityValue},
        // clang-format on
    };
    // Seven rows for the fields, with the last field, the characteristics, going into the text box
    // below.
    static_assert(std::size(recordRows) == kShownFieldCount - 1, "all but the characteristics");
    // Row i takes heading i, so the rows must keep the order of headedFields and shownFields:
    // sign, Gaelic name, birthstone, ruling planet, magickal ability, keywords, compatibility.
    for (std::size_t i = 0; i < std::size(recordRows); ++i) {
        const auto &row = recordRows[i];
        placeHeading(row.frame, row.headingName, row.headingPlace, headings[i].heading);
        *row.value = placeValue(row.frame, row.valueName, row.valuePlace, row.wraps);
    }

    placeHeading(resultFrame, "Label13", twipsRect(120, 4200, 1680, 195),
                 headings[kShownFieldCount - 1].heading);

    // Read-only yet selectable and focusable, so that the keyboard can select and scroll the
    // characteristics.
    m_characteristicsView = place<NoHistoryPlainTextEdit>(resultFrame, "txtCharacterstic",
                                                          twipsRect(60, 4440, 8175, 1335));
    m_characteristicsView->setReadOnly(true);
    m_characteristicsView->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                   Qt::TextSelectableByKeyboard);
    m_characteristicsView->setFocusPolicy(Qt::StrongFocus);
    m_characteristicsView->setFrameShape(QFrame::NoFrame);
    // As with the report view, a scroll bar that is there from the start keeps the text's width
    // the same whatever its length.
    m_characteristicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_characteristicsView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_characteristicsView->setFont(verdanaFont(8.25));
    m_characteristicsView->setAccessibleName(tr("Characteristics"));
    {
        QPalette palette = m_characteristicsView->palette();
        palette.setColor(QPalette::Base, kLightCyan);
        palette.setColor(QPalette::Text, Qt::black);
        m_characteristicsView->setPalette(palette);
    }
    // The scroll bar would otherwise take the frame's caption colour for its arrows.
    {
        QScrollBar *scrollBar = m_characteristicsView->verticalScrollBar();
        QPalette palette = scrollBar->palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, kLightCyan);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, Qt::black);
        scrollBar->setPalette(palette);
    }
    emptyClipboardOnUse(m_characteristicsView);

    // Both promotional labels share one rectangle; the co-brand label lies in front.
    const LinkLook promoLook{.font = verdanaFont(8.25, Weight::Bold, Underline::Yes),
                             .text = kCyan,
                             .background = kPurple,
                             .alignment = Qt::AlignLeft | Qt::AlignTop};
    const QRect promoPlace = twipsRect(120, 5805, 5745, 615);
    placePageLink(resultFrame, "lblFullBrand", promoPlace, fullBrandCaption(), promoLook,
                  PublisherPage::FullyBranded);
    placePageLink(resultFrame, "lblCobrand", promoPlace, coBrandCaption(), promoLook,
                  PublisherPage::CoBrand)
        ->raise();

    const QFont buttonFont = verdanaFont(8.25, Weight::Bold);
    m_printButton = placeButton(resultFrame, "cmdPrint", twipsRect(6000, 5880, 1095, 375),
                                tr("&Print"), buttonFont);
    m_backButton = placeButton(resultFrame, "cmdBack", twipsRect(7170, 5880, 1095, 375),
                               tr("&Back"), buttonFont);
    connect(m_printButton, &QPushButton::clicked, this, &ResultWindow::openReport);
    connect(m_backButton, &QPushButton::clicked, this, &ResultWindow::goBack);

    // The keyboard goes from the box to Back and then to Print, although Print stands to the left
    // of Back.
    setTabOrder(m_characteristicsView, m_backButton);
    setTabOrder(m_backButton, m_printButton);
    m_characteristicsView->setFocus();
}

void ResultWindow::presentSign(SignId sign)
{
    const ReportFields record = shownRecord(sign);
    m_signNameLabel->setText(record.signName);
    // The picture is asked for at the label's device pixel ratio so that it is drawn sharp on
    // high-density screens.
    m_pictureLabel->setPixmap(
        m_pictures.picture(signNumber(sign), m_pictureLabel->devicePixelRatioF()));
    m_pictureLabel->setAccessibleName(record.signName);

    // Wrapping is switched off each time, so that a value wrapped for an earlier sign is measured
    // again as one line before wrapWithinPanel decides.
    const auto setOneLine = [](QLabel *label, const QString &text) {
        label->setText(text);
        label->setWordWrap(false);
        label->adjustSize();
        wrapWithinPanel(label);
    };
    setOneLine(m_signValue, record.signName);
    setOneLine(m_gaelicNameValue, record.gaelicName);
    setOneLine(m_birthstoneValue, record.birthstone);
    setOneLine(m_rulingPlanetValue, record.rulingPlanet);
    // Keywords and compatibility keep their placed size and wrap within it.
    m_keywordsValue->setText(record.keywords);
    m_compatibilityValue->setText(record.compatibility);
    setOneLine(m_magickalAbilityValue, record.magickalAbility);
    m_characteristicsView->setPlainText(record.characteristics);
}

// Read from the widgets themselves, so the report holds exactly what the window shows, in the
// order of ReportFields.
ReportFields ResultWindow::shownFields() const
{
    return {m_signValue->text(),
            m_gaelicNameValue->text(),
            m_birthstoneValue->text(),
            m_rulingPlanetValue->text(),
            m_magickalAbilityValue->text(),
            m_keywordsValue->text(),
            m_compatibilityValue->text(),
            m_characteristicsView->toPlainText()};
}

void ResultWindow::goBack()
{
    // The main window comes first: with no window of the program between the two, the desktop
    // would give the focus to another program, and Wayland need not give it back.
    if (m_mainWindow)
        m_mainWindow->show();
    // Hidden, not closed, so the window and its sign stay for the next time it is shown.
    hide();
}

// showReport is modal over this window and returns only once the report has closed.
void ResultWindow::openReport()
{
    showReport(this);
}

// Closing the window with its close button is left to closeToExitScreen rather than going back.
void ResultWindow::closeEvent(QCloseEvent *event)
{
    closeToExitScreen(event);
}

} // namespace tarnholt
