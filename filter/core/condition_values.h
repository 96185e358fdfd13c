#pragma once
// What the digit conditions compute from one bet: sums and their classes, the
// 012 road, 大中小, prime/composite, remainder sums, the digit-set classes
// (热温冷, 邻孤传, 复隔中), fixed digits, position sums and products, and the
// amplitudes against the latest draw. Digits come in position order, hundreds
// first; nothing here sorts them.

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace cond {

using Digits = std::span<const int>;

// Class (0, 1 or 2) of each digit 0..9 for a three-class condition.
using ClassTable = std::array<int, 10>;

int digitSum(Digits d);
int sumTail(Digits d); // 合值: the sum's last digit

// 特码和: the sum of the digits of one class, every position counted.
int evenSum(Digits d);
int oddSum(Digits d);
int bigSum(Digits d);   // digits 5..9
int smallSum(Digits d); // digits 0..4

// Positions whose digit has the road (digit mod 3).
int roadCount(Digits d, int road);

ClassTable roadClasses();           // road 0, 1, 2
ClassTable bigMiddleSmallClasses(); // 大 7-9, 中 3-6, 小 0-2
// First class: the digit's character is in `first`; second: else in
// `second`; third: every other digit.
ClassTable setClasses(const QString& first, const QString& second);

int classCount(Digits d, const ClassTable& t, int cls);
// The three class counts written one after the other ("201").
QString countCode(Digits d, const ClassTable& t);
// The name of each digit's class, position 0 first; names holds the three
// class names in order ("大中小", "DZX", "012").
QString classPattern(Digits d, const ClassTable& t, QStringView names);

// The count code occurs in the box text (trimmed by the caller, not
// upper-cased).
bool countCodeMatches(Digits d, const ClassTable& t, const QString& text);
// Either class pattern occurs in the box text. Conditions with letter names
// search the upper-cased text; pass empty letters for digit-named ones.
bool classPatternMatches(Digits d, const ClassTable& t, QStringView names, QStringView letters, const QString& text);

// Positions whose digit's character occurs in the text (a digit set, a prime
// set, or the value of a fixed-digit row).
int setCount(Digits d, const QString& set);
// "1" for a digit in the set, "0" for the others, position 0 first.
QString setPattern(Digits d, const QString& set);

// "合值质合": option 0 "质数", 1 "合数", -1 none selected (never fails).
bool tailPrimeHolds(Digits d, const QString& primeSet, int option);
// "合值大中小": option 0 "大", 1 "中", 2 "小"; with none selected it fails.
bool tailClassHolds(Digits d, int option);

// Sum of (digit mod k) over the positions, not the digit sum's remainder.
int remainderSum(Digits d, int k);

// "单码": with no position ticked it holds; else one ticked position's digit
// occurs in v.
bool fixedDigitHolds(Digits d, const std::array<bool, 3>& positions, const QString& v);
// "两码": pairs 百十, 百个, 十个 as ordered two-digit texts, searched in v.
bool fixedPairHolds(Digits d, const std::array<bool, 3>& pairs, const QString& v);

// 位和与位差 row 0..5: 百+十, 百+个, 十+个, |百-十|, |百-个|, |十-个|.
int positionSumOrDifference(Digits d, int row);
int positionProductSum(Digits d);        // 百×1 + 十×2 + 个×3
int reversePositionProductSum(Digits d); // 百×3 + 十×2 + 个×1

// The latest draw's digits, or nothing when its first `count` characters are
// not all digits (a play without draws).
std::optional<std::array<int, 3>> latestDigits(const QString& latest, int count);
// |S - the latest draw's sum|.
int sumAmplitude(Digits d, const std::array<int, 3>& latest);
int positionAmplitude(Digits d, const std::array<int, 3>& latest, int position);
// The smallest amplitude of all positions, starting from 9.
int minAmplitude(Digits d, const std::array<int, 3>& latest);

} // namespace cond
