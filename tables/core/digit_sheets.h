#pragma once
// The digit statistics sheets: how often each digit was drawn and its ranking,
// how long each digit has been missing, and which digits come together.

#include "tables/core/draw_sequence.h"

#include <array>
#include <vector>

namespace ana {

struct RankedDigit
{
    int digit = 0;
    int count = 0;
    friend bool operator==(const RankedDigit&, const RankedDigit&) = default;
};
using Ranking = std::array<RankedDigit, 10>;

// Every place a digit stands in, over all positions of all rows.
std::array<int, 10> digitCounts(const DigitRows& rows);
// Digits from the highest count to the lowest, in the exchange order of
// SortNoDesc over ten rows and its spare row (so digit 9 takes part too).
Ranking rankDescending(const std::array<int, 10>& counts);

struct OmissionSheet
{
    std::vector<std::array<int, 10>> straight; // per position
    std::array<int, 10> box{};
};
// Draws after the last one holding the digit (at the position / anywhere);
// a digit the range never holds there shows the number of draws in the range.
OmissionSheet omissionSheet(const DigitRows& rows, int positions);

// Pairs of positions holding a and b, counted both ways.
using Correlation = std::array<std::array<int, 10>, 10>;
Correlation correlation(const DigitRows& rows);

} // namespace ana
