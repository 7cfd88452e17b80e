#pragma once

#include <string>

namespace tarnholt {

// What the user entered on the main window, read afresh at every request.
struct BirthDetails {
    std::string firstName;
    std::string middleName;
    std::string lastName;
    int day = 1;
    int month = 1;
    int year = 1900;
};

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2099;

} // namespace tarnholt
