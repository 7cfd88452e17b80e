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

// Gregorian rule: 1900 and 2100 are not leap years, 2000 is.
bool IsLeapYear(int year);

ValidationOutcome ValidateBirthDetails(const BirthDetails &details);

// The message for every outcome but Valid (whose message is empty).
ValidationMessage MessageFor(ValidationOutcome outcome);

} // namespace tarnholt
