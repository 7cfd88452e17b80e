/*
 * Builds the modal About dialog: a fixed-size purple window with the program icon, its caption, a
 * short description, two links that open publisher pages, a cyan rule and an OK button. Every
 * control is placed at a twips rectangle through the shared placement helpers, and ShowAbout runs
 * a fresh dialog until it is accepted or rejected.
 */
#include "ui/frm_about.h"

#include "assets/sign_pictures.h"
#include "shell/page_opener.h"
#include "shell/site.h"
#include "shell/text.h"
#include "tarnholt_version.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QPushButton>

namespace tarnholt {

namespace {

// Gives both of the dialog's links the same underlined regular font, cyan colours and a single
// unwrapped line, so a caption longer than its rectangle is cut off rather than wrapped.
LinkLabel *PlaceAboutLink(QWidget *parent, const char *name, const QRect &geometry,
                          const QString &caption)
{
    auto *link = Place<LinkLabel>(parent, name, geometry);
    link->setText(caption);
    link->setFont(VerdanaFont(8.25, Weight::Regular, Underline::Yes));
    link->setColours(Colour::Cyan);
    link->setWordWrap(false);
    return link;
}

} // namespace

// The hints give a title bar with system menu and close button only, and together with
// setFixedSize below they keep the dialog from being resized.
frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(ToQString(kWindowCaption));
    setWindowIcon(ProgramIcon());
    setFixedSize(TwipsSize(6030, 3720));
    SetBackground(this, Colour::Purple);
    setFont(VerdanaFont(8.25));

    auto *icon = Place<QLabel>(this, "picIcon", TwipsRect(150, 120, 480, 480));
    // From the icon's sizes, so that it stays sharp on a scaled screen.
    icon->setPixmap(ProgramIcon().pixmap(icon->size(), icon->devicePixelRatioF()));
    icon->setAccessibleName(QStringLiteral("Tarnholt icon"));

    PlaceLabel(this, "Label2", TwipsRect(840, 240, 3600, 240), ToQString(kWindowCaption), Qt::white,
               VerdanaFont(9.75, Weight::Bold));
    QLabel *about = PlaceLabel(
        this, "Label1", TwipsRect(210, 840, 5745, 855),
        QStringLiteral(
            "Tarnholt finds your Celtic animal sign from your date of birth. Each animal "
            "of the celtic zodiac is attributed with different characteristics which "
            "are reflected in your personality."),
        Colour::LightYellow, VerdanaFont(8.25));
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LinkLabel *homePage =
        PlaceAboutLink(this, "lblHomePage", TwipsRect(1920, 1800, 4050, 195),
                       QStringLiteral("Click here to visit ") + ToQString(kSiteHost));
    // The lambda captures nothing and just opens the page for its key; with this as context, the
    // connection goes when the dialog is destroyed.
    connect(homePage, &LinkLabel::clicked, this, [] { OpenPublisherPage(PageKey::HomePage); });

    QLabel *offer = PlaceLabel(
        // Narrower than first drawn, which ran past the window's right edge.
        this, "Label3", TwipsRect(240, 2280, 5670, 615),
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website."),
        Colour::LightYellow, VerdanaFont(8.25, Weight::Bold));
    offer->setWordWrap(true);
    offer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LinkLabel *coBrand = PlaceAboutLink(this, "lblCoBrand", TwipsRect(3600, 3000, 2355, 195),
                                        QStringLiteral("Click here for more details."));
    connect(coBrand, &LinkLabel::clicked, this, [] { OpenPublisherPage(PageKey::FullyBranded); });

    // The rule runs across the whole window, a little beyond both edges.
    auto *rule = Place<QWidget>(
        this, "Line2",
        QRect(TwipsToPixels(-60), TwipsToPixels(3270), TwipsToPixels(6090 + 60) + 1, 1));
    // A plain widget one pixel high, painted cyan, serves as the rule: it spans -60 to 6090 twips
    // against the window's 6030, overhanging by 60 on each side.
    SetBackground(rule, Colour::Cyan);

    QPushButton *ok = PlaceButton(this, "cmdOK", TwipsRect(4650, 3360, 1260, 345),
                                  QStringLiteral("&OK"), VerdanaFont(8.25, Weight::Bold));
    // Being the default button is what lets Enter press OK wherever the focus is; accept then ends
    // exec in ShowAbout.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void ShowAbout(QWidget *parent)
{
    // Created anew for every showing; Esc rejects, Enter presses OK: both close it.
    frmAbout about(parent);
    // exec blocks until the dialog is accepted or rejected, and the stack object is destroyed as
    // the function returns.
    about.exec();
}

} // namespace tarnholt
