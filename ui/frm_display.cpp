/*
 * Builds and drives the result window: a fixed-size main window whose frames of labels, read-only
 * characteristics box and two promotional links are placed at twips rectangles and then filled by
 * PresentSign from the engine's record for one sign. ShownFields reads the shown texts back for
 * the report, Back hides the window and shows the main window again, and closing hands over to the
 * exit screen. The window is top-level, deletes itself on close and is centred only the first time
 * it is shown.
 */
#include "ui/frm_display.h"

#include "assets/sign_pictures.h"
#include "engine/catalogue.h"
#include "shell/page_opener.h"
#include "shell/text.h"
#include "tarnholt_version.h"
#include "ui/clipboard_rule.h"
#include "ui/frm_save.h"
#include "ui/link_label.h"
#include "ui/link_texts.h"
#include "ui/look.h"
#include "ui/menu_bar.h"
#include "ui/twips.h"
#include "ui/window_closing.h"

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

QFont headingFont()
{
    return verdanaFont(8.25, Weight::Bold, Underline::Yes);
}
QFont valueFont()
{
    return verdanaFont(8.25, Weight::Bold);
}

// Headings shrink to their text after placement, so the given width matters only until adjustSize
// runs.
QLabel *placeHeading(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *label = placeLabel(parent, name, geometry, text, kLightYellow, headingFont());
    label->adjustSize();
    return label;
}

// Values start empty and are filled by PresentSign; wraps is true only for keywords and
// compatibility, which keep their placed size.
QLabel *placeValue(QWidget *parent, const char *name, const QRect &geometry, bool wraps)
{
    QLabel *label = placeLabel(parent, name, geometry, QString(), kLightYellow, valueFont());
    label->setWordWrap(wraps);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The lambda copies page, and using the link itself as context ties the connection's lifetime to
// the link.
LinkLabel *placePromo(QWidget *parent, const char *name, const QRect &geometry,
                      const QString &caption, PublisherPage page)
{
    auto *link = place<LinkLabel>(parent, name, geometry);
    link->setText(caption);
    link->setFont(verdanaFont(8.25, Weight::Bold, Underline::Yes));
    link->setColours(kCyan, kPurple);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QObject::connect(link, &LinkLabel::clicked, link, [page] { openPublisherPage(page); });
    return link;
}

} // namespace

