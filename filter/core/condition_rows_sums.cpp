// The groups 和值与合值, 特码和, 012路 and 大中小.
#include "filter/core/condition_rows.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"
#include "filter/core/condition_values.h"
#include "filter/core/condition_values_misc.h"
#include "filter/core/filter_statistics.h"
#include "filter/core/filter_test.h"

namespace filter::rows {

namespace {

// 和值 and 和值振幅 add exactly the three positions.
std::int64_t sum(const Bet& b, const Compiled&)
{
    // Wraps the first three elements of d as a span of exactly three without reading b.n; the
    // value functions below that call b.digits() count b.n positions instead.
    return features::sum(cond::Digits(b.d.data(), 3));
}

std::int64_t tail(const Bet& b, const Compiled& c)
{
    // Built on sum, so 合值 also reads only the first three positions.
    return features::tail(sum(b, c));
}

std::int64_t sumAmplitude(const Bet& b, const Compiled& c)
{
    // Reads the first string of FuNo through latestDigits, which gives nothing unless its three
    // leading characters are digits; c.stats is dereferenced, so it must be set before any bet is
    // tested.
    const auto latest = cond::latestDigits(c.stats->FuNo[0]);
    if (!latest)
        return kValueError;
    return features::sumAmplitude(cond::Digits(b.d.data(), 3), *latest);
}

std::int64_t sumRoad(const Bet& b, const Compiled& c)
{
    // The cast narrows the 64-bit value to the int that digits::road takes; a sum of three digits
    // is small enough for it.
    return digits::road(int(sum(b, c)));
}

std::int64_t tailRoad(const Bet& b, const Compiled& c)
{
    return digits::road(int(tail(b, c)));
}

std::int64_t evenSum(const Bet& b, const Compiled&)
{
    // This function and the three sums below pass b.digits(), the first b.n positions, unlike sum.
    return cond::evenSum(b.digits());
}
std::int64_t oddSum(const Bet& b, const Compiled&)
{
    return cond::oddSum(b.digits());
}
std::int64_t bigSum(const Bet& b, const Compiled&)
{
    return cond::bigSum(b.digits());
}
std::int64_t smallSum(const Bet& b, const Compiled&)
{
    return cond::smallSum(b.digits());
}

// Instantiated with 0, 1 and 2 for the three 个数 rows of kRoad012.
template <int Road> std::int64_t roadCount(const Bet& b, const Compiled&)
{
    return cond::roadCount(b.digits(), Road);
}

// Adapts digits::road to the ClassFn signature and ignores the Compiled argument; the next
// function does the same for bigMiddleSmall.
int road(int digit, const Compiled&)
{
    return digits::road(digit);
}

int bigMiddleSmall(int digit, const Compiled&)
{
    return digits::bigMiddleSmall(digit);
}

template <int Class> std::int64_t classCount(const Bet& b, const Compiled&)
{
    // Counts, among the first b.n positions, the digits whose bigMiddleSmall class equals Class,
    // each match adding 1; kDZ instantiates Class 0, 1 and 2 for the rows captioned 大数个数, 中数个数 and
    // 小数个数.
    int k = 0;
    for (int p = 0; p < b.n; ++p)
        k += digits::bigMiddleSmall(b.d[std::size_t(p)]) == Class;
    return k;
}

std::int64_t digitTail(const Bet& b, const Compiled&)
{
    // The 合值大中小 row hands this value to its classOf, bigMiddleSmall, and the resulting class must
    // match the selected OpDZ button.
    return features::sumTail(b.digits());
}

// clang-format off
const char* const kCounts = "0|1|2|3";

const ConditionSpec kHe[] = {
    {.caption = "和值", .checks = Arr::chkHe, .enable = 0, .tolerance = 1,
     .kind = Kind::ValueList, .values = Arr::txtHe, .valueIndex = 0, .value = sum, .screenRow = 0},
    {.caption = "合值", .checks = Arr::chkHe, .enable = 2, .tolerance = 3,
     .kind = Kind::ValueList, .values = Arr::txtHe, .valueIndex = 1, .value = tail, .screenRow = 2},
    {.caption = "和值振幅", .checks = Arr::chkHe, .enable = 14, .tolerance = 15,
     .kind = Kind::ValueList, .values = Arr::txtHe, .valueIndex = 2, .value = sumAmplitude, .screenRow = 1,
     .needsLatestDraw = true},
    {.caption = "和值012路", .checks = Arr::chkHe, .enable = 4, .tolerance = 8,
     .kind = Kind::CountBoxes, .firstBox = 5, .lastBox = 7, .boxCaptions = "0路|1路|2路", .value = sumRoad,
     .screenRow = 3},
    // The box captioned "0路" has the highest index but stands leftmost.
    {.caption = "合值012路", .checks = Arr::chkHe, .enable = 9, .tolerance = 13,
     .kind = Kind::CountBoxes, .firstBox = 10, .lastBox = 12, .boxCaptions = "2路|1路|0路", .value = tailRoad,
     .screenRow = 4, .boxesRightToLeft = true},
};

// Four value-list rows: enable and tolerance take chkQTH pairs 0..7, the value boxes are txtQTH
// 0..3, and screen lines follow test order.
const ConditionSpec kQTH[] = {
    {.caption = "偶数和", .checks = Arr::chkQTH, .enable = 0, .tolerance = 1,
     .kind = Kind::ValueList, .values = Arr::txtQTH, .valueIndex = 0, .value = evenSum, .screenRow = 0},
    {.caption = "奇数和", .checks = Arr::chkQTH, .enable = 2, .tolerance = 3,
     .kind = Kind::ValueList, .values = Arr::txtQTH, .valueIndex = 1, .value = oddSum, .screenRow = 1},
    {.caption = "大数和", .checks = Arr::chkQTH, .enable = 4, .tolerance = 5,
     .kind = Kind::ValueList, .values = Arr::txtQTH, .valueIndex = 2, .value = bigSum, .screenRow = 2},
    {.caption = "小数和", .checks = Arr::chkQTH, .enable = 6, .tolerance = 7,
     .kind = Kind::ValueList, .values = Arr::txtQTH, .valueIndex = 3, .value = smallSum, .screenRow = 3},
};

// For road k, each 个数 row takes enable 6k, boxes 6k+1 to 6k+4 and tolerance 6k+5 in chk012. The
// last two rows read txt012 boxes 0 and 1 and classify each digit by its road.
const ConditionSpec kRoad012[] = {
    {.caption = "0路个数", .checks = Arr::chk012, .enable = 0, .tolerance = 5,
     .kind = Kind::CountBoxes, .firstBox = 1, .lastBox = 4, .boxCaptions = kCounts, .value = roadCount<0>,
     .screenRow = 0},
    {.caption = "1路个数", .checks = Arr::chk012, .enable = 6, .tolerance = 11,
     .kind = Kind::CountBoxes, .firstBox = 7, .lastBox = 10, .boxCaptions = kCounts, .value = roadCount<1>,
     .screenRow = 1},
    {.caption = "2路个数", .checks = Arr::chk012, .enable = 12, .tolerance = 17,
     .kind = Kind::CountBoxes, .firstBox = 13, .lastBox = 16, .boxCaptions = kCounts, .value = roadCount<2>,
     .screenRow = 2},
    {.caption = "组选012", .checks = Arr::chk012, .enable = 18, .tolerance = 19,
     .kind = Kind::CountCode, .values = Arr::txt012, .valueIndex = 0, .classOf = road, .screenRow = 3},
    {.caption = "单选012", .checks = Arr::chk012, .enable = 20, .tolerance = 21,
     .kind = Kind::ClassPattern, .values = Arr::txt012, .valueIndex = 1, .classNames = "012", .classOf = road,
     .screenRow = 4},
};

// The layout matches kRoad012 for the three bigMiddleSmall classes, except at the end: 单选大中小 takes
// enable 22 and tolerance 23, while 合值大中小, tested and shown after it, takes 20 and 21.
const ConditionSpec kDZ[] = {
    {.caption = "大数个数", .checks = Arr::chkDZ, .enable = 0, .tolerance = 5,
     .kind = Kind::CountBoxes, .firstBox = 1, .lastBox = 4, .boxCaptions = kCounts, .value = classCount<0>,
     .screenRow = 0},
    {.caption = "中数个数", .checks = Arr::chkDZ, .enable = 6, .tolerance = 11,
     .kind = Kind::CountBoxes, .firstBox = 7, .lastBox = 10, .boxCaptions = kCounts, .value = classCount<1>,
     .screenRow = 1},
    {.caption = "小数个数", .checks = Arr::chkDZ, .enable = 12, .tolerance = 17,
     .kind = Kind::CountBoxes, .firstBox = 13, .lastBox = 16, .boxCaptions = kCounts, .value = classCount<2>,
     .screenRow = 2},
    {.caption = "大中小组合", .checks = Arr::chkDZ, .enable = 18, .tolerance = 19,
     .kind = Kind::CountCode, .values = Arr::txtDZ, .valueIndex = 0, .classOf = bigMiddleSmall, .screenRow = 3},
    {.caption = "单选大中小", .checks = Arr::chkDZ, .enable = 22, .tolerance = 23,
     .kind = Kind::ClassPattern, .values = Arr::txtDZ, .valueIndex = 1, .classNames = "大中小",
     .classLetters = "DZX", .classOf = bigMiddleSmall, .screenRow = 4},
    // With no button selected (a template) every bet fails.
    {.caption = "合值大中小", .checks = Arr::chkDZ, .enable = 20, .tolerance = 21,
     .kind = Kind::Options, .values = Arr::OpDZ, .boxCaptions = "大|中|小", .value = digitTail,
     .classOf = bigMiddleSmall, .noneHolds = false, .screenRow = 5},
};
// clang-format on

} // namespace

// Each accessor returns a span over a static array, so the span stays valid for the program's
// lifetime; kGroups stores these functions as its rows.
std::span<const ConditionSpec> He()
{
    return kHe;
}
std::span<const ConditionSpec> QTH()
{
    return kQTH;
}
std::span<const ConditionSpec> Road012()
{
    return kRoad012;
}
std::span<const ConditionSpec> DZ()
{
    return kDZ;
}

} // namespace filter::rows
