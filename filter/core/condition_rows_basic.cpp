// The groups 遗漏, 奇偶 and 大小.
#include "filter/core/condition_rows.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"
#include "filter/core/filter_statistics.h"

#include <algorithm>

namespace filter::rows {

namespace {

// Reads the single-selection omission of one digit at one position from the DxYiLou table, indexed
// first by position and then by digit. It needs c.stats, and every row below that reaches it sets
// needsOmissions.
int dx(const Compiled& c, int position, int digit)
{
    return c.stats->yiLou.DxYiLou[std::size_t(position)][std::size_t(digit)];
}

// P fixes the position at compile time, and the rows instantiate it for 0, 1 and 2 (百位, 十位, 个位).
// For example, bet 3 7 1 with DxYiLou[0][3] = 12 gives 12 for positionOmission<0>.
template <int P> std::int64_t positionOmission(const Bet& b, const Compiled& c)
{
    return dx(c, P, b.d[P]);
}

std::int64_t smallestOmission(const Bet& b, const Compiled& c)
{
    // 9999 is the starting value of the minimum, so a bet with n = 0 returns 9999. Digits 3 7 1
    // with omissions 12, 4 and 9 give 4.
    int m = 9999;
    for (int p = 0; p < b.n; ++p)
        m = std::min(m, dx(c, p, b.d[std::size_t(p)]));
    return m;
}

std::int64_t straightOmissionSum(const Bet& b, const Compiled& c)
{
    // Adds every position's omission into a 64-bit total. With omissions 12, 4 and 9 the value is
    // 25.
    std::int64_t s = 0;
    for (int p = 0; p < b.n; ++p)
        s += dx(c, p, b.d[std::size_t(p)]);
    return s;
}

std::int64_t boxOmissionSum(const Bet& b, const Compiled& c)
{
    // ZxYiLou is indexed by digit alone, so the position plays no part and a repeated digit adds
    // its omission once per occurrence. Bet 5 5 2 with ZxYiLou[5] = 3 and ZxYiLou[2] = 6 sums to 3
    // + 3 + 6 = 12.
    std::int64_t s = 0;
    for (int p = 0; p < b.n; ++p)
        s += c.stats->yiLou.ZxYiLou[std::size_t(b.d[std::size_t(p)])];
    return s;
}

std::int64_t oddCount(const Bet& b, const Compiled&)
{
    // Each isOdd result adds 0 or 1, so the value counts positions, not distinct digits. Bet 3 3 2
    // gives 2, which 奇数个数 matches against its boxes captioned 0|1|2|3.
    int k = 0;
    for (int p = 0; p < b.n; ++p)
        k += digits::isOdd(b.d[std::size_t(p)]);
    return k;
}

std::int64_t bigCount(const Bet& b, const Compiled&)
{
    // Counts big digits position by position, the same way oddCount counts odd ones. 大数个数 matches
    // the result against the same 0..3 boxes.
    int k = 0;
    for (int p = 0; p < b.n; ++p)
        k += digits::isBig(b.d[std::size_t(p)]);
    return k;
}

// Uses the digits in bet order. This value feeds 和值奇偶, which classes it with oddClass.
std::int64_t digitSum(const Bet& b, const Compiled&)
{
    return features::sum(b.digits());
}

// Passes the digit sum through features::tail. 合值大小 then classes that result, not the sum itself,
// with bigClass.
std::int64_t sumTail(const Bet& b, const Compiled& c)
{
    return features::tail(digitSum(b, c));
}

// Class 0 is the first class of the pair: odd, big.
int oddClass(int d, const Compiled&)
{
    return digits::isOdd(d) ? 0 : 1;
}
int bigClass(int d, const Compiled&)
{
    return digits::isBig(d) ? 0 : 1;
}

// Captions for the count boxes firstBox 1 to lastBox 4 of 奇数个数 and 大数个数: four boxes, one per count
// 0 to 3.
const char* const kCounts = "0|1|2|3";

// clang-format off
const ConditionSpec kYl[] = {
    {.caption = "百位单选遗漏", .checks = Arr::chkYl, .enable = 0, .tolerance = 1,
     .kind = Kind::ValueList, .values = Arr::txtYl, .valueIndex = 0, .value = positionOmission<0>, .screenRow = 0,
     .needsOmissions = true},
    {.caption = "十位单选遗漏", .checks = Arr::chkYl, .enable = 2, .tolerance = 3,
     .kind = Kind::ValueList, .values = Arr::txtYl, .valueIndex = 1, .value = positionOmission<1>, .screenRow = 1,
     .needsOmissions = true},
    {.caption = "个位单选遗漏", .checks = Arr::chkYl, .enable = 4, .tolerance = 5,
     .kind = Kind::ValueList, .values = Arr::txtYl, .valueIndex = 2, .value = positionOmission<2>, .screenRow = 2,
     .needsOmissions = true},
    {.caption = "最小单选遗漏", .checks = Arr::chkYl, .enable = 6, .tolerance = 7,
     .kind = Kind::ValueList, .values = Arr::txtYl, .valueIndex = 3, .value = smallestOmission, .screenRow = 3,
     .needsOmissions = true},
    {.caption = "单选遗漏总值", .checks = Arr::chkYl, .enable = 8, .tolerance = 9,
     .kind = Kind::ValueList, .values = Arr::txtYl, .valueIndex = 4, .value = straightOmissionSum, .screenRow = 4,
     .needsOmissions = true},
    {.caption = "组选遗漏总值", .checks = Arr::chkYl, .enable = 10, .tolerance = 11,
     .kind = Kind::ValueList, .values = Arr::txtYl, .valueIndex = 5, .value = boxOmissionSum, .screenRow = 5,
     .needsOmissions = true},
};

// 单选奇偶 has eight pattern boxes, 6..13, one per caption, and classes each digit with oddClass. 和值奇偶
// reads the OpOdd options, classes the digit sum with oddClass, and sets noneHolds.
const ConditionSpec kOdd[] = {
    {.caption = "奇数个数", .checks = Arr::chkOdd, .enable = 0, .tolerance = 14,
     .kind = Kind::CountBoxes, .firstBox = 1, .lastBox = 4, .boxCaptions = kCounts, .value = oddCount,
     .screenRow = 0},
    {.caption = "单选奇偶", .checks = Arr::chkOdd, .enable = 5, .tolerance = 15,
     .kind = Kind::PatternBoxes, .firstBox = 6, .lastBox = 13,
     .boxCaptions = "偶偶偶|偶偶奇|偶奇偶|奇偶偶|奇奇偶|奇偶奇|偶奇奇|奇奇奇", .classNames = "奇偶",
     .classOf = oddClass, .screenRow = 1},
    {.caption = "和值奇偶", .checks = Arr::chkOdd, .enable = 16, .tolerance = 17,
     .kind = Kind::Options, .values = Arr::OpOdd, .boxCaptions = "奇数|偶数", .value = digitSum, .classOf = oddClass,
     .noneHolds = true, .screenRow = 2},
};

// Uses the same check indices as kOdd, box for box. The difference is that its options row classes
// sumTail rather than digitSum.
const ConditionSpec kDX[] = {
    {.caption = "大数个数", .checks = Arr::chkDX, .enable = 0, .tolerance = 14,
     .kind = Kind::CountBoxes, .firstBox = 1, .lastBox = 4, .boxCaptions = kCounts, .value = bigCount,
     .screenRow = 0},
    {.caption = "单选大小", .checks = Arr::chkDX, .enable = 5, .tolerance = 15,
     .kind = Kind::PatternBoxes, .firstBox = 6, .lastBox = 13,
     .boxCaptions = "小小小|小小大|小大小|大小小|大大小|大小大|小大大|大大大", .classNames = "大小",
     .classOf = bigClass, .screenRow = 1},
    {.caption = "合值大小", .checks = Arr::chkDX, .enable = 16, .tolerance = 17,
     .kind = Kind::Options, .values = Arr::OpDX, .boxCaptions = "大数|小数", .value = sumTail, .classOf = bigClass,
     .noneHolds = true, .screenRow = 2},
};
// clang-format on

} // namespace

// Each accessor returns a span over a static table, so the rows outlive every caller. Table order
// is the group's test order.
std::span<const ConditionSpec> Yl()
{
    return kYl;
}
std::span<const ConditionSpec> Odd()
{
    return kOdd;
}
std::span<const ConditionSpec> DX()
{
    return kDX;
}

} // namespace filter::rows
