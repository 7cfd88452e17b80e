// The refer-a-friend request: whatever the five typed values, the address the browser receives
// carries the fixed page and the parameters taf1 to taf6 in order, and percent-decoding each
// parameter from the encoded query gives back exactly what was typed.
#include "fuzz_check.h"
#include "shell/referral.h"
#include "site/site.h"
#include "text/text.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarnholt;

namespace {

QString nextValue(FuzzedDataProvider &input)
{
    // Text typed into a box is valid Unicode: invalid UTF-8 turns into replacement characters.
    const std::string bytes = input.ConsumeRandomLengthString();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// RFC 3986's unreserved characters as they are, everything else as %hh.
bool onlyUnreservedOrEscaped(const QByteArray &encoded)
{
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (IsUnreserved(encoded[i]))
            continue;
        if (encoded[i] != '%' || i + 2 >= encoded.size() || !isHexDigit(encoded[i + 1]) ||
            !isHexDigit(encoded[i + 2]))
            return false;
        i += 2;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Referral referral;
    referral.name = nextValue(input);
    referral.email = nextValue(input);
    referral.message = nextValue(input);
    referral.friendName = nextValue(input);
    referral.friendEmail = nextValue(input);

    const QUrl url = referralRequestUrl(referral);
    FUZZ_CHECK(url.isValid(), "the request is a valid address");

    // What QDesktopServices hands to the browser.
    const QByteArray sent = url.toEncoded();
    const QByteArray start = "http://" + QByteArray(kSiteHost.data(), qsizetype(kSiteHost.size())) +
                             "/tarnholt/ssd.php?";
    FUZZ_CHECK(sent.startsWith(start), "scheme, host and page unchanged");
    FUZZ_CHECK(!sent.contains('#'), "no fragment");

    const QList<QByteArray> parameters = sent.mid(start.size()).split('&');
    const std::array<std::pair<const char *, QString>, 7> expected{{
        {"page", QStringLiteral("quorra-refer-a-friend")},
        {"taf1", referral.name},
        {"taf2", referral.email},
        {"taf3", referral.message},
        {"taf4", referral.friendName},
        {"taf5", referral.friendEmail},
        {"taf6", toQString(kProgramPageAddress)},
    }};
    FUZZ_CHECK(parameters.size() == qsizetype(expected.size()), "seven parameters");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QByteArray &parameter = parameters[qsizetype(i)];
        const qsizetype equals = parameter.indexOf('=');
        FUZZ_CHECK(equals > 0, "name=value");
        FUZZ_CHECK(parameter.left(equals) == expected[i].first, "names in their fixed order");
        const QByteArray encoded = parameter.mid(equals + 1);
        FUZZ_CHECK(onlyUnreservedOrEscaped(encoded), "every other byte percent-encoded");
        const QByteArray value = QByteArray::fromPercentEncoding(encoded);
        FUZZ_CHECK(QString::fromUtf8(value) == expected[i].second, "value arrives exactly");
    }
    return 0;
}
