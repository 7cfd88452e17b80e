/*
 * Turns a validation outcome into the text, icon and focus that the window shows for it; each text
 * is marked for translation under the Messages context.
 */
#include "engine/validation.h"

#include "engine/translatable.h"

namespace tarnholt {

ValidationMessage messageFor(ValidationOutcome outcome)
{
    switch (outcome) {
    case ValidationOutcome::Valid:
        break;
    case ValidationOutcome::FirstNameMissing:
        return {TARNHOLT_TRANSLATE_NOOP("Messages", "Please Enter First Name !"), MessageIcon::None,
                FocusAfterMessage::FirstName};
    case ValidationOutcome::LastNameMissing:
        return {TARNHOLT_TRANSLATE_NOOP("Messages", "Please Enter Your Last Name !"),
                MessageIcon::None, FocusAfterMessage::LastName};
    // Date faults show the Information icon and leave focus where it is, unlike the name faults.
    case ValidationOutcome::FebruaryDayInvalid:
        return {TARNHOLT_TRANSLATE_NOOP("Messages", "Please Enter Correct Date Or Month!"),
                MessageIcon::Information, FocusAfterMessage::Unchanged};
    case ValidationOutcome::Day31Invalid:
        return {TARNHOLT_TRANSLATE_NOOP("Messages", "Please Enter Correct Date Or Month !"),
                MessageIcon::Information, FocusAfterMessage::Unchanged};
    }
    // Reached by Valid and by any value outside the enumerators; the empty text tells callers
    // there is no message.
    return {"", MessageIcon::None, FocusAfterMessage::Unchanged};
}

} // namespace tarnholt