// A null parent makes this window top-level, not owned by the main window; m_mainWindow is a
// QPointer, so once the main window is deleted Back just hides this one. m_pictures is a
// reference, so the picture list must outlive this window.
frmDisplay::frmDisplay(QWidget *mainWindow, const SignPictureList &pictures)
    : QMainWindow(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint),
      m_mainWindow(mainWindow), m_pictures(pictures)
{
    setObjectName(QStringLiteral("frmDisplay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(kWindowCaption));
    setWindowIcon(programIcon());
    setFont(verdanaFont(8.25));
    // The result menu's back command runs the same handler as the Back button.
    buildMenuBar(this, MenuBarKind::Result, [this] { cmdBack_Click(); });
    placeControls();
    // With a fixed size constraint the window's size follows the fixed-size central widget plus
    // the menu bar, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmDisplay::placeControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(8355, 6990));
    setBackground(client, kPurple);
    setCentralWidget(client);

    // Starting at -80 and 8535 wide against the client's 8355, the banner overhangs the left edge
    // by 80 twips and the right by 100, with its caption centred across the whole width.
    auto *banner = place<LinkLabel>(client, "Label61", twipsRect(-80, 0, 8535, 465));
    banner->setText(kBannerCaption);
    banner->setFont(verdanaFont(9, Weight::Bold, Underline::Yes));
    banner->setColours(kCyan, kPurple);
    banner->setAlignment(Qt::AlignCenter);
    connect(banner, &LinkLabel::clicked, this, [] { openPublisherPage(PublisherPage::HomePage); });

    QGroupBox *frame1 = placeFrame(client, "Frame1", twipsRect(0, 480, 8355, 6495),
                                   QStringLiteral("Tarnholt Result"), kPurple, kGreen,
                                   verdanaFont(9, Weight::Bold));
    QGroupBox *frame2 = placeFrame(frame1, "Frame2", twipsRect(60, 240, 6195, 2295), QString(),
                                   kPurple, kLightYellow, valueFont());
    QGroupBox *frame3 = placeFrame(frame1, "Frame3", twipsRect(60, 2520, 8175, 1695), QString(),
                                   kPurple, kLightYellow, valueFont());

    // A one-pixel boxed frame around the centred picture; PresentSign sets its pixmap.
    picCelticAnimal = place<QLabel>(frame1, "picCelticAnimal", twipsRect(6345, 600, 1890, 1935));
    picCelticAnimal->setFrameShape(QFrame::Box);
    picCelticAnimal->setLineWidth(1);
    picCelticAnimal->setAlignment(Qt::AlignCenter);
    setTextColour(picCelticAnimal, Qt::black);

    lblName = placeLabel(frame1, "lblName", twipsRect(6555, 165, 1425, 270), QString(), kGreen,
                         verdanaFont(12, Weight::Bold));
    lblName->setAlignment(Qt::AlignCenter);

    placeHeading(frame2, "Label1", twipsRect(240, 240, 2280, 195),
                 QStringLiteral("Celtic Birth Animal Sign"));
    lblCelticBirthAnimalSign =
        placeValue(frame2, "lblCelticBirthAnimalSign", twipsRect(2760, 240, 2340, 195), false);
    placeHeading(frame2, "Label2", twipsRect(240, 600, 1215, 195), QStringLiteral("Gaelic Name"));
    lblGaelicName = placeValue(frame2, "lblGaelicName", twipsRect(2760, 600, 1395, 195), false);
    placeHeading(frame2, "Label3", twipsRect(240, 960, 1065, 195), QStringLiteral("Birth stone"));
    lblBirthstone = placeValue(frame2, "lblBirthstone", twipsRect(2760, 960, 1245, 195), false);
    placeHeading(frame2, "Label4", twipsRect(240, 1320, 1695, 195),
                 QStringLiteral("The Ruling Planet"));
    lblRulingPlanet =
        placeValue(frame2, "lblRulingPlanet", twipsRect(2760, 1320, 1455, 195), false);
    placeHeading(frame2, "Label7", twipsRect(240, 1680, 1650, 195),
                 QStringLiteral("Magickal Abilties"));
    lblMagickalAbilties =
        placeValue(frame2, "lblMagickalAbilties", twipsRect(2760, 1680, 1830, 195), false);

    placeHeading(frame3, "Label5", twipsRect(120, 240, 945, 195), QStringLiteral("Keywords"));
    lblKeywords = placeValue(frame3, "lblKeywords", twipsRect(2760, 240, 5265, 435), true);
    placeHeading(frame3, "Label6", twipsRect(120, 720, 1290, 195), QStringLiteral("Compatibility"));
    lblCompatibility =
        placeValue(frame3, "lblCompatibility", twipsRect(2760, 720, 5250, 795), true);

    placeHeading(frame1, "Label13", twipsRect(120, 4200, 1680, 195),
                 QStringLiteral("Characteristics :-"));

    // The box is read-only yet takes focus and selection by mouse and keyboard, so the reader can
    // scroll and copy from it; the scroll bar is always shown, so the wrapping width never changes
    // as text is set.
    txtCharacterstic =
        place<QPlainTextEdit>(frame1, "txtCharacterstic", twipsRect(60, 4440, 8175, 1335));
    txtCharacterstic->setReadOnly(true);
    txtCharacterstic->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
    txtCharacterstic->setFocusPolicy(Qt::StrongFocus);
    txtCharacterstic->setFrameShape(QFrame::NoFrame);
    txtCharacterstic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCharacterstic->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtCharacterstic->setFont(verdanaFont(8.25));
    txtCharacterstic->setAccessibleName(QStringLiteral("Characteristics"));
    {
        QPalette palette = txtCharacterstic->palette();
        palette.setColor(QPalette::Base, kLightCyan);
        palette.setColor(QPalette::Text, Qt::black);
        txtCharacterstic->setPalette(palette);
    }
    emptyClipboardOnUse(txtCharacterstic);

    // Both promotional labels share one rectangle; the co-brand label lies in front.
    placePromo(frame1, "lblFullBrand", twipsRect(120, 5805, 5745, 615), kFullBrandCaption,
               PublisherPage::FullyBranded);
    LinkLabel *coBrand = placePromo(frame1, "lblCobrand", twipsRect(120, 5805, 5745, 615),
                                    kCoBrandCaption, PublisherPage::CoBrand);
    // Raising puts the co-brand link on top, so of the two overlapping links only it is seen and
    // clicked.
    coBrand->raise();

    const QFont buttonFont = verdanaFont(8.25, Weight::Bold);
    cmdPrint = placeButton(frame1, "cmdPrint", twipsRect(6000, 5880, 1095, 375),
                           QStringLiteral("&Print"), buttonFont);
    cmdBack = placeButton(frame1, "cmdBack", twipsRect(7170, 5880, 1095, 375),
                          QStringLiteral("&Back"), buttonFont);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDisplay::cmdPrint_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);

    // Focus runs from the characteristics to Back and then to Print, although Print lies to the
    // left of Back.
    setTabOrder(txtCharacterstic, cmdBack);
    setTabOrder(cmdBack, cmdPrint);
    txtCharacterstic->setFocus();
}

void frmDisplay::PresentSign(SignId sign)
{
    const SignRecord &record = signRecord(sign);
    lblName->setText(toQString(record.signName));
    // The picture is looked up by the sign's number at the label's device pixel ratio, so it
    // matches a scaled screen.
    picCelticAnimal->setPixmap(
        m_pictures.picture(signNumber(sign), picCelticAnimal->devicePixelRatioF()));
    picCelticAnimal->setAccessibleName(toQString(record.signName));

    // Single-line values are resized to their text after each change, since placeValue left them
    // at their placed width; keywords and compatibility wrap inside fixed rectangles and are not
    // resized.
    const auto setOneLine = [](QLabel *label, std::string_view text) {
        label->setText(toQString(text));
        label->adjustSize();
    };
    setOneLine(lblCelticBirthAnimalSign, record.signName);
    setOneLine(lblGaelicName, record.gaelicName);
    setOneLine(lblBirthstone, record.birthstone);
    setOneLine(lblRulingPlanet, record.rulingPlanet);
    lblKeywords->setText(toQString(record.keywords));
    lblCompatibility->setText(toQString(record.compatibility));
    setOneLine(lblMagickalAbilties, record.magickalAbility);
    txtCharacterstic->setPlainText(toQString(record.characteristics));
}

ReportFields frmDisplay::ShownFields() const
{
    // The braces fill ReportFields in member order, so this order must follow the struct's
    // declaration: sign, Gaelic name, birthstone, planet, abilities, keywords, compatibility,
    // characteristics.
    return {lblCelticBirthAnimalSign->text(), lblGaelicName->text(),          lblBirthstone->text(),
            lblRulingPlanet->text(),          lblMagickalAbilties->text(),    lblKeywords->text(),
            lblCompatibility->text(),         txtCharacterstic->toPlainText()};
}

void frmDisplay::cmdBack_Click()
{
    // Hiding rather than closing keeps the window and its fields for the next result; closing
    // would delete it and bring up the exit screen.
    hide();
    if (m_mainWindow)
        m_mainWindow->show();
}

void frmDisplay::cmdPrint_Click()
{
    // The report is made from this window, whose controls hold the result being shown.
    showReport(this);
}

void frmDisplay::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar or the system menu goes through the shared hand-over rather than
    // just dropping the window.
    closeToExitScreen(event);
}

void frmDisplay::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centring only on the first show lets the window reopen where the user left it after Back and
    // a new result; focus starts in the characteristics.
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
        txtCharacterstic->setFocus();
    }
}

} // namespace tarnholt
