#include "shell/referral.h"

#include "shell/site.h"
#include "shell/text.h"

namespace tarnholt {

namespace {

bool IsBlank(QChar character)
{
    return character == u' ';
}

bool IsProperEmail(const QString &address)
{
    return address.contains(u'@') && address.contains(u'.');
}

bool IsMissing(const QString &text, const QString &placeholder)
{
    return text.isEmpty() || text == placeholder;
}

} // namespace

QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && IsBlank(text.at(first)))
        ++first;
    while (end > first && IsBlank(text.at(end - 1)))
        --end;
    return text.mid(first, end - first);
}

std::optional<QString> CheckReferral(const Referral &referral)
{
    if (referral.email == referral.friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    if (!IsProperEmail(referral.email) || !IsProperEmail(referral.friendEmail))
        return QStringLiteral("Please Enter Proper Email Address");
    if (IsMissing(referral.name, kYourNamePlaceholder))
        return QStringLiteral("Please Enter Your Name");
    if (IsMissing(referral.email, kYourEmailPlaceholder))
        return QStringLiteral("Please Enter Your Email");
    if (IsMissing(referral.message, kYourMessagePlaceholder))
        return QStringLiteral("Please Enter Your Message");
    if (IsMissing(referral.friendName, kFriendNamePlaceholder))
        return QStringLiteral("Please Enter Your Friend's Name");
    if (IsMissing(referral.friendEmail, kFriendEmailPlaceholder))
        return QStringLiteral("Please Enter Your Friend's Email");
    return std::nullopt;
}

QUrl ReferralRequestUrl(const Referral &referral)
{
    // Escaped values keep a typed "&taf6=..." or "#" from rewriting the request.
    const auto parameter = [](const char *name, const QString &value) {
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
    address += parameter("taf6", ToQString(kProgramPageAddress));
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString TextOnFocusIn(const QString &text, const QString &placeholder)
{
    return TrimBlanks(text) == placeholder ? QString() : text;
}

QString TextOnFocusOut(const QString &text, const QString &placeholder)
{
    return TrimBlanks(text).isEmpty() ? placeholder : text;
}

} // namespace tarnholt
