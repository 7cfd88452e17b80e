#include "engine/validation.h"

namespace tarnholt {

ValidationMessage messageFor(ValidationOutcome outcome)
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
