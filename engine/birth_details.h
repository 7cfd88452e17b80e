#pragma once

#include <string>

namespace tarnholt {

// What the user entered on the main window, read afresh at every request.
struct BirthDetails {
    std::string FirstName;
    std::string MiddleName;
    std::string LastName;
    int Day = 1;
    int Month = 1;
    int Year = 1900;
};

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2099;

} // namespace tarnholt
