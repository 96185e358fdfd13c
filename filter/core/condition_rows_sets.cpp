// The groups 质合, 余数和, 热温冷, 邻孤传 and 复隔中.
#include "filter/core/condition_rows.h"

#include "app/core/number_features.h"
#include "app/core/runtime.h"
#include "filter/core/condition_values.h"

#include <array>

namespace filter::rows {

namespace {

// The prime set of 质合 is the text of 质数定义.
bool readPrimeSet(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    // Returns true for any text. Each of the three kZH rows runs it, so each compiles its own copy
    // of the mask.
    c.sets[0] = digitMask(rt::trim(s.text(Arr::txtZDefine)));
    return true;
}

// Counts positions, so a repeated digit in the prime set counts once per occurrence.
std::int64_t primeCount(const Bet& b, const Compiled& c)
{
    int k = 0;
    for (int p = 0; p < b.n; ++p)
        k += inMask(c.sets[0], b.d[std::size_t(p)]);
    return k;
}

// First class 质 (in the prime set), second 合.
int primeClass(int digit, const Compiled& c)
{
    // primeClass reads the mask readPrimeSet put in sets[0], so a row using it must also use that
    // prepare.
    return inMask(c.sets[0], digit) ? 0 : 1;
}

// Uses features::sumTail on the digits. 合值质合 then classes the result with primeClass.
std::int64_t digitTail(const Bet& b, const Compiled&)
{
    return features::sumTail(b.digits());
}

// K is the divisor, and kYH instantiates it for 3 through 7, matching the captions.
template <int K> std::int64_t remainderSum(const Bet& b, const Compiled&)
{
    return features::remainderSum(b.digits(), K);
}

// The combination and straight conditions class a digit by the first two
// set boxes only: in the first, else in the second, else the third class.
template <Arr Sets> bool readClassSets(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    // Reads the group's set boxes 0 and 1 without trimming and never reads box 2. The third class
    // is therefore every digit in neither set.
    c.sets[0] = digitMask(s.text(Sets, 0));
    c.sets[1] = digitMask(s.text(Sets, 1));
    return true;
}

// Example: with sets[0] {1,5} and sets[1] {2}, digit 5 gives 0, 2 gives 1 and 7 gives 2. A digit
// in both sets gives 0.
int setClass(int digit, const Compiled& c)
{
    return inMask(c.sets[0], digit) ? 0 : (inMask(c.sets[1], digit) ? 1 : 2);
}

// clang-format off
const char* const kCounts = "0|1|2|3";

// All three rows compile the prime mask with readPrimeSet. The 质合 pattern row has eight boxes,
// 6..13, and shows 质数定义 as its value caption.
const ConditionSpec kZH[] = {
    {.caption = "质数个数", .checks = Arr::chkZH, .enable = 0, .tolerance = 14,
     .kind = Kind::CountBoxes, .firstBox = 1, .lastBox = 4, .boxCaptions = kCounts, .value = primeCount,
     .prepare = readPrimeSet, .screenRow = 0},
    {.caption = "单选质合", .checks = Arr::chkZH, .enable = 5, .tolerance = 15,
     .kind = Kind::PatternBoxes, .values = Arr::txtZDefine, .firstBox = 6, .lastBox = 13,
     .boxCaptions = "质质质|质质合|质合质|合质质|合合质|合质合|质合合|合合合", .classNames = "质合",
     .classOf = primeClass, .prepare = readPrimeSet, .screenRow = 1, .valueCaptions = "质数定义|"},
    {.caption = "合值质合", .checks = Arr::chkZH, .enable = 16, .tolerance = 17,
     .kind = Kind::Options, .values = Arr::OpZH, .boxCaptions = "质数|合数", .value = digitTail,
     .classOf = primeClass, .prepare = readPrimeSet, .noneHolds = true, .screenRow = 2},
};

// Each row applies remainderSum with the divisor in its caption and compares the result with its
// own txtYH box.
const ConditionSpec kYH[] = {
    {.caption = "除3余数和", .checks = Arr::chkYH, .enable = 0, .tolerance = 1,
     .kind = Kind::ValueList, .values = Arr::txtYH, .valueIndex = 0, .value = remainderSum<3>, .screenRow = 0},
    {.caption = "除4余数和", .checks = Arr::chkYH, .enable = 2, .tolerance = 3,
     .kind = Kind::ValueList, .values = Arr::txtYH, .valueIndex = 1, .value = remainderSum<4>, .screenRow = 1},
    {.caption = "除5余数和", .checks = Arr::chkYH, .enable = 4, .tolerance = 5,
     .kind = Kind::ValueList, .values = Arr::txtYH, .valueIndex = 2, .value = remainderSum<5>, .screenRow = 2},
    {.caption = "除6余数和", .checks = Arr::chkYH, .enable = 6, .tolerance = 7,
     .kind = Kind::ValueList, .values = Arr::txtYH, .valueIndex = 3, .value = remainderSum<6>, .screenRow = 3},
    {.caption = "除7余数和", .checks = Arr::chkYH, .enable = 8, .tolerance = 9,
     .kind = Kind::ValueList, .values = Arr::txtYH, .valueIndex = 4, .value = remainderSum<7>, .screenRow = 4},
};

// 热温冷, 邻孤传 and 复隔中 share their layout: three set boxes with count
// boxes, then the combination (count code) and straight (class pattern) rows.
std::array<ConditionSpec, 5> setGroup(Arr checks, Arr sets, std::array<const char*, 5> captions,
                                      const char* names, const char* letters, PrepareFn readSets)
{
    // Set row i uses enable 6i, boxes 6i+1..6i+4 and tolerance 6i+5. For i = 2 these are 12,
    // 13..16 and 17, so the combination row starts at 18.
    std::array<ConditionSpec, 5> rows{};
    for (int i = 0; i < 3; ++i)
        rows[std::size_t(i)] = {.caption = captions[std::size_t(i)], .checks = checks, .enable = 6 * i,
                                .tolerance = 6 * i + 5, .kind = Kind::SetCount, .values = sets, .valueIndex = i,
                                .firstBox = 6 * i + 1, .lastBox = 6 * i + 4, .boxCaptions = kCounts, .screenRow = i};
    // The three set rows have no prepare. Only the combination and straight rows compile the first
    // two sets and class digits with setClass.
    rows[3] = {.caption = captions[3], .checks = checks, .enable = 18, .tolerance = 19,
               .kind = Kind::CountCode, .values = sets, .valueIndex = 3, .classOf = setClass, .prepare = readSets,
               .screenRow = 3};
    rows[4] = {.caption = captions[4], .checks = checks, .enable = 20, .tolerance = 21,
               .kind = Kind::ClassPattern, .values = sets, .valueIndex = 4, .classNames = names,
               .classLetters = letters, .classOf = setClass, .prepare = readSets, .screenRow = 4};
    return rows;
}

// The names give the straight row's class names and the letters its one-letter class codes, in set
// order.
const auto kHot = setGroup(Arr::chkHot, Arr::txtHot, {"热号", "温号", "冷号", "热温冷组合", "单选热温冷"},
                           "热温冷", "RWL", readClassSets<Arr::txtHot>);
const auto kLin = setGroup(Arr::chkLin, Arr::txtLin, {"邻号", "孤号", "传号", "邻孤传组合", "单选邻孤传"},
                           "邻孤传", "LGC", readClassSets<Arr::txtLin>);
const auto kFu = setGroup(Arr::chkFu, Arr::txtFu, {"复号", "隔号", "中号", "复隔中组合", "单选复隔中"},
                          "复隔中", "FGZ", readClassSets<Arr::txtFu>);
// clang-format on

} // namespace

// Each accessor returns a span over its static table, in test order.
std::span<const ConditionSpec> ZH()
{
    return kZH;
}
std::span<const ConditionSpec> YH()
{
    return kYH;
}
std::span<const ConditionSpec> Hot()
{
    return kHot;
}
std::span<const ConditionSpec> Lin()
{
    return kLin;
}
std::span<const ConditionSpec> Fu()
{
    return kFu;
}

} // namespace filter::rows
