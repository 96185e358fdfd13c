// The groups 杂项, 历史开奖, 大小比较 and 交集.
#include "filter/core/condition_rows.h"

#include "app/core/number_features.h"
#include "app/core/runtime.h"
#include "filter/core/condition_values_misc.h"
#include "filter/core/filter_statistics.h"

#include <array>

namespace filter::rows {

namespace {

// Turns a test's bool into Pass or Fail. No test in this group reports Error from a passing
// comparison, only history does.
Outcome outcome(bool pass)
{
    return pass ? Outcome::Pass : Outcome::Fail;
}

// Largest and smallest read the sorted digits, while average reads them in bet order.
std::int64_t largest(const Bet& b, const Compiled&)
{
    return cond::largestDigit(b.sorted());
}
std::int64_t smallest(const Bet& b, const Compiled&)
{
    return cond::smallestDigit(b.sorted());
}
std::int64_t average(const Bet& b, const Compiled&)
{
    return cond::averageDigit(b.digits());
}
std::int64_t span(const Bet& b, const Compiled&)
{
    return features::spanOfSorted(b.sorted());
}
// Computes the AC value from the sorted digits. The 1|2|3 boxes of the AC row match it.
std::int64_t ac(const Bet& b, const Compiled&)
{
    return features::acValue(b.sorted());
}
std::int64_t gaps(const Bet& b, const Compiled&)
{
    return features::distinctGaps(b.digits());
}
std::int64_t same(const Bet& b, const Compiled&)
{
    return cond::sameDigitCount(b.digits());
}

// Turns the three type boxes starting at firstBox (杂六, 半顺, 顺子) into a code string. With no box
// ticked the text is empty and false is returned.
bool readGroupSixTypes(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    const ConditionSpec& spec = *c.spec;
    c.text = cond::groupSixCodes(
        {s.on(spec.checks, spec.firstBox), s.on(spec.checks, spec.firstBox + 1), s.on(spec.checks, spec.firstBox + 2)});
    return !c.text.isEmpty();
}

// A bet passes only when it has a group-six type and that type, written as a digit character,
// occurs in the code text. Type 2 passes when c.text contains '2', and a bet with no type fails.
Outcome groupSixType(const Bet& b, const Compiled& c)
{
    const auto type = cond::groupSixType(b.sorted());
    return outcome(type && c.text.contains(QChar(u'0' + *type)));
}

// 单选排除 tests the bet as written against the drawn numbers, 组选排除 its
// sorted digits against the drawn numbers' sorted digits.
bool readHistory(Compiled& c, const FilterState& s, const filterstats::FilterStatistics& stats)
{
    // Option 1 picks the HisZxNo history text, and bets are then keyed by their sorted digits b.s.
    // Any other option uses HisDxNo and the digits as written, b.d.
    c.option = s.selected(Arr::opLS);
    c.text = c.option == 1 ? stats.history.HisZxNo : stats.history.HisDxNo;
    // Counts every key's occurrences in the history text once here, so each bet's test is one
    // array lookup.
    c.keyCounts = keyOccurrences(c.text, c.n);
    const auto low = rt::numericValue(rt::trim(s.text(c.spec->bounds[0])));
    const auto high = rt::numericValue(rt::trim(s.text(c.spec->bounds[1])));
    // A bound that is no number ends every bet's test in an error; the run
    // refuses to start before it gets here.
    c.counts = low && high ? 1u : 0u;
    // value_or(0) keeps low and high defined even when counts is 0 and history returns Error
    // before reading them.
    c.low = low.value_or(0);
    c.high = high.value_or(0);
    return true;
}

// counts serves as a flag here: 0 means a bound was not a number. The key is built from the same
// digit order that readHistory chose for the text.
Outcome history(const Bet& b, const Compiled& c)
{
    if (!c.counts)
        return Outcome::Error;
    const int count = c.keyCounts[std::size_t(keyIndex(c.option == 1 ? b.s : b.d, b.n))];
    return outcome(cond::historyHolds(count, c.low, c.high));
}

// Parses the trimmed comparison text into a relation and stores it as an int in option. Text that
// does not parse returns false.
bool readRelation(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    const auto r = cond::relationFromText(rt::trim(s.text(c.spec->values, c.spec->valueIndex)));
    if (!r)
        return false;
    c.option = int(*r);
    return true;
}

// Row picks the position difference: 0, 1 and 2 match the captions 百位与十位, 百位与个位 and 十位与个位.
template <int Row> Outcome comparison(const Bet& b, const Compiled& c)
{
    return outcome(cond::relationHolds(cond::positionDifference(b.digits(), Row), cond::Relation(c.option)));
}

// Counts the list's keys with the bet length c.n, so keep and remove only index an array. An empty
// list returns false after the counting.
bool readIntersection(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    c.text = rt::trim(s.text(c.spec->values, c.spec->valueIndex));
    c.keyCounts = keyOccurrences(c.text, c.n);
    return !c.text.isEmpty();
}

// The list is searched as plain text: the key's occurrences were counted once.
Outcome keep(const Bet& b, const Compiled& c)
{
    return outcome(c.keyCounts[std::size_t(keyIndex(b.d, b.n))] > 0);
}

// The complement of keep: a bet passes only when its key occurs zero times in the list.
Outcome remove(const Bet& b, const Compiled& c)
{
    return outcome(c.keyCounts[std::size_t(keyIndex(b.d, b.n))] == 0);
}

// clang-format off
const ConditionSpec kZX[] = {
    {.caption = "最大号码", .checks = Arr::chkZX, .enable = 0, .tolerance = 1,
     .kind = Kind::ValueList, .values = Arr::txtZX, .valueIndex = 0, .value = largest, .screenRow = 0},
    {.caption = "最小号码 ", .checks = Arr::chkZX, .enable = 2, .tolerance = 3,
     .kind = Kind::ValueList, .values = Arr::txtZX, .valueIndex = 1, .value = smallest, .screenRow = 1},
    {.caption = "号码平均值", .checks = Arr::chkZX, .enable = 4, .tolerance = 5,
     .kind = Kind::ValueList, .values = Arr::txtZX, .valueIndex = 2, .value = average, .screenRow = 3},
    {.caption = "跨度", .checks = Arr::chkZX, .enable = 25, .tolerance = 26,
     .kind = Kind::ValueList, .values = Arr::txtZX, .valueIndex = 3, .value = span, .screenRow = 2},
    {.caption = "AC值", .checks = Arr::chkZX, .enable = 6, .tolerance = 10,
     .kind = Kind::CountBoxes, .firstBox = 7, .lastBox = 9, .boxCaptions = "1|2|3", .value = ac, .screenRow = 4},
    {.caption = "组六类型", .checks = Arr::chkZX, .enable = 11, .tolerance = 15,
     .kind = Kind::Custom, .firstBox = 12, .lastBox = 14, .boxCaptions = "杂六|半顺|顺子",
     .prepare = readGroupSixTypes, .test = groupSixType, .screenRow = 5},
    {.caption = "间距个数", .checks = Arr::chkZX, .enable = 21, .tolerance = 24,
     .kind = Kind::CountBoxes, .firstBox = 22, .lastBox = 23, .boxCaptions = "1|2", .value = gaps, .screenRow = 7},
    {.caption = "相同号个数", .checks = Arr::chkZX, .enable = 16, .tolerance = 20,
     .kind = Kind::CountBoxes, .firstBox = 17, .lastBox = 19, .boxCaptions = "0|2|3", .value = same, .screenRow = 6},
};

// The bounds name the minimum and maximum boxes that readHistory parses. needsHistory asks for the
// history texts that readHistory reads from stats.history.
const ConditionSpec kLS[] = {
    {.caption = "历史奖号", .checks = Arr::chkLS, .enable = 0, .tolerance = 1,
     .kind = Kind::Custom, .values = Arr::cboLS, .boxCaptions = "近|期", .prepare = readHistory, .test = history,
     .screenRow = 0, .needsHistory = true, .bounds = {Arr::cboLSMin, Arr::cboLSMax}},
};

// Each row's valueIndex picks its comparison box and matches its template Row, so the two must
// change together.
const ConditionSpec kBJ[] = {
    {.caption = "百位与十位比较", .checks = Arr::chkBJ, .enable = 0, .tolerance = 1,
     .kind = Kind::Custom, .values = Arr::cboBJ, .valueIndex = 0, .boxCaptions = "百位|十位", .prepare = readRelation,
     .test = comparison<0>, .screenRow = 0},
    {.caption = "百位与个位比较", .checks = Arr::chkBJ, .enable = 2, .tolerance = 3,
     .kind = Kind::Custom, .values = Arr::cboBJ, .valueIndex = 1, .boxCaptions = "百位|个位", .prepare = readRelation,
     .test = comparison<1>, .screenRow = 1},
    {.caption = "十位与个位比较", .checks = Arr::chkBJ, .enable = 4, .tolerance = 5,
     .kind = Kind::Custom, .values = Arr::cboBJ, .valueIndex = 2, .boxCaptions = "十位|个位", .prepare = readRelation,
     .test = comparison<2>, .screenRow = 2},
};

// Both rows read the txtJJ boxes, 0 and 1 respectively, and compile the same way. Only the test
// differs: 保留 keeps listed bets, 滤除 drops them.
const ConditionSpec kJJ[] = {
    {.caption = "交集保留", .checks = Arr::chkJJ, .enable = 0, .tolerance = 1, .kind = Kind::Custom,
     .values = Arr::txtJJ, .valueIndex = 0, .prepare = readIntersection, .test = keep, .screenRow = 0},
    {.caption = "交集滤除", .checks = Arr::chkJJ, .enable = 2, .tolerance = 3, .kind = Kind::Custom,
     .values = Arr::txtJJ, .valueIndex = 1, .prepare = readIntersection, .test = remove, .screenRow = 1},
};
// clang-format on

} // namespace

// kZX is tested in table order, which differs from screen order: 跨度 is tested fourth but shown on
// screen row 2, and 相同号个数 is tested after 间距个数.
std::span<const ConditionSpec> ZX()
{
    return kZX;
}
std::span<const ConditionSpec> LS()
{
    return kLS;
}
std::span<const ConditionSpec> BJ()
{
    return kBJ;
}
std::span<const ConditionSpec> JJ()
{
    return kJJ;
}

} // namespace filter::rows
