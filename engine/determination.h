#pragma once

#include "engine/sign_id.h"

#include <optional>

namespace tarnholt {

// Empty for the pairs no calendar has (30 February, 31 April, ...).
std::optional<SignId> DetermineSign(int day, int month);

} // namespace tarnholt
