/*
 * Tests the engine's plain functions with Qt Test: the key filter for the name boxes, validation
 * of birth details and its messages, the leap-year rule, and the mapping from day and month to a
 * sign. Data-driven slots pair a _data function that adds named rows with a test function that
 * fetches one row at a time and compares a single result. The last tests check the functions
 * against each other: in a leap year, every day and month pair that validateBirthDetails accepts
 * must get exactly one sign from determineSign, and every pair it rejects must get none.
 */
#include "engine/engine.h"

#include <QtTest>

#include <map>

using namespace tarnholt;

// Registering the engine's enums lets them be QTest column types and QFETCH targets; without this
// the _data slots would not compile.
Q_DECLARE_METATYPE(tarnholt::ValidationOutcome)
Q_DECLARE_METATYPE(tarnholt::SignId)

class EngineTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each _data slot before the slot of the same name, and then runs that slot once
    // for each row.
    void keyFilter_data();
    void keyFilter();
    void validation_data();
    void validation();
    void validationMessages();
    void leapYears();
    void determinationBoundaries_data();
    void determinationBoundaries();
    void determinationIgnoresYear();
    void impossibleDatesHaveNoSign();
    void everyValidDateHasOneSign();
};

// Lower-case letters become upper case, and upper-case letters, backspace, enter and blank pass
// unchanged. Every other code becomes 0 with complain set. The boundary rows use the codes just
// before and just after each letter range.
void EngineTest::keyFilter_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("letIn");
    QTest::addColumn<bool>("complain");

    QTest::newRow("upper-case letter stays") << int('Q') << int('Q') << false;
    QTest::newRow("first upper-case letter") << int('A') << int('A') << false;
    QTest::newRow("last upper-case letter") << int('Z') << int('Z') << false;
    QTest::newRow("lower-case a turns upper") << int('a') << int('A') << false;
    QTest::newRow("lower-case z turns upper") << int('z') << int('Z') << false;
    QTest::newRow("backspace passes") << 8 << 8 << false;
    QTest::newRow("enter passes") << 13 << 13 << false;
    QTest::newRow("blank passes") << 32 << 32 << false;
    // Here "swallowed" means the filter returns code 0 and asks for a complaint.
    QTest::newRow("digit swallowed") << int('7') << 0 << true;
    QTest::newRow("apostrophe swallowed") << int('\'') << 0 << true;
    QTest::newRow("hyphen swallowed") << int('-') << 0 << true;
    QTest::newRow("full stop swallowed") << int('.') << 0 << true;
    QTest::newRow("code before A swallowed") << int('@') << 0 << true;
    QTest::newRow("code after Z swallowed") << int('[') << 0 << true;
    QTest::newRow("backquote before a swallowed") << int('`') << 0 << true;
    QTest::newRow("brace after z swallowed") << int('{') << 0 << true;
    // The control codes that the clipboard shortcuts produce are swallowed like any other, so the
    // filter lets none of them through.
    QTest::newRow("copy (ctrl+c) swallowed") << 3 << 0 << true;
    QTest::newRow("paste (ctrl+v) swallowed") << 22 << 0 << true;
    QTest::newRow("cut (ctrl+x) swallowed") << 24 << 0 << true;
    QTest::newRow("tab swallowed") << 9 << 0 << true;
    // Codes above the ASCII letters, negative codes and codes wider than a byte are all rejected,
    // never mapped to a letter.
    QTest::newRow("accented letter swallowed") << 0xE9 << 0 << true;
    QTest::newRow("code 0 swallowed") << 0 << 0 << true;
    QTest::newRow("negative code swallowed") << -1 << 0 << true;
    QTest::newRow("code beyond a byte swallowed") << 0x0416 << 0 << true;
}

void EngineTest::keyFilter()
{
    QFETCH(int, typed);
    QFETCH(int, letIn);
    QFETCH(bool, complain);
    const KeyFilterResult result = filterNameKey(typed);
    QCOMPARE(result.code, letIn);
    QCOMPARE(result.complain, complain);
}

