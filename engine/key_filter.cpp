/*
 * Filters a name box's key codes: capitals, backspace, Enter and blank pass, and anything else is
 * swallowed with a complaint.
 */
#include "engine/key_filter.h"

namespace tarnholt {

namespace {
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kBlank = 32;
constexpr int kCaseOffset = 'a' - 'A';
} // namespace

KeyFilterResult filterNameKey(int code)
{
    if (code >= 'A' && code <= 'Z')
        return {code, false};
    // Subtracting kCaseOffset (32) raises a letter: 'q' is 113 and comes in as 81, 'Q'.
    if (code >= 'a' && code <= 'z')
        return {code - kCaseOffset, false};
    if (code == kBackspace || code == kEnter || code == kBlank)
        return {code, false};
    return {0, true};
}

} // namespace tarnholt
