// The key filter and the validation over every input: names built key by key through the filter
// hold only what it lets in, every key either gets in or is complained about, and the
// validation's outcome and the sign agree with the calendar.
#include "engine/engine.h"
#include "fuzz_check.h"

#include <QDate>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tarnholt;

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kBlank = 32;

bool isUpper(int code)
{
    return code >= 'A' && code <= 'Z';
}

bool isLower(int code)
{
    return code >= 'a' && code <= 'z';
}

// Types keys into a name box as the main window does: backspace takes the last character, Enter
// adds nothing, every other let-in code is added.
std::string typedName(FuzzedDataProvider &input)
{
    std::string box;
    const std::size_t keys = input.ConsumeIntegralInRange<std::size_t>(0, 40);
    for (std::size_t i = 0; i < keys && input.remaining_bytes() > 0; ++i) {
        // Mostly 8-bit codes as the box sends them, now and then any int at all.
        const int code = input.ConsumeBool() ? input.ConsumeIntegral<std::uint8_t>()
                                             : input.ConsumeIntegral<int>();
        const KeyFilterResult result = filterNameKey(code);

        FUZZ_CHECK(result.complain == (result.code == 0), "complaint iff the key is swallowed");
        FUZZ_CHECK(result.code == 0 || isUpper(result.code) || result.code == kBackspace ||
                       result.code == kEnter || result.code == kBlank,
                   "only A-Z, blank, backspace and Enter get in");
        const bool letter = isUpper(code) || isLower(code);
        const bool passes = code == kBackspace || code == kEnter || code == kBlank;
        FUZZ_CHECK(letter || passes || result.complain, "any other key is complained about");
        if (letter)
            FUZZ_CHECK(result.code == (isLower(code) ? code - ('a' - 'A') : code),
                       "a letter comes in as its capital");
        if (passes)
            FUZZ_CHECK(result.code == code && !result.complain, "backspace, Enter, blank pass");

        if (result.code == kBackspace) {
            if (!box.empty())
                box.pop_back();
        } else if (result.code != 0 && result.code != kEnter) {
            box += char(result.code);
        }
    }
    return box;
}

bool dayAndMonthExist(int day, int month)
{
    // 2000 is a leap year, so 29 February exists.
    return QDate::isValid(2000, month, day);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    BirthDetails details;
    details.firstName = typedName(input);
    details.middleName = typedName(input);
    details.lastName = typedName(input);
    for (const std::string *name : {&details.firstName, &details.middleName, &details.lastName}) {
        for (const char c : *name)
            FUZZ_CHECK(isUpper(c) || c == ' ', "names hold capitals and blanks only");
    }

    // The lists offer days 1 to 31, months 1 to 12 and the years 1900 to 2099; now and then
    // any int at all, where only totality is asked for.
    const bool fromTheLists = input.ConsumeBool();
    if (fromTheLists) {
        details.day = input.ConsumeIntegralInRange(1, 31);
        details.month = input.ConsumeIntegralInRange(1, 12);
        details.year = input.ConsumeIntegralInRange(kFirstYear, kLastYear);
    } else {
        details.day = input.ConsumeIntegral<int>();
        details.month = input.ConsumeIntegral<int>();
        details.year = input.ConsumeIntegral<int>();
    }

    const ValidationOutcome outcome = validateBirthDetails(details);
    const ValidationMessage message = messageFor(outcome);
    FUZZ_CHECK(message.text.empty() == (outcome == ValidationOutcome::Valid),
               "a message for every outcome but Valid");
    const std::optional<SignId> sign = determineSign(details.day, details.month);
    FUZZ_CHECK(sign.has_value() == dayAndMonthExist(details.day, details.month),
               "a sign iff the day and month exist");
    if (sign)
        FUZZ_CHECK(int(*sign) >= 1 && int(*sign) <= kSignCount, "a sign of the fourteen");
    if (!fromTheLists)
        return 0;

    const bool dateExists = QDate::isValid(details.year, details.month, details.day);
    const bool namesGiven = !details.firstName.empty() && !details.lastName.empty();
    FUZZ_CHECK((outcome == ValidationOutcome::Valid) == (namesGiven && dateExists),
               "Valid iff both names are given and the date exists");
    if (details.firstName.empty())
        FUZZ_CHECK(outcome == ValidationOutcome::FirstNameMissing, "first name checked first");
    else if (details.lastName.empty())
        FUZZ_CHECK(outcome == ValidationOutcome::LastNameMissing, "then the last name");
    else if (!dateExists)
        FUZZ_CHECK(outcome == (details.month == 2 ? ValidationOutcome::FebruaryDayInvalid
                                                  : ValidationOutcome::Day31Invalid),
                   "then the date, February apart");
    if (outcome == ValidationOutcome::Valid)
        FUZZ_CHECK(sign.has_value(), "every valid date has a sign");
    return 0;
}
