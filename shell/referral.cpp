/*
 * Checks the refer-a-friend form and turns it into a request. Each box starts with a translated
 * placeholder, and textOnFocusIn and textOnFocusOut swap it with what the user types, comparing
 * blank-trimmed text. checkReferral rejects a form whose two addresses match or fail a loose test,
 * or whose boxes still hold placeholders. referralRequestUrl percent-encodes the five values and
 * the program page into one query.
 */
#include "shell/referral.h"

#include "site/site.h"
#include "text/text.h"

#include <QCoreApplication>

namespace tarnholt {

namespace {

bool isBlank(QChar character)
{
    return character == u' ';
}

bool isProperEmail(const QString &address)
{
    return address.contains(u'@') && address.contains(u'.');
}

bool isMissing(const QString &text, const QString &placeholder)
{
    return text.isEmpty() || text == placeholder;
}

} // namespace

QString yourNamePlaceholder()
{
    return QCoreApplication::translate("Referral", "Your Name");
}

QString yourEmailPlaceholder()
{
    return QCoreApplication::translate("Referral", "Your Email Address");
}

QString friendNamePlaceholder()
{
    return QCoreApplication::translate("Referral", "Friend's Name");
}

QString friendEmailPlaceholder()
{
    return QCoreApplication::translate("Referral", "Friend's Email Address");
}

QString yourMessagePlaceholder()
{
    return QCoreApplication::translate("Referral", "Your Message");
}

QString yourMessageStartText()
{
    // Because it ends in CR LF it never equals yourMessagePlaceholder, so a message that begins as
    // this text passes the missing-message check.
    return yourMessagePlaceholder() + QStringLiteral("\r\n");
}

QString emailSpaceMessage()
{
    return QCoreApplication::translate("Referral", "Email Address Cannot Contain Space");
}

QString trimBlanks(const QString &text)
{
    // Two indexes close in from both ends. For "  a b " first stops at 2 and end at 5, giving "a
    // b". An all-blank text leaves first equal to end and yields an empty string.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isBlank(text.at(first)))
        ++first;
    while (end > first && isBlank(text.at(end - 1)))
        --end;
    return text.mid(first, end - first);
}

std::optional<QString> checkReferral(const Referral &referral)
{
    // The order decides which message is shown. Matching addresses come first, so two empty
    // address boxes get the distinct-address message, and an empty address fails the
    // proper-address test before its own check.
    if (referral.email == referral.friendEmail)
        return QCoreApplication::translate("Referral", "Please Enter Distinct Email Addresses");
    if (!isProperEmail(referral.email) || !isProperEmail(referral.friendEmail))
        return QCoreApplication::translate("Referral", "Please Enter Proper Email Address");
    if (isMissing(referral.name, yourNamePlaceholder()))
        return QCoreApplication::translate("Referral", "Please Enter Your Name");
    if (isMissing(referral.email, yourEmailPlaceholder()))
        return QCoreApplication::translate("Referral", "Please Enter Your Email");
    if (isMissing(referral.message, yourMessagePlaceholder()))
        return QCoreApplication::translate("Referral", "Please Enter Your Message");
    if (isMissing(referral.friendName, friendNamePlaceholder()))
        return QCoreApplication::translate("Referral", "Please Enter Your Friend's Name");
    if (isMissing(referral.friendEmail, friendEmailPlaceholder()))
        return QCoreApplication::translate("Referral", "Please Enter Your Friend's Email");
    return std::nullopt;
}

QUrl referralRequestUrl(const Referral &referral)
{
    // Escaped values keep a typed "&taf6=..." or "#" from rewriting the request.
    const auto parameter = [](const char *name, const QString &value) {
        // For the name "A&B" this gives "&taf1=A%26B".
        return QByteArray("&") + name + '=' + QUrl::toPercentEncoding(value);
    };
    QByteArray address = "http://";
    address += QByteArray(kSiteHost.data(), static_cast<qsizetype>(kSiteHost.size()));
    address += "/tarnholt/ssd.php?page=quorra-refer-a-friend";
    address += parameter("taf1", referral.name);
    address += parameter("taf2", referral.email);
    address += parameter("taf3", referral.message);
    address += parameter("taf4", referral.friendName);
    address += parameter("taf5", referral.friendEmail);
    address += parameter("taf6", toQString(kProgramPageAddress));
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString textOnFocusIn(const QString &text, const QString &placeholder)
{
    // Comparing the trimmed text lets " Your Name " still count as the placeholder, while anything
    // else is returned as typed.
    return trimBlanks(text) == placeholder ? QString() : text;
}

QString textOnFocusOut(const QString &text, const QString &placeholder)
{
    return trimBlanks(text).isEmpty() ? placeholder : text;
}

} // namespace tarnholt
