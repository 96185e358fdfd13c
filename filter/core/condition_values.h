#pragma once
// What the digit conditions compute from one bet beyond the features of
// app/core/number_features.h: sums of digit classes, roads, fixed digits and
// pairs, and the latest draw the amplitudes are taken against. Digits come in
// position order, hundreds first. The class codes and patterns are the
// condition table's.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cond {

using Digits = std::span<const int>;

// 特码和: the sum of the digits of one class, every position counted.
int evenSum(Digits d);
int oddSum(Digits d);
int bigSum(Digits d);   // big digits
int smallSum(Digits d); // small digits

// Positions whose digit has the road.
int roadCount(Digits d, int road);

// "单码": positions bit p = position p ticked; with none ticked it holds,
// else one ticked position's digit is in the digit mask of the value.
bool fixedDigitHolds(Digits d, unsigned positions, std::uint16_t valueDigits);
// "两码": pairs bit 0..2 = 百十, 百个, 十个, each an ordered two-digit text
// searched in the value box: pairCounts is keyOccurrences(box text, 2).
bool fixedPairHolds(Digits d, unsigned pairs, const std::vector<int>& pairCounts);

// The latest draw's digits, or nothing when its first `count` characters are
// not all digits (a play without draws).
std::optional<std::array<int, 3>> latestDigits(const QString& latest, int count = 3);
// The latest draw's digit at one position, or nothing when it is no digit.
std::optional<int> latestDigitAt(const QString& latest, int position);

} // namespace cond
