#pragma once

#include "engine/translatable.h"

#include <string_view>

namespace tarnholt {

inline constexpr std::string_view kOnlyAlphabetMessage =
    TARNHOLT_TRANSLATE_NOOP("Messages", "Please Enter Only Alphabet");

struct KeyFilterResult {
    int code = 0;          // the character to let into the box; 0 when the key is swallowed
    bool complain = false; // show kOnlyAlphabetMessage
};

// Letters come through in upper case; backspace, Enter and blank pass; anything else is
// swallowed with a complaint.
KeyFilterResult filterNameKey(int code);

} // namespace tarnholt
