#pragma once

#include "engine/birth_details.h"

#include <string_view>

namespace tarnholt {

enum class ValidationOutcome {
    Valid,
    FirstNameMissing,
    LastNameMissing,
    FebruaryDayInvalid,
    Day31Invalid,
};

enum class MessageIcon { None, Information };

// Where the keyboard focus goes once the user has read the message.
enum class FocusAfterMessage { Unchanged, FirstName, LastName };

struct ValidationMessage {
    std::string_view text;
    MessageIcon icon;
    FocusAfterMessage focus;
};

// Both are defined here so that a caller's compiler can see through them.

// Gregorian rule: 1900 and 2100 are not leap years, 2000 is.
constexpr bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr ValidationOutcome validateBirthDetails(const BirthDetails &details)
{
    // A name of blanks only counts as given: the check is for the empty text alone.
    if (details.firstName.empty())
        return ValidationOutcome::FirstNameMissing;
    if (details.lastName.empty())
        return ValidationOutcome::LastNameMissing;
    // Every month has its first 28 days; only the days after them need a closer look.
    if (details.day <= 28)
        return ValidationOutcome::Valid;
    if (details.month == 2) {
        const int lastDay = isLeapYear(details.year) ? 29 : 28;
        if (details.day > lastDay)
            return ValidationOutcome::FebruaryDayInvalid;
    }
    const bool thirtyDayMonth =
        details.month == 4 || details.month == 6 || details.month == 9 || details.month == 11;
    if (thirtyDayMonth && details.day == 31)
        return ValidationOutcome::Day31Invalid;
    return ValidationOutcome::Valid;
}

// The message for every outcome but Valid (whose message is empty); its text is translated
// under kMessagesContext where it is shown.
ValidationMessage messageFor(ValidationOutcome outcome);

} // namespace tarnholt
