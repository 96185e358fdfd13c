#pragma once
// 位和位差: for each pair of digit positions, the absolute difference (groups
// 1-3) and the sum (groups 4-6) of its two digits.

#include <array>

class QString;

namespace omission {

struct PositionPair
{
    int a; // positions, 0 = 百
    int b;
    bool sum; // sum, else absolute difference
    const char* prefix;
};
// The six groups in grid order.
extern const std::array<PositionPair, 6> kPositionPairs;

// The pair's value of a number; -1 when either character is not a digit.
int PositionPairValue(const QString& number, const PositionPair& pair);

} // namespace omission
