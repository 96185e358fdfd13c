#pragma once
// 单码 … 九码: one row per group of k different digits (k = 1..9), hit by a
// draw with enough digit positions in the group.

#include <QString>

#include <cstdint>

namespace omission {

// Bit d set for every digit character d of the text.
std::uint16_t DigitMask(const QString& digits);
// The first noNum positions whose digit lies in the group; a digit that
// occurs twice counts twice.
int PositionsInGroup(const QString& number, int noNum, std::uint16_t group);
// A group of k digits is hit by 1 position or more (k = 1), 2 or more (k = 2),
// exactly 3 (k = 3..9).
bool GroupCountHits(int count, int k);

} // namespace omission
