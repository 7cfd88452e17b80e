#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tarnholt {

// What each refer-a-friend box starts with and shows again when left empty, in the user's
// language; the checks compare the boxes with these same translated texts.
QString yourNamePlaceholder();
QString yourEmailPlaceholder();
QString friendNamePlaceholder();
QString friendEmailPlaceholder();
QString yourMessagePlaceholder();
// The message box lies out of the user's reach, so this is the message every referral sends.
QString yourMessageStartText();

QString emailSpaceMessage();

// Only blanks (code 32) go: the message's line break stays, and so does a tab.
QString trimBlanks(const QString &text);

// The five texts of the refer-a-friend form, each with trimBlanks applied.
struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The message of the first check the referral fails, or nothing when it may be sent.
std::optional<QString> checkReferral(const Referral &referral);

// The request to the publisher's site carrying the referral. Every value is percent-encoded
// (UTF-8, all but RFC 3986's unreserved characters), so the site receives each one as typed.
QUrl referralRequestUrl(const Referral &referral);

// A box that shows its placeholder is emptied when it takes the focus...
QString textOnFocusIn(const QString &text, const QString &placeholder);
// ...and shows it again when it loses the focus empty or blank.
QString textOnFocusOut(const QString &text, const QString &placeholder);

} // namespace tarnholt
