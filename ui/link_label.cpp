/*
 * Turns a QLabel into a clickable link that emits clicked on a left press and release inside its
 * rectangle. placePageLink sets a label's look from a LinkLook and connects it to open a publisher
 * page. The three caption functions return the translated texts the windows share.
 */
#include "ui/link_label.h"

#include "ui/look.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace tarnholt {

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Captions are shown as written and never read as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // The label is reached by mouse only and never by Tab.
    setFocusPolicy(Qt::NoFocus);
}

void LinkLabel::setColours(const QColor &text, const QColor &background)
{
    setTextColour(this, text);
    // An invalid background skips setBackground, so no fill is turned on.
    if (background.isValid())
        setBackground(this, background);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click, and any other press disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a left press and release over the label, as with a button.
void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Example: a left press, a drag off the label and a release outside its rect gives no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // The flag is cleared before the signal, so a handler that opens a window cannot leave the
    // label armed.
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

LinkLabel *placePageLink(QWidget *parent, const char *name, const QRect &geometry,
                         const QString &caption, const LinkLook &look, PublisherPage page)
{
    auto *link = place<LinkLabel>(parent, name, geometry);
    link->setText(caption);
    link->setFont(look.font);
    link->setColours(look.text, look.background);
    link->setAlignment(look.alignment);
    link->setWordWrap(look.wordWrap);
    // The page is copied into the lambda, which lives only as long as the link.
    QObject::connect(link, &LinkLabel::clicked, link, [page] { openPublisherPage(page); });
    return link;
}

QString bannerCaption()
{
    // All three captions share the "LinkTexts" translation context.
    return QCoreApplication::translate(
        "LinkTexts",
        "The friendliest online forum for astrology, tarot and the occult. Thousands of members "
        "share their insights every day. Visit www.orrelsoft.com now!");
}

QString coBrandCaption()
{
    return QCoreApplication::translate(
        "LinkTexts",
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
        "your site's name &  link here. See \"Help\" for details.    Click Here for more info on "
        "co-branding.");
}

QString fullBrandCaption()
{
    return QCoreApplication::translate(
        "LinkTexts",
        "Home Business Opportunity. Start your own Internet business and make money online. Get "
        "this software fully branded for your website. Click here for more details.");
}

} // namespace tarnholt
