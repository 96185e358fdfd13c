#pragma once
// What is computed from a number's digits: 和值, 跨度, AC值, consecutive
// digits, 号码类型, remainder sums, position sums and products, gaps and
// amplitudes. The tables, the filter, the charts and the omission lists all
// take them from here, as they take the digit classes from digits.h, so a rule
// is changed in one place. Digits are 0..9 in position order (百 first) unless
// a parameter says sorted. The filter tests every bet of a run with them, so
// they are inline and allocate nothing; only the 号码类型 text is made out of
// line.

#include <QString>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>

namespace features {

using Digits = std::span<const int>;

// The digits that occur, bit d for the digit d.
constexpr std::uint16_t digitMask(Digits d)
{
    unsigned mask = 0;
    for (int v : d)
        mask |= 1u << v;
    return std::uint16_t(mask);
}

// ---- Two digits ----

// 位和 and 位差 of two digits: their sum and how far apart they are. The
// gaps and the AC value measure digits apart as 位差 does.
constexpr int pairSum(int a, int b)
{
    return a + b;
}
constexpr int pairDifference(int a, int b)
{
    // Written as an absolute value so that it compiles without a branch.
    const int d = a - b;
    return d < 0 ? -d : d;
}

// ---- Sums ----

// 和值 of the digits of any range: a container, or a view that reads them
// from a number's text.
template <std::ranges::input_range Range> constexpr int sumOf(Range&& digits)
{
    int s = 0;
    for (int v : digits)
        s += v;
    return s;
}
constexpr int sum(Digits d)
{
    return sumOf(d);
}

// 合值: the last digit of a 和值.
constexpr int tail(int sum)
{
    return sum % 10;
}
constexpr int sumTail(Digits d)
{
    return tail(sum(d));
}

// The sum of the digits of one class, the class as bit d for the digit d
// (digits::maskOf): 奇数和, 偶数和, 大数和, 小数和. The class is added, not
// branched on: a drawn digit's class is unpredictable.
template <std::ranges::input_range Range> constexpr int classSumOf(Range&& digits, std::uint16_t classMask)
{
    int s = 0;
    for (int v : digits)
        s += v * int((classMask >> v) & 1u);
    return s;
}
constexpr int classSum(Digits d, std::uint16_t classMask)
{
    return classSumOf(d, classMask);
}

// Sum of (digit mod k) over the digits, not the sum's remainder.
constexpr int remainderSum(Digits d, int k)
{
    int s = 0;
    for (int v : d)
        s += v % k;
    return s;
}

// ---- Span, AC value, gaps ----

// 跨度 of digits in ascending order; 0 for none.
constexpr int spanOfSorted(Digits sorted)
{
    return sorted.empty() ? 0 : sorted.back() - sorted.front();
}

// 跨度 of digits in any order: the largest digit minus the smallest; 0 for none.
constexpr int span(Digits d)
{
    if (d.empty())
        return 0;
    // The smallest and the largest digit, in that order.
    int ends[2] = {d[0], d[0]};
    for (int v : d) {
        ends[0] = v < ends[0] ? v : ends[0];
        ends[1] = v > ends[1] ? v : ends[1];
    }
    return spanOfSorted(ends);
}

// AC值: how many different differences the pairs of digits make, 0 among them.
constexpr int acValue(Digits d)
{
    unsigned seen = 0;
    for (std::size_t i = 0; i < d.size(); ++i)
        for (std::size_t j = i + 1; j < d.size(); ++j)
            seen |= 1u << pairDifference(d[i], d[j]);
    return std::popcount(seen);
}

// 间距个数: how many different gaps lie between neighbouring positions.
constexpr int distinctGaps(Digits d)
{
    unsigned seen = 0;
    for (std::size_t j = 1; j < d.size(); ++j)
        seen |= 1u << pairDifference(d[j - 1], d[j]);
    return std::popcount(seen);
}

// ---- Consecutive digits and the number type ----

// Whether 9 and 0 count as consecutive, as if the digits stood in a ring.
enum class Wrap
{
    None,
    NineAndZero,
};

// The digits with another digit of the number one above or below, bit d for
// the digit d.
constexpr std::uint16_t consecutiveDigits(Digits d, Wrap wrap)
{
    constexpr unsigned kNineAndZero = (1u << 9) | 1u;
    const unsigned present = digitMask(d);
    unsigned linked = present & ((present << 1) | (present >> 1));
    if (wrap == Wrap::NineAndZero && (present & kNineAndZero) == kNineAndZero)
        linked |= kNineAndZero;
    return std::uint16_t(linked);
}

// How many different digits are consecutive.
constexpr int consecutiveCount(Digits d, Wrap wrap)
{
    return std::popcount(unsigned(consecutiveDigits(d, wrap)));
}

// 组六 type of digits that all differ, by how many of them are consecutive with
// 9 and 0 touching: 0 杂六, 2 半顺, 3 顺子.
constexpr int groupSixType(Digits d)
{
    return consecutiveCount(d, Wrap::NineAndZero);
}

// 号码类型 of three values: 豹子 (all equal), 组三 (two equal), 组六 (all
// differ). Only equality counts, so three characters of a text are typed as
// three digits are.
enum class NumberType
{
    Triple,
    Pair,
    AllDiffer,
};
constexpr NumberType numberType(int a, int b, int c)
{
    if (a == b && b == c)
        return NumberType::Triple;
    return a == b || b == c || a == c ? NumberType::Pair : NumberType::AllDiffer;
}

// 号码类型 of the first three digits with the 组六 split by consecutive
// digits (9 and 0 touching), as the tables and lists show it.
enum class NumberKind
{
    Triple,       // 豹子
    Pair,         // 组3
    Straight,     // 组6(顺子)
    HalfStraight, // 组6(半顺)
    Mixed,        // 组6(杂六)
};
constexpr NumberKind numberKind(Digits d)
{
    switch (numberType(d[0], d[1], d[2])) {
    case NumberType::Triple:
        return NumberKind::Triple;
    case NumberType::Pair:
        return NumberKind::Pair;
    case NumberType::AllDiffer:
        break;
    }
    const int consecutive = groupSixType(d.first(3));
    return consecutive == 3 ? NumberKind::Straight : consecutive == 2 ? NumberKind::HalfStraight : NumberKind::Mixed;
}
// "豹子", "组3", "组6(顺子)", "组6(半顺)" or "组6(杂六)".
QString numberKindText(NumberKind kind);
inline QString numberTypeText(Digits d)
{
    return numberKindText(numberKind(d));
}

// ---- Positions ----

// The position pairs of 位和 and 位差 in their order: 百十, 百个, 十个.
inline constexpr std::array<std::array<int, 2>, 3> kPositionPairs{{{0, 1}, {0, 2}, {1, 2}}};

// 位和与位差 row 0..5: 百+十, 百+个, 十+个, |百-十|, |百-个|, |十-个|.
constexpr int positionSumOrDifference(Digits d, int row)
{
    const auto [a, b] = kPositionPairs[std::size_t(row % 3)];
    const int x = d[std::size_t(a)], y = d[std::size_t(b)];
    return row < 3 ? pairSum(x, y) : pairDifference(x, y);
}

// 位积和 百×1 + 十×2 + 个×3 and 反位积和 百×3 + 十×2 + 个×1.
constexpr int positionProductSum(Digits d)
{
    return d[0] + d[1] * 2 + d[2] * 3;
}
constexpr int reversePositionProductSum(Digits d)
{
    return d[0] * 3 + d[1] * 2 + d[2];
}

// ---- Amplitudes against the previous draw ----

// 振幅: how far a digit, or a sum, moved from the previous draw's.
constexpr int amplitude(int value, int previous)
{
    return pairDifference(value, previous);
}

// 和值振幅.
constexpr int sumAmplitude(Digits d, Digits previous)
{
    return amplitude(sum(d), sum(previous));
}

// 最小振幅: the smallest amplitude of the positions both numbers have; 9 when
// they have none.
constexpr int smallestAmplitude(Digits d, Digits previous)
{
    int smallest = 9;
    for (std::size_t p = 0; p < d.size() && p < previous.size(); ++p) {
        const int a = amplitude(d[p], previous[p]);
        smallest = a < smallest ? a : smallest;
    }
    return smallest;
}

} // namespace features
