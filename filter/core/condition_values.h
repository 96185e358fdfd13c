#pragma once
// What the digit conditions compute from one bet: sums of digit classes,
// roads, remainder sums, fixed digits and pairs, position sums and products,
// and the amplitudes against the latest draw. Digits come in position order,
// hundreds first. The class codes and patterns are the condition table's.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cond {

using Digits = std::span<const int>;

int digitSum(Digits d);
int sumTail(Digits d); // 合值: the sum's last digit

// 特码和: the sum of the digits of one class, every position counted.
int evenSum(Digits d);
int oddSum(Digits d);
int bigSum(Digits d);   // big digits
int smallSum(Digits d); // small digits

// Positions whose digit has the road.
int roadCount(Digits d, int road);

// Sum of (digit mod k) over the positions, not the digit sum's remainder.
int remainderSum(Digits d, int k);

// "单码": positions bit p = position p ticked; with none ticked it holds,
// else one ticked position's digit is in the digit mask of the value.
bool fixedDigitHolds(Digits d, unsigned positions, std::uint16_t valueDigits);
// "两码": pairs bit 0..2 = 百十, 百个, 十个, each an ordered two-digit text
// searched in the value box: pairCounts is keyOccurrences(box text, 2).
bool fixedPairHolds(Digits d, unsigned pairs, const std::vector<int>& pairCounts);

// 位和与位差 row 0..5: 百+十, 百+个, 十+个, |百-十|, |百-个|, |十-个|.
int positionSumOrDifference(Digits d, int row);
int positionProductSum(Digits d);        // 百×1 + 十×2 + 个×3
int reversePositionProductSum(Digits d); // 百×3 + 十×2 + 个×1

// The latest draw's digits, or nothing when its first `count` characters are
// not all digits (a play without draws).
std::optional<std::array<int, 3>> latestDigits(const QString& latest, int count = 3);
// The latest draw's digit at one position, or nothing when it is no digit.
std::optional<int> latestDigitAt(const QString& latest, int position);
// |S - the latest draw's sum|.
int sumAmplitude(Digits d, const std::array<int, 3>& latest);
int positionAmplitude(Digits d, int latestDigit, int position);
// The smallest amplitude of all positions, starting from 9.
int minAmplitude(Digits d, const std::array<int, 3>& latest);

} // namespace cond
