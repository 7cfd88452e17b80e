// The engine's validation and determination over every date the main window's lists offer,
// against the least any answer can cost: one look-up in a flat table of signs.

#include "engine/engine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

using tarnholt::BirthDetails;
using tarnholt::determineSign;
using tarnholt::kFirstYear;
using tarnholt::kLastYear;
using tarnholt::signNumber;
using tarnholt::validateBirthDetails;
using tarnholt::ValidationOutcome;

constexpr int kDays = 31;
constexpr int kMonths = 12;
constexpr int kDatesPerRound = kDays * kMonths * (kLastYear - kFirstYear + 1);

// kFlatTable[month][day]: the sign's number, 0 for a day the month does not have.
using FlatTable = std::array<std::array<std::uint8_t, kDays + 1>, kMonths + 1>;

FlatTable makeFlatTable()
{
    FlatTable table{};
    for (int month = 1; month <= kMonths; ++month) {
        for (int day = 1; day <= kDays; ++day) {
            if (const auto sign = determineSign(day, month))
                table[month][day] = static_cast<std::uint8_t>(signNumber(*sign));
        }
    }
    return table;
}

// Every date's answer is kept in a register, so that each is really worked out, while
// nothing else is forced out to memory as a full compiler barrier would (that would make
// each loop reload what it had already checked). The bounds go through DoNotOptimize, so
// that neither loop can be folded out of the years.
template <typename Value> void keepInRegister(Value value)
{
    asm volatile("" : : "r"(value));
}

void loadBounds(int &first, int &last)
{
    first = kFirstYear;
    last = kLastYear;
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(last);
}

// Validation, then determination for the valid dates; the answer is the sign's number or 0.
void BM_Engine(benchmark::State &state)
{
    BirthDetails details;
    details.firstName = "ANNE";
    details.lastName = "SMITH";
    for (auto _ : state) {
        int firstYear = 0;
        int lastYear = 0;
        loadBounds(firstYear, lastYear);
        for (int year = firstYear; year <= lastYear; ++year) {
            details.year = year;
            for (int month = 1; month <= kMonths; ++month) {
                details.month = month;
                for (int day = 1; day <= kDays; ++day) {
                    details.day = day;
                    int answer = 0;
                    if (validateBirthDetails(details) == ValidationOutcome::Valid) {
                        if (const auto sign = determineSign(day, month))
                            answer = signNumber(*sign);
                    }
                    keepInRegister(answer);
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kDatesPerRound);
}
BENCHMARK(BM_Engine);

void BM_FlatTable(benchmark::State &state)
{
    FlatTable table = makeFlatTable();
    // Its contents are unknown to the compiler, as a table read from somewhere would be.
    benchmark::DoNotOptimize(table);
    for (auto _ : state) {
        int firstYear = 0;
        int lastYear = 0;
        loadBounds(firstYear, lastYear);
        for (int year = firstYear; year <= lastYear; ++year) {
            for (int month = 1; month <= kMonths; ++month) {
                for (int day = 1; day <= kDays; ++day) {
                    int answer = table[month][day];
                    keepInRegister(answer);
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kDatesPerRound);
}
BENCHMARK(BM_FlatTable);

} // namespace

BENCHMARK_MAIN();
