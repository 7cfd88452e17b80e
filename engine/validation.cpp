#include "engine/validation.h"

namespace tarnholt {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

ValidationOutcome ValidateBirthDetails(const BirthDetails &details)
{
    // A name of blanks only counts as given: the check is for the empty text alone.
    if (details.FirstName.empty())
        return ValidationOutcome::FirstNameMissing;
    if (details.LastName.empty())
        return ValidationOutcome::LastNameMissing;
    if (details.Month == 2) {
        const int lastDay = IsLeapYear(details.Year) ? 29 : 28;
        if (details.Day > lastDay)
            return ValidationOutcome::FebruaryDayInvalid;
    }
    const bool thirtyDayMonth =
        details.Month == 4 || details.Month == 6 || details.Month == 9 || details.Month == 11;
    if (thirtyDayMonth && details.Day == 31)
        return ValidationOutcome::Day31Invalid;
    return ValidationOutcome::Valid;
}

ValidationMessage MessageFor(ValidationOutcome outcome)
{
    switch (outcome) {
    case ValidationOutcome::Valid:
        break;
    case ValidationOutcome::FirstNameMissing:
        return {"Please Enter First Name !", MessageIcon::None, FocusAfterMessage::FirstName};
    case ValidationOutcome::LastNameMissing:
        return {"Please Enter Your Last Name !", MessageIcon::None, FocusAfterMessage::LastName};
    case ValidationOutcome::FebruaryDayInvalid:
        return {"Please Enter Correct Date Or Month!", MessageIcon::Information,
                FocusAfterMessage::Unchanged};
    case ValidationOutcome::Day31Invalid:
        return {"Please Enter Correct Date Or Month !", MessageIcon::Information,
                FocusAfterMessage::Unchanged};
    }
    return {"", MessageIcon::None, FocusAfterMessage::Unchanged};
}

} // namespace tarnholt
