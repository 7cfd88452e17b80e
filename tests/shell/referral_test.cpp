/*
 * Tests the refer-a-friend form: the message checkReferral gives for a form, the request URL built
 * from a Referral, and how a box's text changes as it gains or loses focus. Rows start from
 * completeReferral, a form that passes every check, and referralWith swaps one field through a
 * pointer to member. A UrlCatcher records URLs in place of a browser, and queryPairs splits a
 * caught query back into decoded name-value pairs, so each typed value can be compared as it was
 * entered.
 */
#include "query_pairs.h"
#include "shell/referral.h"
#include "site/page_opener.h"
#include "url_catcher.h"

#include <QtTest>

using namespace tarnholt;

// Lets Referral serve as a QTest data column.
Q_DECLARE_METATYPE(tarnholt::Referral)

namespace {

Referral completeReferral()
{
    return {QStringLiteral("Tom"), QStringLiteral("tom@example.com"), yourMessageStartText(),
            QStringLiteral("Ann"), QStringLiteral("ann@example.com")};
}

// field is a pointer to member such as &Referral::email, so one helper can spoil any string field
// of an otherwise passing form.
Referral referralWith(QString Referral::*field, const QString &value)
{
    Referral referral = completeReferral();
    referral.*field = value;
    return referral;
}

} // namespace

class ReferralTest : public QObject {
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void requestAddress();
    void typedValuesArriveIntact_data();
    void typedValuesArriveIntact();
    void placeholders_data();
    void placeholders();
};

void ReferralTest::checks_data()
{
    QTest::addColumn<Referral>("referral");
    QTest::addColumn<QString>("message");

    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString same = QStringLiteral("tom@example.com");

    QTest::newRow("all placeholders untouched")
        << Referral{yourNamePlaceholder(), yourEmailPlaceholder(), yourMessageStartText(),
                    friendNamePlaceholder(), friendEmailPlaceholder()}
        << proper;
    // Equality is checked before form, so two empty addresses already fail as not distinct.
    QTest::newRow("equal addresses come first")
        << Referral{QString(), same, QString(), QString(), same} << distinct;
    QTest::newRow("both addresses empty") << Referral{} << distinct;
    QTest::newRow("own address without at sign")
        << referralWith(&Referral::email, QStringLiteral("tom.example.com")) << proper;
    QTest::newRow("friend's address without at sign")
        << referralWith(&Referral::friendEmail, QStringLiteral("ann.example.com")) << proper;
    QTest::newRow("friend's address without full stop")
        << referralWith(&Referral::friendEmail, QStringLiteral("ann@example")) << proper;
    // A malformed address is reported before a missing name.
    QTest::newRow("own address without full stop, name missing too")
        << Referral{QString(), QStringLiteral("tom@example"), yourMessageStartText(),
                    QStringLiteral("Ann"), QStringLiteral("ann@example.com")}
        << proper;
    QTest::newRow("name at its placeholder") << referralWith(&Referral::name, yourNamePlaceholder())
                                             << QStringLiteral("Please Enter Your Name");
    // A missing name is reported before a missing message.
    QTest::newRow("name empty before message empty")
        << Referral{QString(), QStringLiteral("tom@example.com"), QString(), QString(),
                    QStringLiteral("ann@example.com")}
        << QStringLiteral("Please Enter Your Name");
    QTest::newRow("message empty") << referralWith(&Referral::message, QString())
                                   << QStringLiteral("Please Enter Your Message");
    QTest::newRow("message at its placeholder")
        << referralWith(&Referral::message, yourMessagePlaceholder())
        << QStringLiteral("Please Enter Your Message");
    QTest::newRow("friend's name at its placeholder")
        << referralWith(&Referral::friendName, friendNamePlaceholder())
        << QStringLiteral("Please Enter Your Friend's Name");
    QTest::newRow("friend's name empty") << referralWith(&Referral::friendName, QString())
                                         << QStringLiteral("Please Enter Your Friend's Name");
    QTest::newRow("complete, message with its line break") << completeReferral() << QString();
    // The comparison is case-sensitive: addresses differing only in one capital count as distinct
    // and pass.
    QTest::newRow("addresses differing only in case")
        << referralWith(&Referral::friendEmail, QStringLiteral("Tom@example.com")) << QString();
}

void ReferralTest::checks()
{
    QFETCH(Referral, referral);
    QFETCH(QString, message);

    // checkReferral returns no value for a passing form, which value_or turns into the empty
    // message of the passing rows.
    QCOMPARE(checkReferral(referral).value_or(QString()), message);
}