// Each row expects the first failing check in the order first name, last name, date. A row reports
// one outcome even when several of its fields are wrong.
void EngineTest::validation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<ValidationOutcome>("outcome");

    using V = ValidationOutcome;
    // clang-format off
    QTest::newRow("defaults with both names") << "ANN" << "LEE" << 1 << 1 << 1900 << V::Valid;
    // The date 31 April is also wrong here. Only the missing first name is reported, so validation
    // stops at its first failure.
    QTest::newRow("both names empty: first reported") << "" << "" << 31 << 4 << 1900
                                                      << V::FirstNameMissing;
    // 31 February 1901 is invalid as well, yet the missing last name wins.
    QTest::newRow("last name checked before the date") << "ANN" << "" << 31 << 2 << 1901
                                                       << V::LastNameMissing;
    // Only an empty string counts as missing: three blanks are a given name.
    QTest::newRow("blank first name counts as given") << "   " << "LEE" << 1 << 1 << 1900
                                                      << V::Valid;
    QTest::newRow("29 Feb 1904") << "A" << "B" << 29 << 2 << 1904 << V::Valid;
    QTest::newRow("29 Feb 2000") << "A" << "B" << 29 << 2 << 2000 << V::Valid;
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 does.
    QTest::newRow("29 Feb 1900 never existed") << "A" << "B" << 29 << 2 << 1900
                                               << V::FebruaryDayInvalid;
    QTest::newRow("29 Feb 1901") << "A" << "B" << 29 << 2 << 1901 << V::FebruaryDayInvalid;
    QTest::newRow("29 Feb 1999") << "A" << "B" << 29 << 2 << 1999 << V::FebruaryDayInvalid;
    QTest::newRow("29 Feb 2099") << "A" << "B" << 29 << 2 << 2099 << V::FebruaryDayInvalid;
    QTest::newRow("28 Feb 2099") << "A" << "B" << 28 << 2 << 2099 << V::Valid;
    // 30 February is invalid even in a leap year, and it gets the February outcome rather than
    // Day31Invalid.
    QTest::newRow("30 Feb leap year") << "A" << "B" << 30 << 2 << 2000 << V::FebruaryDayInvalid;
    QTest::newRow("31 Feb") << "A" << "B" << 31 << 2 << 1950 << V::FebruaryDayInvalid;
    // Day 31 in a 30-day month has its own outcome, which is distinct from the February one.
    QTest::newRow("31 Apr") << "A" << "B" << 31 << 4 << 1950 << V::Day31Invalid;
    QTest::newRow("31 Jun") << "A" << "B" << 31 << 6 << 1950 << V::Day31Invalid;
    QTest::newRow("31 Sep") << "A" << "B" << 31 << 9 << 1950 << V::Day31Invalid;
    QTest::newRow("31 Nov") << "A" << "B" << 31 << 11 << 1950 << V::Day31Invalid;
    QTest::newRow("30 Nov") << "A" << "B" << 30 << 11 << 1950 << V::Valid;
    // The loop adds one valid row for day 31 of each 31-day month, named by the month number.
    for (int month : {1, 3, 5, 7, 8, 10, 12}) {
        const QByteArray name = "31st of month " + QByteArray::number(month);
        QTest::newRow(name.constData()) << "A" << "B" << 31 << month << 1950 << V::Valid;
    }
    // clang-format on
}

void EngineTest::validation()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(ValidationOutcome, outcome);

    // The second field is left empty in every BirthDetails in this file. The QStrings from the
    // rows are converted to std::string.
    BirthDetails details{first.toStdString(), "", last.toStdString(), day, month, year};
    QCOMPARE(validateBirthDetails(details), outcome);
}

// Missing names come without an icon and move the focus to the empty box. Date errors show an
// information icon and leave the focus where it was.
void EngineTest::validationMessages()
{
    using V = ValidationOutcome;
    const ValidationMessage first = messageFor(V::FirstNameMissing);
    QCOMPARE(first.text, std::string_view("Please Enter First Name !"));
    QCOMPARE(first.icon, MessageIcon::None);
    QCOMPARE(first.focus, FocusAfterMessage::FirstName);

    const ValidationMessage last = messageFor(V::LastNameMissing);
    QCOMPARE(last.text, std::string_view("Please Enter Your Last Name !"));
    QCOMPARE(last.icon, MessageIcon::None);
    QCOMPARE(last.focus, FocusAfterMessage::LastName);

    // The two date messages differ by the blank before "!".
    const ValidationMessage february = messageFor(V::FebruaryDayInvalid);
    QCOMPARE(february.text, std::string_view("Please Enter Correct Date Or Month!"));
    QCOMPARE(february.icon, MessageIcon::Information);
    QCOMPARE(february.focus, FocusAfterMessage::Unchanged);

    const ValidationMessage day31 = messageFor(V::Day31Invalid);
    QCOMPARE(day31.text, std::string_view("Please Enter Correct Date Or Month !"));
    QCOMPARE(day31.icon, MessageIcon::Information);
    QCOMPARE(day31.focus, FocusAfterMessage::Unchanged);
}

// The count checks both the rule and the ends of the offered range: a range one leap year wider or
// narrower would change it.
void EngineTest::leapYears()
{
    int leapYears = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year)
        leapYears += isLeapYear(year) ? 1 : 0;
    // 1904 ... 2096 without 1900 and 2100: 49 leap years in the offered range.
    QCOMPARE(leapYears, 49);
    QVERIFY(!isLeapYear(1900));
    QVERIFY(isLeapYear(2000));
    QVERIFY(isLeapYear(1904));
    QVERIFY(!isLeapYear(2099));
}

