/*
 * Three inline functions return the translated captions of the shared link labels. Each call looks
 * its text up again, so it follows whatever translator is installed at that moment.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tarnholt {

// Captions of the link labels that the main and the result window share, translated.

inline QString bannerCaption()
{
    // With no translation installed, translate returns the source text unchanged.
    return QCoreApplication::translate(
        "LinkTexts",
        "The friendliest online forum for astrology, tarot and the occult. Thousands of members "
        "share their insights every day. Visit www.orrelsoft.com now!");
}

inline QString coBrandCaption()
{
    // The doubled spaces and the ampersand belong to the source text, and a translation entry must
    // match them exactly.
    return QCoreApplication::translate(
        "LinkTexts",
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
        "your site's name &  link here. See \"Help\" for details.    Click Here for more info on "
        "co-branding.");
}

inline QString fullBrandCaption()
{
    return QCoreApplication::translate(
        "LinkTexts",
        "Home Business Opportunity. Start your own Internet business and make money online. Get "
        "this software fully branded for your website. Click here for more details.");
}

} // namespace tarnholt