void ReferralTest::requestAddress()
{
    UrlCatcher browser;
    // One complete form gives one URL: each field percent-encoded in order, the message's CR LF as
    // %0D%0A, and a fixed address as the last parameter.
    openAddress(referralRequestUrl(completeReferral()));

    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(
        browser.opened.first().toEncoded(),
        QByteArray("http://www.orrelsoft.com/tarnholt/ssd.php?page=quorra-refer-a-friend"
                   "&taf1=Tom&taf2=tom%40example.com&taf3=Your%20Message%0D%0A&taf4=Ann"
                   "&taf5=ann%40example.com&taf6=http%3A%2F%2Fwww.orrelsoft.com%2Ftarnholt%2F"));
}

void ReferralTest::typedValuesArriveIntact_data()
{
    QTest::addColumn<QString>("typed");

    // An ampersand and equals sign in a value must not create a parameter of their own.
    QTest::newRow("a parameter smuggled in") << QStringLiteral("Tom&taf6=http://example.org/");
    QTest::newRow("equals sign") << QStringLiteral("a=b");
    QTest::newRow("hash") << QStringLiteral("#top");
    QTest::newRow("plus") << QStringLiteral("1+1");
    QTest::newRow("percent escape") << QStringLiteral("%41");
    QTest::newRow("blanks") << QStringLiteral(" two  blanks ");
    QTest::newRow("CR LF") << QStringLiteral("line\r\nnext");
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë Ångström ß € 日本 \U0001F600");
    QTest::newRow("reserved characters") << QStringLiteral("a;b/c?d:e@f[g]h!i'j(k)l*m,n$o");
}

void ReferralTest::typedValuesArriveIntact()
{
    QFETCH(QString, typed);

    // Each field gets the typed text plus what its own field needs, "@a.b" for an address, so one
    // string is tried in all five fields at once.
    const Referral referral{typed, typed + QStringLiteral("@a.b"), typed + QStringLiteral("\r\n"),
                            QStringLiteral("<") + typed, typed + QStringLiteral("@c.d")};
    UrlCatcher browser;
    openAddress(referralRequestUrl(referral));

    QCOMPARE(browser.opened.size(), 1);
    const QUrl url = browser.opened.first();
    QVERIFY(url.isValid());
    QCOMPARE(url.host(), QStringLiteral("www.orrelsoft.com"));
    QCOMPARE(url.path(), QStringLiteral("/tarnholt/ssd.php"));
    // A '#' in a value must stay encoded, or the rest of the query would become a fragment.
    QVERIFY(!url.hasFragment());
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("page"), QStringLiteral("quorra-refer-a-friend")},
        {QStringLiteral("taf1"), referral.name},
        {QStringLiteral("taf2"), referral.email},
        {QStringLiteral("taf3"), referral.message},
        {QStringLiteral("taf4"), referral.friendName},
        {QStringLiteral("taf5"), referral.friendEmail},
        {QStringLiteral("taf6"), QStringLiteral("http://www.orrelsoft.com/tarnholt/")},
    };
    // The decoded pairs must equal the inputs exactly and in order, with no parameter added.
    QCOMPARE(queryPairs(url), expected);
}

void ReferralTest::placeholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("onFocusIn");
    QTest::addColumn<QString>("onFocusOut");

    const QString name = yourNamePlaceholder();
    const QString typed = QStringLiteral("Tom");
    // Focus in clears text that equals the placeholder once spaces at either end are ignored;
    // focus out restores the placeholder when the text is empty or spaces only.
    QTest::newRow("placeholder") << name << name << QString() << name;
    QTest::newRow("placeholder between blanks")
        << QStringLiteral("  Your Name ") << name << QString() << QStringLiteral("  Your Name ");
    QTest::newRow("typed text") << typed << name << typed << typed;
    QTest::newRow("empty") << QString() << name << QString() << name;
    QTest::newRow("blanks only") << QStringLiteral("   ") << name << QStringLiteral("   ") << name;
    QTest::newRow("another box's placeholder")
        << yourEmailPlaceholder() << name << yourEmailPlaceholder() << yourEmailPlaceholder();
    // Only spaces count as blanks: with a leading tab the text stays as typed on both events.
    QTest::newRow("tab is not a blank")
        << QStringLiteral("\tYour Name") << name << QStringLiteral("\tYour Name")
        << QStringLiteral("\tYour Name");
    QTest::newRow("message start text keeps its line break")
        << yourMessageStartText() << yourMessagePlaceholder() << yourMessageStartText()
        << yourMessageStartText();
}

void ReferralTest::placeholders()
{
    QFETCH(QString, text);
    QFETCH(QString, placeholder);
    QFETCH(QString, onFocusIn);
    QFETCH(QString, onFocusOut);

    QCOMPARE(textOnFocusIn(text, placeholder), onFocusIn);
    QCOMPARE(textOnFocusOut(text, placeholder), onFocusOut);
}

QTEST_MAIN(ReferralTest)
#include "referral_test.moc"
