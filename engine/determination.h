#pragma once

#include "engine/sign_id.h"

#include <array>
#include <optional>

namespace tarnholt {

// The date table lives here, with determineSign, so that a caller's compiler can see through
// the look-up: an answer costs about as much as reading one byte.
namespace determination_table {

struct DayRun {
    int month;
    int firstDay;
    int lastDay;
    SignId sign;
};

// Each month split into its runs, in order; every bound is inclusive.
// One line per month or two, as the runs are read.
// clang-format off
inline constexpr auto kRuns = std::to_array<DayRun>({
    {1, 1, 20, SignId::Stag},     {1, 21, 31, SignId::Crane},
    {2, 1, 17, SignId::Crane},    {2, 18, 29, SignId::Seal},
    {3, 1, 17, SignId::Seal},     {3, 18, 31, SignId::Bear},
    {4, 1, 14, SignId::Bear},     {4, 15, 30, SignId::Adder},
    {5, 1, 12, SignId::Adder},    {5, 13, 31, SignId::Bee},
    {6, 1, 9, SignId::Bee},       {6, 10, 30, SignId::Otter},
    {7, 1, 7, SignId::Otter},     {7, 8, 31, SignId::Cat},
    {8, 1, 4, SignId::Cat},       {8, 5, 31, SignId::Salmon},
    {9, 1, 1, SignId::Salmon},    {9, 2, 29, SignId::Swan},     {9, 30, 30, SignId::Goose},
    {10, 1, 27, SignId::Goose},   {10, 28, 31, SignId::Owl},
    {11, 1, 24, SignId::Owl},     {11, 25, 30, SignId::Raven},
    {12, 1, 22, SignId::Raven},   {12, 23, 23, SignId::Wren},   {12, 24, 31, SignId::Stag},
});
// clang-format on

constexpr bool runsAreOrderedWithoutGaps()
{
    for (std::size_t i = 1; i < kRuns.size(); ++i) {
        const DayRun &before = kRuns[i - 1];
        const DayRun &run = kRuns[i];
        const bool continues = run.month == before.month && run.firstDay == before.lastDay + 1;
        const bool startsMonth = run.month == before.month + 1 && run.firstDay == 1;
        if (!continues && !startsMonth)
            return false;
    }
    return kRuns.front().month == 1 && kRuns.front().firstDay == 1 && kRuns.back().month == 12 &&
           kRuns.back().lastDay == 31;
}
static_assert(runsAreOrderedWithoutGaps(), "the runs must cover each month from day 1, in order");

inline constexpr int kMonthCount = 12;
inline constexpr int kLongestMonth = 31;

// The runs laid out as one entry per day of each month, 0 where no run covers the day, so
// that an answer is one look-up rather than a walk through the runs.
inline constexpr auto kSignByDate = [] {
    std::array<std::array<unsigned char, kLongestMonth + 1>, kMonthCount + 1> table{};
    for (const DayRun &run : kRuns) {
        for (int day = run.firstDay; day <= run.lastDay; ++day)
            table[run.month][day] = static_cast<unsigned char>(run.sign);
    }
    return table;
}();

} // namespace determination_table

// Empty for the pairs no calendar has (30 February, 31 April, ...).
constexpr std::optional<SignId> determineSign(int day, int month)
{
    using namespace determination_table;
    if (month < 1 || month > kMonthCount || day < 1 || day > kLongestMonth)
        return std::nullopt;
    const int sign = kSignByDate[month][day];
    if (sign == 0)
        return std::nullopt;
    return static_cast<SignId>(sign);
}

} // namespace tarnholt
