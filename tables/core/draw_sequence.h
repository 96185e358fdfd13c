#pragma once
// Values the analysis tables derive from a draw and the draws above it in the
// analysed range. Draws before the range are never read, so the first rows of
// a range have no value (nothing in the result).

#include "store/core/draw.h"
#include "tables/core/draw_features.h"

#include <array>
#include <optional>
#include <vector>

namespace ana {

using DigitRows = std::vector<std::vector<int>>;

// The digits of each draw; a number that is not noNum digits gives zeros.
DigitRows digitRows(const Draws& draws, int noNum);

// One letter per position and the number of digits of each of three classes,
// in the order of the table's groups.
struct ThreeClasses
{
    QString pattern;
    std::array<int, 3> counts{};
    // The counts written one after the other ("201").
    QString combination() const;
};

// One row against what stood above it.
ThreeClasses hotWarmColdOf(DigitSpan current, const std::array<int, 10>& windowCounts);
ThreeClasses neighbourIsolatedPassedOf(DigitSpan current, DigitSpan previous);
ThreeClasses repeatSkipMiddleOf(DigitSpan current, DigitSpan previous, DigitSpan beforePrevious);

// 热/温/冷: how often each digit stood in the `period` rows directly above
// (digits::hotWarmCold); rows 1..period have no class.
std::vector<std::optional<ThreeClasses>> hotWarmCold(const DigitRows& rows, int period);
// 邻/孤/传 against the row above.
std::vector<std::optional<ThreeClasses>> neighbourIsolatedPassed(const DigitRows& rows);
// 复/隔/中 against the two rows above.
std::vector<std::optional<ThreeClasses>> repeatSkipMiddle(const DigitRows& rows);

// Box (digit anywhere, same digits in any order) or straight (digit at its
// position, same number in the same order) omissions of each row.
struct OmissionRow
{
    std::vector<int> positions; // draws since the current digit last stood (there)
    int smallest = 0;
    int total = 0;
    int sinceSame = 0;   // draws since the same number
    int timesBefore = 0; // how often the same number came before
};
// One pass with counters, linear in the number of rows.
std::vector<OmissionRow> omissionRows(const DigitRows& rows, bool box);

} // namespace ana