// The rows sit on the first and last day of each sign. 29 February falls inside Seal, 23 December
// is Wren's only day, and Stag runs across the turn of the year, from 24 December to 20 January.
void EngineTest::determinationBoundaries_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<SignId>("sign");

    using S = SignId;
    const struct {
        int day, month;
        SignId sign;
    } rows[] = {
        // clang-format off
        {1, 1, S::Stag},     {20, 1, S::Stag},    {21, 1, S::Crane},   {17, 2, S::Crane},
        {18, 2, S::Seal},    {29, 2, S::Seal},    {17, 3, S::Seal},    {18, 3, S::Bear},
        {14, 4, S::Bear},    {15, 4, S::Adder},   {12, 5, S::Adder},   {13, 5, S::Bee},
        {9, 6, S::Bee},      {10, 6, S::Otter},   {7, 7, S::Otter},    {8, 7, S::Cat},
        {4, 8, S::Cat},      {5, 8, S::Salmon},   {1, 9, S::Salmon},   {2, 9, S::Swan},
        {29, 9, S::Swan},    {30, 9, S::Goose},   {27, 10, S::Goose},  {28, 10, S::Owl},
        {24, 11, S::Owl},    {25, 11, S::Raven},  {22, 12, S::Raven},  {23, 12, S::Wren},
        {24, 12, S::Stag},   {31, 12, S::Stag},
        // clang-format on
    };
    // Each row is named "day/month", for example "18/2".
    for (const auto &row : rows) {
        const QByteArray name = QByteArray::number(row.day) + "/" + QByteArray::number(row.month);
        QTest::newRow(name.constData()) << row.day << row.month << row.sign;
    }
}

void EngineTest::determinationBoundaries()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(SignId, sign);
    // The sign is compared as an optional, so an empty result fails against any expected sign.
    QCOMPARE(determineSign(day, month), std::optional<SignId>(sign));
}

void EngineTest::determinationIgnoresYear()
{
    // The engine takes no year at all; the same pair validates in any year but February 29.
    for (int year : {1900, 1901, 2099}) {
        BirthDetails details{"A", "", "B", 23, 12, year};
        QCOMPARE(validateBirthDetails(details), ValidationOutcome::Valid);
        QCOMPARE(determineSign(details.day, details.month), std::optional<SignId>(SignId::Wren));
    }
}

// 30/2 has no sign although 29/2 has one: determineSign takes no year, so it must accept 29
// February. Day 0, day 32, month 0 and month 13 are out of range and must also give an empty
// result.
void EngineTest::impossibleDatesHaveNoSign()
{
    // clang-format off
    for (auto [day, month] : {std::pair{30, 2}, {31, 2}, {31, 4}, {31, 6}, {31, 9}, {31, 11},
                              {0, 1}, {32, 1}, {1, 0}, {1, 13}})
        QVERIFY2(!determineSign(day, month), qPrintable(QString("%1/%2").arg(day).arg(month)));
    // clang-format on
}

// The year 2000 is a leap year, so 29 February is valid. Over all 12 × 31 pairs, the sign exists
// exactly where validation says Valid.
void EngineTest::everyValidDateHasOneSign()
{
    std::map<SignId, int> daysPerSign;
    int validPairs = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const BirthDetails details{"A", "", "B", day, month, 2000};
            const bool valid = validateBirthDetails(details) == ValidationOutcome::Valid;
            const std::optional<SignId> sign = determineSign(day, month);
            // A pair that gets a sign but fails validation, or the other way round, fails here.
            QCOMPARE(sign.has_value(), valid);
            if (sign) {
                ++validPairs;
                ++daysPerSign[*sign];
            }
        }
    }
    // 31 × 12 = 372 pairs less the six impossible ones (30/2, 31/2, 31/4, 31/6, 31/9, 31/11)
    // leaves 366.
    QCOMPARE(validPairs, 366);
    QCOMPARE(int(daysPerSign.size()), kSignCount);
    for (const auto &[sign, days] : daysPerSign) {
        // With the fourteen signs of the boundary table, twelve signs of 28 days plus Seal's 29
        // and Wren's 1 give 336 + 29 + 1 = 366.
        const int expected = sign == SignId::Seal ? 29 : sign == SignId::Wren ? 1 : 28;
        QCOMPARE(days, expected);
    }
}

// No widgets are used, so the test runs with a GUI-less application object.
QTEST_GUILESS_MAIN(EngineTest)
#include "engine_test.moc"
