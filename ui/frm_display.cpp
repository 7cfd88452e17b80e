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

QFont HeadingFont()
{
    return VerdanaFont(8.25, Weight::Bold, Underline::Yes);
}
QFont ValueFont()
{
    return VerdanaFont(8.25, Weight::Bold);
}

QLabel *PlaceHeading(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *label = PlaceLabel(parent, name, geometry, text, Colour::LightYellow, HeadingFont());
    label->adjustSize();
    return label;
}

QLabel *PlaceValue(QWidget *parent, const char *name, const QRect &geometry, bool wraps)
{
    QLabel *label = PlaceLabel(parent, name, geometry, QString(), Colour::LightYellow, ValueFont());
    label->setWordWrap(wraps);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

LinkLabel *PlacePromo(QWidget *parent, const char *name, const QRect &geometry,
                      const QString &caption, std::string_view pageKey)
{
    auto *link = Place<LinkLabel>(parent, name, geometry);
    link->setText(caption);
    link->setFont(VerdanaFont(8.25, Weight::Bold, Underline::Yes));
    link->setColours(Colour::Cyan, Colour::Purple);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QObject::connect(link, &LinkLabel::clicked, link, [pageKey] { OpenPublisherPage(pageKey); });
    return link;
}

} // namespace

frmDisplay::frmDisplay(QWidget *mainWindow, const SignPictureList &pictures)
    : QMainWindow(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint),
      m_mainWindow(mainWindow), m_pictures(pictures)
{
    setObjectName(QStringLiteral("frmDisplay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ToQString(kWindowCaption));
    setWindowIcon(ProgramIcon());
    setFont(VerdanaFont(8.25));
    BuildMenuBar(this, MenuBarKind::Result, [this] { cmdBack_Click(); });
    placeControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmDisplay::placeControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(TwipsSize(8355, 6990));
    SetBackground(client, Colour::Purple);
    setCentralWidget(client);

    auto *banner = Place<LinkLabel>(client, "Label61", TwipsRect(-80, 0, 8535, 465));
    banner->setText(kBannerCaption);
    banner->setFont(VerdanaFont(9, Weight::Bold, Underline::Yes));
    banner->setColours(Colour::Cyan, Colour::Purple);
    banner->setAlignment(Qt::AlignCenter);
    connect(banner, &LinkLabel::clicked, this, [] { OpenPublisherPage(PageKey::HomePage); });

    QGroupBox *frame1 = PlaceFrame(client, "Frame1", TwipsRect(0, 480, 8355, 6495),
                                   QStringLiteral("Tarnholt Result"), Colour::Purple, Colour::Green,
                                   VerdanaFont(9, Weight::Bold));
    QGroupBox *frame2 = PlaceFrame(frame1, "Frame2", TwipsRect(60, 240, 6195, 2295), QString(),
                                   Colour::Purple, Colour::LightYellow, ValueFont());
    QGroupBox *frame3 = PlaceFrame(frame1, "Frame3", TwipsRect(60, 2520, 8175, 1695), QString(),
                                   Colour::Purple, Colour::LightYellow, ValueFont());

    picCelticAnimal = Place<QLabel>(frame1, "picCelticAnimal", TwipsRect(6345, 600, 1890, 1935));
    picCelticAnimal->setFrameShape(QFrame::Box);
    picCelticAnimal->setLineWidth(1);
    picCelticAnimal->setAlignment(Qt::AlignCenter);
    SetTextColour(picCelticAnimal, Qt::black);

    lblName = PlaceLabel(frame1, "lblName", TwipsRect(6555, 165, 1425, 270), QString(),
                         Colour::Green, VerdanaFont(12, Weight::Bold));
    lblName->setAlignment(Qt::AlignCenter);

    PlaceHeading(frame2, "Label1", TwipsRect(240, 240, 2280, 195),
                 QStringLiteral("Celtic Birth Animal Sign"));
    lblCelticBirthAnimalSign =
        PlaceValue(frame2, "lblCelticBirthAnimalSign", TwipsRect(2760, 240, 2340, 195), false);
    PlaceHeading(frame2, "Label2", TwipsRect(240, 600, 1215, 195), QStringLiteral("Gaelic Name"));
    lblGaelicName = PlaceValue(frame2, "lblGaelicName", TwipsRect(2760, 600, 1395, 195), false);
    PlaceHeading(frame2, "Label3", TwipsRect(240, 960, 1065, 195), QStringLiteral("Birth stone"));
    lblBirthstone = PlaceValue(frame2, "lblBirthstone", TwipsRect(2760, 960, 1245, 195), false);
    PlaceHeading(frame2, "Label4", TwipsRect(240, 1320, 1695, 195),
                 QStringLiteral("The Ruling Planet"));
    lblRulingPlanet =
        PlaceValue(frame2, "lblRulingPlanet", TwipsRect(2760, 1320, 1455, 195), false);
    PlaceHeading(frame2, "Label7", TwipsRect(240, 1680, 1650, 195),
                 QStringLiteral("Magickal Abilties"));
    lblMagickalAbilties =
        PlaceValue(frame2, "lblMagickalAbilties", TwipsRect(2760, 1680, 1830, 195), false);

    PlaceHeading(frame3, "Label5", TwipsRect(120, 240, 945, 195), QStringLiteral("Keywords"));
    lblKeywords = PlaceValue(frame3, "lblKeywords", TwipsRect(2760, 240, 5265, 435), true);
    PlaceHeading(frame3, "Label6", TwipsRect(120, 720, 1290, 195), QStringLiteral("Compatibility"));
    lblCompatibility =
        PlaceValue(frame3, "lblCompatibility", TwipsRect(2760, 720, 5250, 795), true);

    PlaceHeading(frame1, "Label13", TwipsRect(120, 4200, 1680, 195),
                 QStringLiteral("Characteristics :-"));

    txtCharacterstic =
        Place<QPlainTextEdit>(frame1, "txtCharacterstic", TwipsRect(60, 4440, 8175, 1335));
    txtCharacterstic->setReadOnly(true);
    txtCharacterstic->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
    txtCharacterstic->setFocusPolicy(Qt::StrongFocus);
    txtCharacterstic->setFrameShape(QFrame::NoFrame);
    txtCharacterstic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCharacterstic->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtCharacterstic->setFont(VerdanaFont(8.25));
    txtCharacterstic->setAccessibleName(QStringLiteral("Characteristics"));
    {
        QPalette palette = txtCharacterstic->palette();
        palette.setColor(QPalette::Base, Colour::LightCyan);
        palette.setColor(QPalette::Text, Qt::black);
        txtCharacterstic->setPalette(palette);
    }
    EmptyClipboardOnUse(txtCharacterstic);

    // Both promotional labels share one rectangle; the co-brand label lies in front.
    PlacePromo(frame1, "lblFullBrand", TwipsRect(120, 5805, 5745, 615), kFullBrandCaption,
               PageKey::FullyBranded);
    LinkLabel *coBrand = PlacePromo(frame1, "lblCobrand", TwipsRect(120, 5805, 5745, 615),
                                    kCoBrandCaption, PageKey::CoBrand);
    coBrand->raise();

    const QFont buttonFont = VerdanaFont(8.25, Weight::Bold);
    cmdPrint = PlaceButton(frame1, "cmdPrint", TwipsRect(6000, 5880, 1095, 375),
                           QStringLiteral("&Print"), buttonFont);
    cmdBack = PlaceButton(frame1, "cmdBack", TwipsRect(7170, 5880, 1095, 375),
                          QStringLiteral("&Back"), buttonFont);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDisplay::cmdPrint_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);

    setTabOrder(txtCharacterstic, cmdBack);
    setTabOrder(cmdBack, cmdPrint);
    txtCharacterstic->setFocus();
}

void frmDisplay::PresentSign(SignId sign)
{
    const SignRecord &record = signRecord(sign);
    lblName->setText(ToQString(record.signName));
    picCelticAnimal->setPixmap(
        m_pictures.picture(signNumber(sign), picCelticAnimal->devicePixelRatioF()));
    picCelticAnimal->setAccessibleName(ToQString(record.signName));

    const auto setOneLine = [](QLabel *label, std::string_view text) {
        label->setText(ToQString(text));
        label->adjustSize();
    };
    setOneLine(lblCelticBirthAnimalSign, record.signName);
    setOneLine(lblGaelicName, record.gaelicName);
    setOneLine(lblBirthstone, record.birthstone);
    setOneLine(lblRulingPlanet, record.rulingPlanet);
    lblKeywords->setText(ToQString(record.keywords));
    lblCompatibility->setText(ToQString(record.compatibility));
    setOneLine(lblMagickalAbilties, record.magickalAbility);
    txtCharacterstic->setPlainText(ToQString(record.characteristics));
}

ReportFields frmDisplay::ShownFields() const
{
    return {lblCelticBirthAnimalSign->text(), lblGaelicName->text(),          lblBirthstone->text(),
            lblRulingPlanet->text(),          lblMagickalAbilties->text(),    lblKeywords->text(),
            lblCompatibility->text(),         txtCharacterstic->toPlainText()};
}

void frmDisplay::cmdBack_Click()
{
    hide();
    if (m_mainWindow)
        m_mainWindow->show();
}

void frmDisplay::cmdPrint_Click()
{
    ShowReport(this);
}

void frmDisplay::closeEvent(QCloseEvent *event)
{
    CloseToExitScreen(event);
}

void frmDisplay::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
        txtCharacterstic->setFocus();
    }
}

} // namespace tarnholt
