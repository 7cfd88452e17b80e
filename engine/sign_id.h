#pragma once

namespace tarnholt {

// The fourteen signs in the order of their runs through the year from 24 December.
// The number is also the 1-based position of the sign's picture.
enum class SignId {
    Stag = 1,
    Crane,
    Seal,
    Bear,
    Adder,
    Bee,
    Otter,
    Cat,
    Salmon,
    Swan,
    Goose,
    Owl,
    Raven,
    Wren,
};

inline constexpr int kSignCount = 14;

constexpr int signNumber(SignId sign)
{
    return static_cast<int>(sign);
}

} // namespace tarnholt
