// The groups 胆码 (with the rows of 胆码数字), 位和与位差, 位积和与反位积和
// and 振幅.
#include "filter/core/condition_rows.h"

#include "app/core/number_features.h"
#include "app/core/runtime.h"
#include "filter/core/condition_values.h"
#include "filter/core/filter_statistics.h"
#include "filter/core/filter_test.h"

#include <array>

namespace filter::rows {

namespace {

// Turns a test's bool into Pass or Fail.
Outcome outcome(bool pass)
{
    return pass ? Outcome::Pass : Outcome::Fail;
}

// The ticked boxes firstBox..lastBox as bits from 0.
unsigned tickedBits(const ConditionSpec& spec, const FilterState& s)
{
    // Sets bit i - firstBox for each ticked box. For 单码 (boxes 1..3), ticking 百位 and 个位 gives bits
    // 0 and 2, which is 5.
    unsigned bits = 0;
    for (int i = spec.firstBox; i <= spec.lastBox; ++i)
        if (s.on(spec.checks, i))
            bits |= 1u << (i - spec.firstBox);
    return bits;
}

// Returns false on an empty digit text. Otherwise the digits become a mask in sets[0], and the
// ticked position boxes go into counts.
bool readFixedDigits(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    const QString v = rt::trim(s.text(c.spec->values, c.spec->valueIndex));
    if (v.isEmpty())
        return false;
    c.sets[0] = digitMask(v);
    c.counts = tickedBits(*c.spec, s);
    return true;
}

// Passes the position bits and the digit mask compiled by readFixedDigits, together with the bet's
// digits in order.
Outcome fixedDigit(const Bet& b, const Compiled& c)
{
    return outcome(cond::fixedDigitHolds(b.digits(), c.counts, c.sets[0]));
}

// Counts the pair list once by two-digit keys, and counts holds the ticked pairs 百十, 百个 and 十个.
// Empty text still returns false after this work is done.
bool readFixedPairs(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    c.text = rt::trim(s.text(c.spec->values, c.spec->valueIndex));
    c.counts = tickedBits(*c.spec, s);
    c.keyCounts = keyOccurrences(c.text, 2);
    return !c.text.isEmpty();
}

Outcome fixedPair(const Bet& b, const Compiled& c)
{
    return outcome(cond::fixedPairHolds(b.digits(), c.counts, c.keyCounts));
}

// A digit row with an empty value box is not tested.
bool digitRowFilled(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    return !rt::trim(s.text(c.spec->values, c.spec->valueIndex)).isEmpty();
}

// Rows 0 to 2 are the position sums and rows 3 to 5 the differences, following the order of the
// kWei captions.
template <int Row> std::int64_t positionSumOrDifference(const Bet& b, const Compiled&)
{
    return features::positionSumOrDifference(b.digits(), Row);
}

std::int64_t productSum(const Bet& b, const Compiled&)
{
    return features::positionProductSum(b.digits());
}

std::int64_t reverseProductSum(const Bet& b, const Compiled&)
{
    return features::reversePositionProductSum(b.digits());
}

// The amplitudes end the bet's test with an error when the latest draw has
// no digit at a position they read.
template <int Position> std::int64_t amplitude(const Bet& b, const Compiled& c)
{
    // Reads the position's digit from FuNo[0]. Every row using this sets needsLatestDraw.
    const auto latest = cond::latestDigitAt(c.stats->FuNo[0], Position);
    if (!latest)
        return kValueError;
    // Compares the bet's digit at the same Position with the latest draw's digit.
    return features::amplitude(b.d[Position], *latest);
}

std::int64_t smallestAmplitude(const Bet& b, const Compiled& c)
{
    // Asks for b.n digits of the latest draw at once. If they cannot be read, the value is
    // kValueError.
    const auto latest = cond::latestDigits(c.stats->FuNo[0], b.n);
    if (!latest)
        return kValueError;
    return features::smallestAmplitude(b.digits(), *latest);
}

// clang-format off
constexpr std::array<ConditionSpec, 11> danRows()
{
    // Row 0 is single digits, row 1 is pairs, and rows 2..10 are nine digit rows. Digit row r
    // takes six indices after the pair row's 5..9: r = 0 uses enable 10, boxes 11..14 and
    // tolerance 15, and r = 1 starts at 16.
    std::array<ConditionSpec, 11> rows{};
    // Boxes 1..3 are the positions 百位, 十位 and 个位, so the tolerance sits at 4, just after them.
    rows[0] = {.caption = "单码", .checks = Arr::chkDan, .enable = 0, .tolerance = 4,
               .kind = Kind::Custom, .values = Arr::txtDan, .valueIndex = 0, .firstBox = 1, .lastBox = 3,
               .boxCaptions = "百位|十位|个位", .prepare = readFixedDigits, .test = fixedDigit, .screenRow = 0};
    // Boxes 6..8 are the pairs 百十, 百个 and 十个, whose ticked bits readFixedPairs stores in counts.
    rows[1] = {.caption = "两码", .checks = Arr::chkDan, .enable = 5, .tolerance = 9,
               .kind = Kind::Custom, .values = Arr::txtDan, .valueIndex = 1, .firstBox = 6, .lastBox = 8,
               .boxCaptions = "百十|百个|十个", .prepare = readFixedPairs, .test = fixedPair, .screenRow = 1};
    // Digit rows 0..3 in 胆码, 4..8 in 胆码数字 (screen rows count within each
    // frame); hidden or not, all are tested.
    for (int r = 0; r < 9; ++r)
        rows[std::size_t(r + 2)] = {.caption = "数字", .checks = Arr::chkDan,
                                    .enable = 6 * r + 10, .tolerance = 6 * r + 15, .kind = Kind::SetCount,
                                    .values = Arr::txtDan, .valueIndex = r + 2, .firstBox = 6 * r + 11,
                                    .lastBox = 6 * r + 14, .boxCaptions = "0|1|2|3", .prepare = digitRowFilled,
                                    .screenRow = r < 4 ? r + 2 : r - 4, .valueCaptions = "|出"};
    return rows;
}

// Built once during static initialisation. Dan() returns a span over it.
const auto kDan = danRows();

const ConditionSpec kWei[] = {
    {.caption = "百+十", .checks = Arr::chkWei, .enable = 0, .tolerance = 1,
     .kind = Kind::ValueList, .values = Arr::txtWei, .valueIndex = 0, .value = positionSumOrDifference<0>,
     .screenRow = 0},
    {.caption = "百+个", .checks = Arr::chkWei, .enable = 2, .tolerance = 3,
     .kind = Kind::ValueList, .values = Arr::txtWei, .valueIndex = 1, .value = positionSumOrDifference<1>,
     .screenRow = 1},
    {.caption = "十+个", .checks = Arr::chkWei, .enable = 4, .tolerance = 5,
     .kind = Kind::ValueList, .values = Arr::txtWei, .valueIndex = 2, .value = positionSumOrDifference<2>,
     .screenRow = 2},
    {.caption = "百-十", .checks = Arr::chkWei, .enable = 6, .tolerance = 7,
     .kind = Kind::ValueList, .values = Arr::txtWei, .valueIndex = 3, .value = positionSumOrDifference<3>,
     .screenRow = 3},
    {.caption = "百-个", .checks = Arr::chkWei, .enable = 8, .tolerance = 9,
     .kind = Kind::ValueList, .values = Arr::txtWei, .valueIndex = 4, .value = positionSumOrDifference<4>,
     .screenRow = 4},
    {.caption = "十-个", .checks = Arr::chkWei, .enable = 10, .tolerance = 11,
     .kind = Kind::ValueList, .values = Arr::txtWei, .valueIndex = 5, .value = positionSumOrDifference<5>,
     .screenRow = 5},
};

const ConditionSpec kWj[] = {
    {.caption = "位积和", .checks = Arr::chkWj, .enable = 0, .tolerance = 1,
     .kind = Kind::ValueList, .values = Arr::txtWj, .valueIndex = 0, .value = productSum, .screenRow = 0},
    {.caption = "反位积和", .checks = Arr::chkWj, .enable = 2, .tolerance = 3,
     .kind = Kind::ValueList, .values = Arr::txtWj, .valueIndex = 1, .value = reverseProductSum, .screenRow = 1},
};

// Every 振幅 row sets needsLatestDraw, since each value reads FuNo[0].
const ConditionSpec kZf[] = {
    {.caption = "百位振幅", .checks = Arr::chkZf, .enable = 0, .tolerance = 1,
     .kind = Kind::ValueList, .values = Arr::txtZf, .valueIndex = 0, .value = amplitude<0>, .screenRow = 0,
     .needsLatestDraw = true},
    {.caption = "十位振幅", .checks = Arr::chkZf, .enable = 2, .tolerance = 3,
     .kind = Kind::ValueList, .values = Arr::txtZf, .valueIndex = 1, .value = amplitude<1>, .screenRow = 1,
     .needsLatestDraw = true},
    {.caption = "个位振幅", .checks = Arr::chkZf, .enable = 4, .tolerance = 5,
     .kind = Kind::ValueList, .values = Arr::txtZf, .valueIndex = 2, .value = amplitude<2>, .screenRow = 2,
     .needsLatestDraw = true},
    {.caption = "最小振幅", .checks = Arr::chkZf, .enable = 6, .tolerance = 7,
     .kind = Kind::ValueList, .values = Arr::txtZf, .valueIndex = 3, .value = smallestAmplitude, .screenRow = 3,
     .needsLatestDraw = true},
};
// clang-format on

} // namespace

// Returns all eleven Dan rows, including the five that appear in the 胆码数字 frame.
std::span<const ConditionSpec> Dan()
{
    return kDan;
}
std::span<const ConditionSpec> Wei()
{
    return kWei;
}
std::span<const ConditionSpec> Wj()
{
    return kWj;
}
std::span<const ConditionSpec> Zf()
{
    return kZf;
}

} // namespace filter::rows
