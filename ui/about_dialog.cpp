#include "ui/about_dialog.h"

#include "assets/sign_pictures.h"
#include "site/page_opener.h"
#include "site/site.h"
#include "tarnholt_version.h"
#include "text/text.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/program_style.h"
#include "ui/twips.h"

#include <QPushButton>

namespace tarnholt {

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(toQString(kWindowCaption));
    setFixedSize(twipsSize(6030, 3720));
    setBackground(this, kPurple);
    setFont(verdanaFont(8.25));
    // On the screen's centre, not over the window that opened it.
    centreOnFirstShow(this);

    auto *icon = place<QLabel>(this, "picIcon", twipsRect(150, 120, 480, 480));
    // From the icon's sizes, so that it stays sharp on a scaled screen.
    icon->setPixmap(programIconPicture(icon->size(), icon->devicePixelRatioF()));
    icon->setAccessibleName(tr("Tarnholt icon"));

    placeLabel(this, "Label2", twipsRect(840, 240, 3600, 240), toQString(kWindowCaption), Qt::white,
               verdanaFont(9.75, Weight::Bold));
    placeParagraph(
        this, "Label1", twipsRect(210, 840, 5745, 855),
        tr("Tarnholt finds your Celtic animal sign from your date of birth. Each animal of the "
           "celtic zodiac is attributed with different characteristics which are "
           "reflected in your personality."),
        kLightYellow, verdanaFont(8.25));

    const LinkLook linkLook{.font = verdanaFont(8.25, Weight::Regular, Underline::Yes),
                            .text = kCyan,
                            .wordWrap = false};
    placePageLink(this, "lblHomePage", twipsRect(1920, 1800, 4050, 195),
                  tr("Click here to visit %1").arg(toQString(kSiteHost)), linkLook,
                  PublisherPage::HomePage);

    // Narrower than first drawn, which ran past the window's right edge.
    placeParagraph(this, "Label3", twipsRect(240, 2280, 5670, 615),
                   tr("Home Business Opportunity. Start your own Internet business and make money "
                      "online. Get this software fully branded for your website."),
                   kLightYellow, verdanaFont(8.25, Weight::Bold));

    placePageLink(this, "lblCoBrand", twipsRect(3600, 3000, 2355, 195),
                  tr("Click here for more details."), linkLook, PublisherPage::FullyBranded);

    // The rule runs across the whole window, a little beyond both edges.
    auto *rule = place<QWidget>(
        this, "Line2",
        QRect(twipsToPixels(-60), twipsToPixels(3270), twipsToPixels(6090 + 60) + 1, 1));
    setBackground(rule, kCyan);

    QPushButton *ok = placeButton(this, "cmdOK", twipsRect(4650, 3360, 1260, 345), tr("&OK"),
                                  verdanaFont(8.25, Weight::Bold));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
    useProgramStyle(this);
}

void showAbout(QWidget *parent)
{
    // Created anew for every showing; Esc rejects, Enter presses OK: both close it.
    AboutDialog about(parent);
    about.exec();
}

} // namespace tarnholt
