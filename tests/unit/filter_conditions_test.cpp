// The conditions of the filter pages: what each computes from a bet, and
// the conditions as rows of the condition table, for each kind a handful of
// bets that pass and fail through the one-bet test.
#include "filter/core/condition_table.h"
#include "filter/core/condition_values.h"
#include "filter/core/condition_values_misc.h"
#include "filter/core/filter_statistics.h"
#include "filter/core/filter_test.h"
#include "filter/core/run_checks.h"

#include "app/core/number_features.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// What the conditions compute from a bet.
namespace values {

using namespace cond;

// Turns the first three characters into digit values by subtracting '0'; nothing is checked, so
// callers pass three digit characters.
std::array<int, 3> bet(const char* s)
{
    return {s[0] - '0', s[1] - '0', s[2] - '0'};
}

// The second table's functions get the digits in ascending order, so 309 reaches them as {0, 3,
// 9}.
std::array<int, 3> sortedBet(const char* s)
{
    auto d = bet(s);
    std::sort(d.begin(), d.end());
    return d;
}

// Wrapping calls in lambdas lets functions that take extra arguments share one int(Digits) column;
// name only labels a failure.
struct ValueCase
{
    const char* name;
    std::function<int(Digits)> value;
    const char* bet;
    int expected;
};

TEST(ConditionValues, ValuesOfTheBet)
{
    // These stand for the previous draw: the position amplitudes compare the bet with 358, and the
    // sum amplitude with 123, whose sum is 6. So 999 gives 27 - 6 = 21, and 321 gives 0.
    const auto latest358 = bet("358");
    const auto latest123 = bet("123");
    // Remainder sums of 789 are 1+2+0 = 3 by 3, 3+0+1 = 4 by 4 and 2+3+4 = 9 by 5. For 123 the
    // position product sum is 1*1+2*2+3*3 = 14 and the reverse one is 1*3+2*2+3*1 = 10.
    // positionSumOrDifference gives unsigned differences (290 gives 7), positionDifference signed
    // ones (123 gives -2). Averages round to nearest: 7/3 gives 2, 8/3 gives 3.
    const std::vector<ValueCase> cases = {
        {"和值", features::sum, "960", 15},
        {"和值", features::sum, "790", 16},
        {"合值 999", features::sumTail, "999", 7},
        {"合值 000", features::sumTail, "000", 0},
        {"和值振幅 999", [&](Digits d) { return features::sumAmplitude(d, latest123); }, "999", 21},
        {"和值振幅 321", [&](Digits d) { return features::sumAmplitude(d, latest123); }, "321", 0},
        {"偶数和 no even digit", evenSum, "135", 0},
        {"奇数和", oddSum, "135", 9},
        {"小数和", smallSum, "224", 8},
        {"大数和", bigSum, "595", 19},
        {"大数和 5 is big", bigSum, "500", 5},
        {"0路个数", [](Digits d) { return roadCount(d, 0); }, "369", 3},
        {"0路个数 000", [](Digits d) { return roadCount(d, 0); }, "000", 3},
        {"2路个数", [](Digits d) { return roadCount(d, 2); }, "258", 3},
        {"1路个数", [](Digits d) { return roadCount(d, 1); }, "147", 3},
        {"除3余数和", [](Digits d) { return features::remainderSum(d, 3); }, "789", 3},
        {"除4余数和", [](Digits d) { return features::remainderSum(d, 4); }, "789", 4},
        {"除5余数和", [](Digits d) { return features::remainderSum(d, 5); }, "789", 9},
        {"除6余数和", [](Digits d) { return features::remainderSum(d, 6); }, "789", 6},
        {"除7余数和", [](Digits d) { return features::remainderSum(d, 7); }, "789", 3},
        {"除5余数和 999", [](Digits d) { return features::remainderSum(d, 5); }, "999", 12},
        {"位积和", features::positionProductSum, "123", 14},
        {"反位积和", features::reversePositionProductSum, "123", 10},
        {"百+十", [](Digits d) { return features::positionSumOrDifference(d, 0); }, "990", 18},
        {"百+个", [](Digits d) { return features::positionSumOrDifference(d, 1); }, "907", 16},
        {"十+个", [](Digits d) { return features::positionSumOrDifference(d, 2); }, "907", 7},
        {"百-十", [](Digits d) { return features::positionSumOrDifference(d, 3); }, "290", 7},
        {"百-个", [](Digits d) { return features::positionSumOrDifference(d, 4); }, "907", 2},
        {"十-个", [](Digits d) { return features::positionSumOrDifference(d, 5); }, "907", 7},
        {"百位振幅", [&](Digits d) { return features::amplitude(d[0], latest358[0]); }, "750", 4},
        {"十位振幅", [&](Digits d) { return features::amplitude(d[1], latest358[1]); }, "750", 0},
        {"个位振幅", [&](Digits d) { return features::amplitude(d[2], latest358[2]); }, "750", 8},
        {"最小振幅", [&](Digits d) { return features::smallestAmplitude(d, latest358); }, "750", 0},
        {"最小振幅 all apart", [&](Digits d) { return features::smallestAmplitude(d, latest358); }, "000", 3},
        {"号码平均值 sum 7", averageDigit, "124", 2},
        {"号码平均值 sum 8", averageDigit, "125", 3},
        {"号码平均值 27", averageDigit, "999", 9},
        {"间距个数 position order", features::distinctGaps, "153", 2},
        {"间距个数 equal gaps", features::distinctGaps, "135", 1},
        {"间距个数 136", features::distinctGaps, "136", 2},
        {"间距个数 111", features::distinctGaps, "111", 1},
        {"相同号个数 all differ", sameDigitCount, "123", 0},
        {"相同号个数 pair", sameDigitCount, "121", 2},
        {"相同号个数 triple", sameDigitCount, "777", 3},
        {"百位与十位比较", [](Digits d) { return positionDifference(d, 0); }, "321", 1},
        {"百位与个位比较", [](Digits d) { return positionDifference(d, 1); }, "123", -2},
        {"十位与个位比较", [](Digits d) { return positionDifference(d, 2); }, "155", 0},
    };
    // The bets keep their position order, which the gap count depends on: 153 has gaps 4 and 2,
    // two distinct values, while 135 has 2 and 2, one.
    for (const ValueCase& c : cases) {
        const auto d = bet(c.bet);
        EXPECT_EQ(c.value(d), c.expected) << c.name << " of " << c.bet;
    }

    // As the cases show, acValue counts the distinct differences over all three pairs, zero
    // included. 124 has 1, 2 and 3, giving 3; 111 has only 0, giving 1; 909, sorted to 099, has 0
    // and 9, giving 2.
    const std::vector<ValueCase> sortedCases = {
        {"最大号码", largestDigit, "309", 9},       {"最小号码", smallestDigit, "309", 0},
        {"跨度", features::spanOfSorted, "909", 9}, {"AC值 111", features::acValue, "111", 1},
        {"AC值 123", features::acValue, "123", 2},  {"AC值 124", features::acValue, "124", 3},
        {"AC值 909", features::acValue, "909", 2},
    };
    for (const ValueCase& c : sortedCases) {
        const auto d = sortedBet(c.bet);
        EXPECT_EQ(c.value(d), c.expected) << c.name << " of " << c.bet;
    }
}

// The position mask has bit 0 for hundreds, bit 1 for tens and bit 2 for units, and the digit mask
// has one bit per digit. With several positions, the digit in any one of them is enough: 512 and
// 125 hold under 0b101 and 151 does not. An empty position mask holds even for 123, which has no
// 5.
TEST(ConditionValues, FixedDigitsAndPairs)
{
    const std::uint16_t five = 1u << 5;
    EXPECT_TRUE(fixedDigitHolds(bet("123"), 0, five));
    EXPECT_TRUE(fixedDigitHolds(bet("150"), 0b010, five));
    EXPECT_FALSE(fixedDigitHolds(bet("505"), 0b010, five));
    for (const char* b : {"505", "512", "125"})
        EXPECT_TRUE(fixedDigitHolds(bet(b), 0b101, five)) << b;
    EXPECT_FALSE(fixedDigitHolds(bet("151"), 0b101, five));

    // Read from the cases, pair bit 0 is hundreds with tens, bit 1 hundreds with units and bit 2
    // tens with units, each read in position order, so 351 holds 35 and 531 does not.
    // keyOccurrences with width 2 indexes the table by the pair's value.
    EXPECT_TRUE(fixedPairHolds(bet("351"), 0b001, filter::keyOccurrences(u"35", 2)));
    EXPECT_FALSE(fixedPairHolds(bet("531"), 0b001, filter::keyOccurrences(u"35", 2)));
    EXPECT_TRUE(fixedPairHolds(bet("359"), 0b110, filter::keyOccurrences(u"59", 2)));
    EXPECT_FALSE(fixedPairHolds(bet("359"), 0b011, filter::keyOccurrences(u"59", 2)));
    EXPECT_TRUE(fixedPairHolds(bet("531"), 0, filter::keyOccurrences(u"35", 2)));
}

// latestDigits needs exactly N digit characters and nothing around them, so a leading blank fails.
// latestDigitAt reads one position and gives nothing for a non-digit or an empty text.
TEST(ConditionValues, LatestDraw)
{
    EXPECT_EQ(latestDigits(QStringLiteral("358"), 3), (std::array<int, 3>{3, 5, 8}));
    for (const char* bad : {"", "35", "3a8", " 358"})
        EXPECT_FALSE(latestDigits(QString::fromLatin1(bad), 3)) << bad;
    EXPECT_EQ(latestDigitAt(QStringLiteral("3a8"), 2), 8);
    EXPECT_FALSE(latestDigitAt(QStringLiteral("3a8"), 1));
    EXPECT_FALSE(latestDigitAt(QString(), 0));
}

// Types come from ascending digits. Type 3 is three in a row, with 0 counted as following 9 (089,
// 019). Type 2 is one adjacent pair (124, and 059 through 9 to 0). Type 0 is none, and a repeated
// digit gives no type. groupSixCodes writes codes 0, 2 and 3 for its three flags, in that order.
TEST(ConditionValues, GroupSixType)
{
    const std::vector<std::pair<const char*, int>> types = {{"012", 3}, {"789", 3}, {"089", 3}, {"019", 3},
                                                            {"059", 2}, {"124", 2}, {"135", 0}};
    for (const auto& [b, type] : types)
        EXPECT_EQ(groupSixType(sortedBet(b)), type) << b;
    for (const char* b : {"112", "999", "909"})
        EXPECT_FALSE(groupSixType(sortedBet(b))) << b;
    EXPECT_EQ(groupSixCodes({true, false, true}), QStringLiteral("03"));
    EXPECT_EQ(groupSixCodes({false, true, false}), QStringLiteral("2"));
}

// Each key counts its own occurrences without overlap, so 1111 holds 111 once and 111111 twice.
// historyHolds takes the count first and then the bounds; it checks lo <= count <= hi, and
// fractional bounds are allowed.
TEST(ConditionValues, HistoryCount)
{
    const std::vector<int> dx = filter::keyOccurrences(u"358,123,553,123,", 3);
    EXPECT_EQ(dx[123], 2);
    EXPECT_EQ(dx[321], 0);
    EXPECT_EQ(filter::keyOccurrences(QStringView(), 3)[123], 0);
    EXPECT_EQ(filter::keyOccurrences(u"1111,", 3)[111], 1); // no overlap
    EXPECT_EQ(filter::keyOccurrences(u"111111", 3)[111], 2);
    EXPECT_TRUE(historyHolds(0, 0, 0));
    EXPECT_FALSE(historyHolds(1, 0, 0));
    EXPECT_TRUE(historyHolds(1, 0.5, 1.5));
    EXPECT_FALSE(historyHolds(0, 0.5, 20));
}

// relationHolds takes the sign of a comparison, -1, 0 or 1, and answers for the parsed operator;
// an empty text and <> parse to nothing.
TEST(ConditionValues, Comparisons)
{
    struct Case
    {
        const char* op;
        int below, equal, above; // answers for -1, 0, 1
    };
    const Case cases[] = {{">", 0, 0, 1}, {">=", 0, 1, 1}, {"=", 0, 1, 0}, {"<", 1, 0, 0}, {"<=", 1, 1, 0}};
    for (const Case& c : cases) {
        const auto r = relationFromText(QString::fromLatin1(c.op));
        ASSERT_TRUE(r) << c.op;
        EXPECT_EQ(relationHolds(-1, *r), bool(c.below)) << c.op;
        EXPECT_EQ(relationHolds(0, *r), bool(c.equal)) << c.op;
        EXPECT_EQ(relationHolds(1, *r), bool(c.above)) << c.op;
    }
    EXPECT_FALSE(relationFromText(QString()));
    EXPECT_FALSE(relationFromText(QStringLiteral("<>")));
}

// Different keys may share characters: 1234 holds both 123 and 234 although they overlap, but not
// 124. Keys are numeric values, so key 11 in a width-3 table is 011, which 111,302, does not hold.
TEST(ConditionValues, IntersectionBySubstring)
{
    const std::vector<int> keep = filter::keyOccurrences(u"1234", 3);
    EXPECT_GT(keep[123], 0);
    EXPECT_GT(keep[234], 0);
    EXPECT_EQ(keep[124], 0);
    EXPECT_EQ(filter::keyOccurrences(u",,,", 3)[123], 0);
    const std::vector<int> remove = filter::keyOccurrences(u"111,302,", 3);
    EXPECT_GT(remove[302], 0);
    EXPECT_EQ(remove[203], 0);
    EXPECT_EQ(remove[11], 0);
    EXPECT_EQ(filter::keyOccurrences(u"07", 2)[7], 1); // a two-digit key 07
}

} // namespace values

using namespace filter;

namespace {

// Only turns boxes on; nothing is cleared here.
void tick(FilterState& s, Arr a, std::initializer_list<int> indexes)
{
    for (int i : indexes)
        s.setOn(a, i, true);
}

// Sets text slot i of the array, decoded from UTF-8 so Chinese option texts arrive intact.
void text(FilterState& s, Arr a, int i, const char* t)
{
    s.setText(a, i, QString::fromUtf8(t));
}

struct Case
{
    const char* name;
    std::function<void(FilterState&)> set;
    std::vector<const char*> pass;
    std::vector<const char*> fail;
};

// Each case gets a fresh state and its own FilterProgram for three digits. The default statistics
// hold no latest draw and no history.
void check(const std::vector<Case>& cases, const filterstats::FilterStatistics& stats = {})
{
    for (const Case& c : cases) {
        FilterState s;
        c.set(s);
        const FilterProgram program(s, stats, 3);
        for (const char* b : c.pass)
            EXPECT_TRUE(program.passes(QString::fromLatin1(b))) << c.name << ": " << b << " should pass";
        for (const char* b : c.fail)
            EXPECT_FALSE(program.passes(QString::fromLatin1(b))) << c.name << ": " << b << " should fail";
    }
}

// Runs every bet from 000 to 999, zero-padded by arg, and counts those that pass; 1000 means the
// state filters nothing.
int survivorsOfAll(const FilterState& s, const filterstats::FilterStatistics& stats = {})
{
    const FilterProgram program(s, stats, 3);
    int n = 0;
    for (int i = 0; i < 1000; ++i)
        n += program.passes(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    return n;
}

// Turns on the total tolerance with the given minimum and maximum texts. The tests below show one
// failure absorbed under 0 to 1 only when that condition's own tolerance box is ticked.
void tolerance(FilterState& s, const char* lo, const char* hi)
{
    s.setOn(Arr::chkError, 0, true);
    s.setText(Arr::txtMinError, QString::fromLatin1(lo));
    s.setText(Arr::txtMaxError, QString::fromLatin1(hi));
}

} // namespace

// FuNo[0] gives the latest draw 123 for the sum amplitude rows: 321 and 600 share its sum of 6, so
// their amplitude is 0.
TEST(ConditionRows, SumsRoadsAndBigMiddleSmall)
{
    filterstats::FilterStatistics stats;
    stats.FuNo[0] = QStringLiteral("123");
    check(
        {
            {"和值 10-15",
             [](FilterState& s) { tick(s, Arr::chkHe, {0}), text(s, Arr::txtHe, 0, "10-15"); },
             {"555", "069", "456", "960", "118"},
             {"790", "009"}},
            {"合值 7",
             [](FilterState& s) { tick(s, Arr::chkHe, {2}), text(s, Arr::txtHe, 1, "7"); },
             {"999", "007"},
             {"000", "008"}},
            {"和值振幅 21",
             [](FilterState& s) { tick(s, Arr::chkHe, {14}), text(s, Arr::txtHe, 2, "21"); },
             {"999"},
             {"321"}},
            {"和值振幅 0",
             [](FilterState& s) { tick(s, Arr::chkHe, {14}), text(s, Arr::txtHe, 2, "0"); },
             {"321", "600"},
             {"999"}},
            {"和值012路 0路",
             [](FilterState& s) {
                 // Box 4 enables the sum remainder row and box 5 allows remainder 0. 123 sums to 6
                 // and passes; 124 sums to 7 and fails. With no remainder box ticked the row has
                 // no effect.
                 tick(s, Arr::chkHe, {4, 5});
             },
             {"123"},
             {"124"}},
            {"和值012路 no box", [](FilterState& s) { tick(s, Arr::chkHe, {4}); }, {"123", "124"}, {}},
            {"合值012路 1路",
             [](FilterState& s) {
                 // The sum tail of 999 is 7, remainder 1, so it passes under box 11 while 000
                 // fails. Under box 12, 000 and 009 (tail 9) pass and 999 does not.
                 tick(s, Arr::chkHe, {9, 11});
             },
             {"999"},
             {"000"}},
            {"合值012路 0路",
             [](FilterState& s) {
                 tick(s, Arr::chkHe, {9, 12});
             },
             {"000", "009"},
             {"999"}},
            {"偶数和 0",
             [](FilterState& s) { tick(s, Arr::chkQTH, {0}), text(s, Arr::txtQTH, 0, "0"); },
             {"135"},
             {"124"}},
            {"奇数和 9",
             [](FilterState& s) { tick(s, Arr::chkQTH, {2}), text(s, Arr::txtQTH, 1, "9"); },
             {"135", "900"},
             {"137"}},
            {"大数和 19",
             [](FilterState& s) { tick(s, Arr::chkQTH, {4}), text(s, Arr::txtQTH, 2, "19"); },
             {"595"},
             {"594"}},
            {"小数和 8",
             [](FilterState& s) { tick(s, Arr::chkQTH, {6}), text(s, Arr::txtQTH, 3, "8"); },
             {"224", "449"},
             {"225"}},
            {"0路个数 3",
             [](FilterState& s) {
                 // Box 4 asks for three remainder-0 digits: 369 and 000 pass, while 368 fails
                 // because 8 leaves 2.
                 tick(s, Arr::chk012, {0, 4});
             },
             {"369", "000"},
             {"368"}},
            {"2路个数 3",
             [](FilterState& s) {
                 tick(s, Arr::chk012, {12, 16});
             },
             {"258"},
             {"259"}},
            {"1路个数 0,1",
             [](FilterState& s) {
                 // Ticked counts are alternatives: boxes 7 and 8 allow 0 or 1 remainder-1 digits,
                 // so 000 and 100 pass and 147 fails. The group text counts the digits with
                 // remainder 0, 1 and 2: 361 gives 2, 1, 0. The single text reads remainders by
                 // position: 345 reads 0, 1, 2.
                 tick(s, Arr::chk012, {6, 7, 8});
             },
             {"000", "100"},
             {"147"}},
            {"组选012",
             [](FilterState& s) { tick(s, Arr::chk012, {18}), text(s, Arr::txt012, 0, "300,210"); },
             {"369", "361"},
             {"147", "258"}},
            {"单选012",
             [](FilterState& s) { tick(s, Arr::chk012, {20}), text(s, Arr::txt012, 1, "222,012"); },
             {"258", "012", "345"},
             {"259", "210"}},
            {"大数个数 3",
             [](FilterState& s) {
                 // The cases place small digits at 0-2, middle ones at 3-6 and big ones at 7-9:
                 // 789 has three big digits, 689 only two.
                 tick(s, Arr::chkDZ, {0, 4});
             },
             {"789"},
             {"689"}},
            {"中数个数 1",
             [](FilterState& s) {
                 // 239 and 269 each have one middle digit; 229 and 279 have none, and 336 has
                 // three.
                 tick(s, Arr::chkDZ, {6, 8});
             },
             {"239", "269"},
             {"229", "279", "336"}},
            {"小数个数 2",
             [](FilterState& s) {
                 // The combination text lists big, middle and small counts: 780 gives 2, 0, 1 and
                 // 012 gives 0, 0, 3. The single text reads by position, so 907 matches 大小大 or
                 // dxd, and 937 with a middle 3 does not.
                 tick(s, Arr::chkDZ, {12, 15});
             },
             {"203", "213"},
             {"233", "012"}},
            {"大中小组合",
             [](FilterState& s) { tick(s, Arr::chkDZ, {18}), text(s, Arr::txtDZ, 0, "201,003"); },
             {"780", "012"},
             {"789", "300"}},
            {"单选大中小 names",
             [](FilterState& s) { tick(s, Arr::chkDZ, {22}), text(s, Arr::txtDZ, 1, "大小大"); },
             {"907"},
             {"997", "937"}},
            {"单选大中小 letters",
             [](FilterState& s) { tick(s, Arr::chkDZ, {22}), text(s, Arr::txtDZ, 1, "dxd"); },
             {"907"},
             {"937"}},
            {"单选大中小 DXX",
             [](FilterState& s) { tick(s, Arr::chkDZ, {22}), text(s, Arr::txtDZ, 1, "DXX"); },
             {},
             {"907"}},
            {"合值大中小 中",
             [](FilterState& s) { tick(s, Arr::chkDZ, {20}), s.select(Arr::OpDZ, 1); },
             {"555", "003"},
             {"559", "002"}},
            {"合值大中小 大",
             [](FilterState& s) { tick(s, Arr::chkDZ, {20}), s.select(Arr::OpDZ, 0); },
             {"667"},
             {"555"}},
            {"合值大中小 none selected",
             [](FilterState& s) {
                 // With all three options cleared no class is allowed and every bet fails, unlike
                 // the remainder rows, where no ticked option leaves the row without effect. Under
                 // 中, 555 and 003 pass with tails 5 and 3, while 559 has tail 9 and fails.
                 tick(s, Arr::chkDZ, {20});
                 for (int i = 0; i < 3; ++i)
                     s.setOn(Arr::OpDZ, i, false);
             },
             {},
             {"555", "667", "000"}},
        },
        stats);
}

TEST(ConditionRows, PrimeRemainderAndDigitSets)
{
    // Three digit sets in text slots 0, 1 and 2; 9 and 0 belong to none of them.
    auto hotSets = [](FilterState& s) {
        text(s, Arr::txtHot, 0, "27");
        text(s, Arr::txtHot, 1, "5");
        text(s, Arr::txtHot, 2, "368");
    };
    auto linSets = [](FilterState& s) {
        text(s, Arr::txtLin, 0, "04");
        text(s, Arr::txtLin, 1, "5678");
        text(s, Arr::txtLin, 2, "123");
    };
    check({
        {"质数个数 3",
         [](FilterState& s) {
             // Box 4 asks for three digits of the default prime set. 111 passes, so that set
             // includes 1; 468 and 124 fail.
             tick(s, Arr::chkZH, {0, 4});
         },
         {"123", "111"},
         {"468", "124"}},
        {"质数个数 set 2357",
         [](FilterState& s) {
             // A custom set replaces the default and is read with its blanks ignored. Box 3 asks
             // for two such digits, so 123 (2 and 3) passes and 235 (three) fails.
             tick(s, Arr::chkZH, {0, 3}), text(s, Arr::txtZDefine, 0, " 2357 ");
         },
         {"123"},
         {"235"}},
        {"合值质合 empty set",
         [](FilterState& s) { tick(s, Arr::chkZH, {16}), text(s, Arr::txtZDefine, 0, ""); },
         {},
         {"346", "111"}},
        {"单选质合 质合质",
         [](FilterState& s) {
             // Boxes 5 and 8 ask for prime, composite, prime by position: 145 passes and 154
             // fails. For the tail rows, 346 has tail 3 (prime) and 347 tail 4 (composite); an
             // empty custom set fails every bet.
             tick(s, Arr::chkZH, {5, 8});
         },
         {"145"},
         {"154"}},
        {"单选质合 no box", [](FilterState& s) { tick(s, Arr::chkZH, {5}); }, {"154"}, {}},
        {"合值质合 质数", [](FilterState& s) { tick(s, Arr::chkZH, {16}), s.select(Arr::OpZH, 0); }, {"346"}, {"347"}},
        {"合值质合 合数", [](FilterState& s) { tick(s, Arr::chkZH, {16}), s.select(Arr::OpZH, 1); }, {"347"}, {"346"}},
        {"除3余数和", [](FilterState& s) { tick(s, Arr::chkYH, {0}), text(s, Arr::txtYH, 0, "3"); }, {"789"}, {"781"}},
        {"除4余数和", [](FilterState& s) { tick(s, Arr::chkYH, {2}), text(s, Arr::txtYH, 1, "4"); }, {"789"}, {}},
        {"除5余数和",
         [](FilterState& s) { tick(s, Arr::chkYH, {4}), text(s, Arr::txtYH, 2, "9,12"); },
         {"789", "999"},
         {"555"}},
        {"除6余数和", [](FilterState& s) { tick(s, Arr::chkYH, {6}), text(s, Arr::txtYH, 3, "6"); }, {"789"}, {}},
        {"除7余数和", [](FilterState& s) { tick(s, Arr::chkYH, {8}), text(s, Arr::txtYH, 4, "3"); }, {"789"}, {"779"}},
        {"热号 3",
         [&](FilterState& s) {
             // Box 4 asks for three digits of slot 0: 272 passes, and 273 fails because 3 is in
             // slot 2.
             hotSets(s), tick(s, Arr::chkHot, {0, 4});
         },
         {"272"},
         {"135", "273"}},
        {"热号 empty set, 0",
         [](FilterState& s) {
             // With slot 0 empty every bet has none of its digits, so box 1 (count 0) lets every
             // bet through and box 2 (count 1) rejects them.
             tick(s, Arr::chkHot, {0, 1}), text(s, Arr::txtHot, 0, "");
         },
         {"135", "272"},
         {}},
        {"热号 empty set, 1",
         [](FilterState& s) {
             tick(s, Arr::chkHot, {0, 2}), text(s, Arr::txtHot, 0, "");
         },
         {},
         {"135"}},
        {"热温冷组合",
         [&](FilterState& s) { hotSets(s), tick(s, Arr::chkHot, {18}), text(s, Arr::txtHot, 3, "210,003"); },
         {"257", "368", "369"},
         {"250"}},
        {"热温冷组合 empty box", [&](FilterState& s) { hotSets(s), tick(s, Arr::chkHot, {18}); }, {"250"}, {}},
        {"单选热温冷",
         [&](FilterState& s) { hotSets(s), tick(s, Arr::chkHot, {20}), text(s, Arr::txtHot, 4, "rwr"); },
         {"257", "752"},
         {"275"}},
        {"冷号 counts its own box",
         [&](FilterState& s) {
             // The count row reads slot 2 itself, so 369 has only two such digits and fails. The
             // combination row above passes 369 as 003, so there a digit outside slots 0 and 1
             // joins the third class, and 250 reads 111.
             hotSets(s), tick(s, Arr::chkHot, {12, 16});
         },
         {"368"},
         {"369"}},
        {"邻孤传组合",
         [&](FilterState& s) { linSets(s), tick(s, Arr::chkLin, {18}), text(s, Arr::txtLin, 3, "210,003"); },
         {"045", "123"},
         {"055"}},
        {"单选邻孤传",
         [&](FilterState& s) { linSets(s), tick(s, Arr::chkLin, {20}), text(s, Arr::txtLin, 4, "传传传,LLG"); },
         {"123", "045"},
         {"054"}},
        {"孤号 2",
         [&](FilterState& s) {
             // Slot 1 holds 5 to 8, so box 9, asking for two of them, passes 505 and 056 and fails
             // 555. In the single row, names and letters mix in one list: 045 reads slot 0, slot
             // 0, slot 1, which is LLG.
             linSets(s), tick(s, Arr::chkLin, {6, 9});
         },
         {"505", "056"},
         {"555"}},
    });

    // With the total tolerance on, a failing combination is counted only when
    // its own tolerance box is ticked.
    for (bool ticked : {false, true}) {
        // 250 reads 111 against the combination 300, its only failing condition, so it survives
        // the 0 to 1 tolerance only with box 19 ticked.
        FilterState s;
        hotSets(s);
        tolerance(s, "0", "1");
        tick(s, Arr::chkHot, {18});
        text(s, Arr::txtHot, 3, "300");
        s.setOn(Arr::chkHot, 19, ticked);
        EXPECT_EQ(FilterProgram(s, {}, 3).passes(QStringLiteral("250")), ticked);
    }
}

TEST(ConditionRows, RepeatFixedDigitsPositionsAndAmplitudes)
{
    filterstats::FilterStatistics stats;
    stats.FuNo[0] = QStringLiteral("358");
    // Three slot sets for the repeat rows; the statistics hold 358 as the latest draw as well.
    auto fuSets = [](FilterState& s) {
        text(s, Arr::txtFu, 0, "358");
        text(s, Arr::txtFu, 1, "27");
        text(s, Arr::txtFu, 2, "014");
    };
    check(
        {
            {"复号 2",
             [](FilterState& s) {
                 // The count row uses slot 0's text, here 15, not the latest draw: 112 holds two
                 // such digits and passes under box 3, while 123 holds one.
                 tick(s, Arr::chkFu, {0, 3}), text(s, Arr::txtFu, 0, "15");
             },
             {"112"},
             {"123"}},
            {"复隔中组合",
             [&](FilterState& s) { fuSets(s), tick(s, Arr::chkFu, {18}), text(s, Arr::txtFu, 3, "300,210"); },
             {"352", "358"},
             {"369", "014"}},
            {"单选复隔中",
             [&](FilterState& s) { fuSets(s), tick(s, Arr::chkFu, {20}), text(s, Arr::txtFu, 4, "ffg"); },
             {"352"},
             {"325"}},
            {"单码 no position",
             [](FilterState& s) { tick(s, Arr::chkDan, {0}), text(s, Arr::txtDan, 0, "5"); },
             {"123"},
             {}},
            {"单码 十位",
             [](FilterState& s) {
                 // Box 0 alone has no effect. Boxes 1 to 3 tick hundreds, tens and units in the
                 // order of fixedDigitHolds, so with tens only, 150 passes and 505 fails.
                 tick(s, Arr::chkDan, {0, 2}), text(s, Arr::txtDan, 0, "5");
             },
             {"150"},
             {"505"}},
            {"单码 百位 个位",
             [](FilterState& s) {
                 // The blanks around 5 are ignored, and a 5 in any ticked position is enough.
                 tick(s, Arr::chkDan, {0, 1, 3}), text(s, Arr::txtDan, 0, " 5 ");
             },
             {"505", "512", "125"},
             {"151"}},
            {"两码 百十",
             [](FilterState& s) {
                 // Box 6 is the hundreds-tens pair, read in order: 351 passes and 531 does not.
                 tick(s, Arr::chkDan, {5, 6}), text(s, Arr::txtDan, 1, "35");
             },
             {"351"},
             {"531"}},
            {"两码 十个",
             [](FilterState& s) {
                 // Box 8 is the tens-units pair, and any listed pair is enough: 035 ends in 35 and
                 // 912 in 12, but 351 ends in 51.
                 tick(s, Arr::chkDan, {5, 8}), text(s, Arr::txtDan, 1, "12,35");
             },
             {"035", "912"},
             {"351"}},
            {"数字 row 0",
             [](FilterState& s) {
                 // With boxes 12 and 13, 017 and 170, each holding two of the digits 0 and 7,
                 // pass; 707 with three and 123 with none fail.
                 tick(s, Arr::chkDan, {10, 12, 13}), text(s, Arr::txtDan, 2, "07");
             },
             {"017", "170"},
             {"707", "123"}},
            {"数字 row 8 (胆码数字)",
             [](FilterState& s) {
                 // The row 48 boxes later, with text slot 10, behaves the same.
                 tick(s, Arr::chkDan, {58, 60, 61}), text(s, Arr::txtDan, 10, "07");
             },
             {"017", "170"},
             {"707", "123"}},
            {"数字 row without value",
             [](FilterState& s) {
                 // A value that is only a blank leaves the row without effect.
                 tick(s, Arr::chkDan, {10, 12}), text(s, Arr::txtDan, 2, " ");
             },
             {"123"},
             {}},
            {"百+十",
             [](FilterState& s) { tick(s, Arr::chkWei, {0}), text(s, Arr::txtWei, 0, "18"); },
             {"990"},
             {"980"}},
            {"十+个",
             [](FilterState& s) { tick(s, Arr::chkWei, {4}), text(s, Arr::txtWei, 2, "13"); },
             {"358"},
             {"352"}},
            {"百-个",
             [](FilterState& s) { tick(s, Arr::chkWei, {8}), text(s, Arr::txtWei, 4, "2"); },
             {"907", "709"},
             {"900"}},
            {"十-个",
             [](FilterState& s) { tick(s, Arr::chkWei, {10}), text(s, Arr::txtWei, 5, "0"); },
             {"355"},
             {"354"}},
            {"位积和",
             [](FilterState& s) { tick(s, Arr::chkWj, {0}), text(s, Arr::txtWj, 0, "14"); },
             {"123"},
             {"321"}},
            {"反位积和",
             [](FilterState& s) { tick(s, Arr::chkWj, {2}), text(s, Arr::txtWj, 1, "10"); },
             {"123"},
             {"321"}},
            {"百位振幅",
             [](FilterState& s) { tick(s, Arr::chkZf, {0}), text(s, Arr::txtZf, 0, "4"); },
             {"750"},
             {"650"}},
            {"十位振幅",
             [](FilterState& s) { tick(s, Arr::chkZf, {2}), text(s, Arr::txtZf, 1, "0"); },
             {"750"},
             {"740"}},
            {"个位振幅",
             [](FilterState& s) { tick(s, Arr::chkZf, {4}), text(s, Arr::txtZf, 2, "8"); },
             {"750"},
             {"751"}},
            {"最小振幅",
             [](FilterState& s) { tick(s, Arr::chkZf, {6}), text(s, Arr::txtZf, 3, "0"); },
             {"750", "008"},
             {"000"}},
        },
        stats);

    // Without a latest draw an amplitude ends the test in an error: no
    // tolerance absorbs it.
    FilterState s;
    // Box 1 is ticked with the row and the total tolerance runs from 0 to 5, yet with empty
    // statistics no bet survives. Given the latest draw, 0-9 covers every hundreds amplitude and
    // all 1000 bets pass.
    tolerance(s, "0", "5");
    tick(s, Arr::chkZf, {0, 1});
    text(s, Arr::txtZf, 0, "0-9");
    EXPECT_EQ(survivorsOfAll(s, {}), 0);
    EXPECT_EQ(survivorsOfAll(s, stats), 1000);
}

TEST(ConditionRows, MiscellanyHistoryComparisonsAndIntersections)
{
    filterstats::FilterStatistics stats;
    // 358 and 321 each appear once in the first window, while the second holds 123 and 355 but not
    // 553 or 321.
    stats.history.HisDxNo = QStringLiteral("358,321,553,");
    stats.history.HisZxNo = QStringLiteral("358,123,355,");
    // Option 0 looks the bet up as it stands in HisDxNo. Option 1 looks up its digits in ascending
    // order in HisZxNo, so every ordering of 123, as well as 553 and 535, fails under 0 to 0.
    // Under option 0, 355 passes because only 553 is listed.
    auto history = [](FilterState& s, int option, const char* lo, const char* hi) {
        tick(s, Arr::chkLS, {0});
        s.select(Arr::opLS, option);
        text(s, Arr::cboLSMin, 0, lo);
        text(s, Arr::cboLSMax, 0, hi);
    };
    check(
        {
            {"最大号码",
             [](FilterState& s) { tick(s, Arr::chkZX, {0}), text(s, Arr::txtZX, 0, "9"); },
             {"900", "019"},
             {"888"}},
            {"最小号码 ",
             [](FilterState& s) { tick(s, Arr::chkZX, {2}), text(s, Arr::txtZX, 1, "0"); },
             {"900", "505"},
             {"111"}},
            {"号码平均值",
             [](FilterState& s) { tick(s, Arr::chkZX, {4}), text(s, Arr::txtZX, 2, "2"); },
             {"124"},
             {"125"}},
            {"跨度", [](FilterState& s) { tick(s, Arr::chkZX, {25}), text(s, Arr::txtZX, 3, "9"); }, {"909"}, {"808"}},
            {"AC值 2",
             [](FilterState& s) {
                 // Boxes 6 and 8 allow AC value 2 only: 909 and 123 pass, while 111 (1) and 124
                 // (3) fail.
                 tick(s, Arr::chkZX, {6, 8});
             },
             {"909", "123"},
             {"111", "124"}},
            {"组六类型 顺子",
             [](FilterState& s) {
                 // Boxes 12, 13 and 14 after the type box 11 select types 0, 2 and 3, the order
                 // groupSixCodes writes. Box 14 passes runs, including the ones that wrap from 9
                 // to 0.
                 tick(s, Arr::chkZX, {11, 14});
             },
             {"019", "089", "123", "789"},
             {"112", "059", "135"}},
            {"组六类型 杂六",
             [](FilterState& s) {
                 // 059 is type 2, and 111 has no type at all.
                 tick(s, Arr::chkZX, {11, 12});
             },
             {"135"},
             {"059", "111"}},
            {"组六类型 半顺",
             [](FilterState& s) {
                 // 122 has a repeated digit and so no type; it fails like 123 (type 3).
                 tick(s, Arr::chkZX, {11, 13});
             },
             {"059", "124"},
             {"123", "122"}},
            {"组六类型 no box", [](FilterState& s) { tick(s, Arr::chkZX, {11}); }, {"112"}, {}},
            {"间距个数 1",
             [](FilterState& s) {
                 // Gaps are taken in position order, so 153 (gaps 4 and 2) and 136 (2 and 3) fail
                 // a count of 1, which 135 and 111 meet.
                 tick(s, Arr::chkZX, {21, 22});
             },
             {"135", "111"},
             {"153", "136"}},
            {"相同号个数 0",
             [](FilterState& s) {
                 // Box 17 asks for no equal digits and box 19 below asks for three; 112 counts 2.
                 tick(s, Arr::chkZX, {16, 17});
             },
             {"123"},
             {"112", "777"}},
            {"相同号个数 3",
             [](FilterState& s) {
                 tick(s, Arr::chkZX, {16, 19});
             },
             {"777", "000"},
             {"778"}},
            {"组选排除 0-0",
             [&](FilterState& s) { history(s, 1, "0", "0"); },
             {"124", "356"},
             {"123", "132", "213", "231", "312", "321", "553", "535"}},
            {"单选排除 0-0", [&](FilterState& s) { history(s, 0, "0", "0"); }, {"123", "132", "355"}, {"321", "553"}},
            {"单选 1-20", [&](FilterState& s) { history(s, 0, "1", "20"); }, {"321", "358"}, {"123"}},
            {"bounds with fractions", [&](FilterState& s) { history(s, 0, "0.5", "1.5"); }, {"321"}, {"123"}},
            // The comparison after it still sees the bet in position order.
            {"组选 then 百位>十位",
             [&](FilterState& s) {
                 // Sorted 123 is found once for both 321 and 123, so only the comparison separates
                 // them.
                 history(s, 1, "1", "20");
                 tick(s, Arr::chkBJ, {0});
                 text(s, Arr::cboBJ, 0, ">");
             },
             {"321"},
             {"123"}},
            {"百位与十位 >",
             [](FilterState& s) { tick(s, Arr::chkBJ, {0}), text(s, Arr::cboBJ, 0, ">"); },
             {"321"},
             {"231", "331"}},
            {"百位与个位 =",
             [](FilterState& s) { tick(s, Arr::chkBJ, {2}), text(s, Arr::cboBJ, 1, "="); },
             {"303"},
             {"302"}},
            {"十位与个位 <=",
             [](FilterState& s) { tick(s, Arr::chkBJ, {4}), text(s, Arr::cboBJ, 2, "<="); },
             {"012", "011"},
             {"010"}},
            {"十位与个位 >=",
             [](FilterState& s) { tick(s, Arr::chkBJ, {4}), text(s, Arr::cboBJ, 2, ">="); },
             {"010", "011"},
             {"012"}},
            {"百位与个位 <",
             [](FilterState& s) { tick(s, Arr::chkBJ, {2}), text(s, Arr::cboBJ, 1, "<"); },
             {"102"},
             {"201", "202"}},
            {"no operator", [](FilterState& s) { tick(s, Arr::chkBJ, {0}); }, {"123", "321"}, {}},
            {"交集保留",
             [](FilterState& s) { tick(s, Arr::chkJJ, {0}), text(s, Arr::txtJJ, 0, "1234"); },
             {"123", "234"},
             {"124", "321"}},
            {"交集保留 separators only",
             [](FilterState& s) { tick(s, Arr::chkJJ, {0}), text(s, Arr::txtJJ, 0, ",,,"); },
             {},
             {"123"}},
            {"交集保留 blanks only",
             [](FilterState& s) { tick(s, Arr::chkJJ, {0}), text(s, Arr::txtJJ, 0, "   "); },
             {"123"},
             {}},
            {"交集滤除",
             [](FilterState& s) { tick(s, Arr::chkJJ, {2}), text(s, Arr::txtJJ, 1, "111,302,"); },
             {"203", "011"},
             {"302", "111"}},
        },
        stats);

    // An empty history window counts no occurrence.
    FilterState s;
    // Without statistics, the 0 to 0 range filters nothing.
    history(s, 0, "0", "0");
    EXPECT_EQ(survivorsOfAll(s, {}), 1000);

    // A failing history condition: rejected at once unless its tolerance box is ticked.
    for (bool ticked : {false, true}) {
        FilterState t;
        // 321 occurs once in the first window, so it fails 0 to 0.
        history(t, 0, "0", "0");
        tolerance(t, "0", "1");
        t.setOn(Arr::chkLS, 1, ticked);
        EXPECT_EQ(FilterProgram(t, stats, 3).passes(QStringLiteral("321")), ticked);
    }
}

TEST(ConditionRows, CustomFormulas)
{
    FilterState s;
    // Formula slot 2 holds the text for box 2, blanks included, and 610 of the 1000 bets satisfy
    // it.
    tick(s, Arr::chkDefine, {2});
    text(s, Arr::txtFml, 2, " #1/#2>0 ");
    EXPECT_EQ(survivorsOfAll(s), 610);

    // An enabled formula box holding only blanks has no effect.
    FilterState blank;
    tick(blank, Arr::chkDefine, {0});
    text(blank, Arr::txtFml, 0, "   ");
    EXPECT_EQ(survivorsOfAll(blank), 1000);

    // Two formulas with their tolerance boxes, total tolerance 0 to 1: a bet
    // failing one survives, a bet failing both does not.
    FilterState two;
    tolerance(two, "0", "1");
    // Formula slots 0 and 9 pair with boxes 0 and 9 of both chkDefine and chkDefineCu, and one
    // program serves all three bets.
    tick(two, Arr::chkDefine, {0, 9});
    tick(two, Arr::chkDefineCu, {0, 9});
    text(two, Arr::txtFml, 0, "#1>4");
    text(two, Arr::txtFml, 9, "#2>4");
    const FilterProgram program(two, {}, 3);
    EXPECT_TRUE(program.passes(QStringLiteral("550")));
    EXPECT_TRUE(program.passes(QStringLiteral("150")));
    EXPECT_FALSE(program.passes(QStringLiteral("110")));
    // The tolerance box of a formula is its own chkDefineCu, not chkDefine.
    two.setOn(Arr::chkDefineCu, 9, false);
    // Once its tolerance box is cleared, 510's failure of formula 9 is no longer absorbed.
    EXPECT_FALSE(FilterProgram(two, {}, 3).passes(QStringLiteral("510")));
}

TEST(ConditionRows, RunRefusals)
{
    filterstats::FilterStatistics noDraws;
    filterstats::FilterStatistics withDraws;
    withDraws.FuNo[0] = QStringLiteral("358");

    // Nothing ticked, or a row ticked without a value, is not refused; the missing latest draw
    // matters only once the sum amplitude has a value.
    FilterState amplitude;
    EXPECT_FALSE(conditionRefusal(amplitude, noDraws));
    tick(amplitude, Arr::chkHe, {14});
    EXPECT_FALSE(conditionRefusal(amplitude, noDraws)); // no value: not tested
    text(amplitude, Arr::txtHe, 2, "5");
    ASSERT_TRUE(conditionRefusal(amplitude, noDraws));
    EXPECT_EQ(conditionRefusal(amplitude, noDraws)->message, QStringLiteral("没有上期奖号,无法按振幅过滤!"));
    EXPECT_FALSE(conditionRefusal(amplitude, withDraws));

    FilterState zf;
    tick(zf, Arr::chkZf, {6});
    text(zf, Arr::txtZf, 3, "0");
    EXPECT_TRUE(conditionRefusal(zf, noDraws));

    FilterState bounds;
    // History bounds must read as numbers, and the focus names the first bad box, minimum before
    // maximum: an empty minimum is reported ahead of a maximum of x.
    tick(bounds, Arr::chkLS, {0});
    text(bounds, Arr::cboLSMin, 0, "0");
    text(bounds, Arr::cboLSMax, 0, "0");
    EXPECT_FALSE(conditionRefusal(bounds, noDraws));
    text(bounds, Arr::cboLSMax, 0, "x");
    ASSERT_TRUE(conditionRefusal(bounds, noDraws));
    EXPECT_EQ(conditionRefusal(bounds, noDraws)->focus, Arr::cboLSMax);
    text(bounds, Arr::cboLSMin, 0, "");
    EXPECT_EQ(conditionRefusal(bounds, noDraws)->focus, Arr::cboLSMin);
    EXPECT_EQ(conditionRefusal(bounds, noDraws)->message, QStringLiteral("出现次数应为数字!"));

    // Each row on its own, with a value: only the amplitudes need a latest draw.
    const std::vector<std::string> amplitudes = {"和值振幅", "百位振幅", "十位振幅", "个位振幅", "最小振幅"};
    // Arr::Count in values marks a row without a value box, so only its enable box is ticked.
    for (const ConditionSpec& c : conditionTable()) {
        FilterState one;
        tick(one, c.checks, {c.enable});
        if (c.values != Arr::Count)
            text(one, c.values, c.valueIndex, "5");
        const bool amplitude = std::find(amplitudes.begin(), amplitudes.end(), c.caption) != amplitudes.end();
        EXPECT_EQ(conditionRefusal(one, noDraws).has_value(), amplitude) << c.caption;
        EXPECT_FALSE(conditionRefusal(one, withDraws)) << c.caption;
    }
}

TEST(ConditionRows, ToleranceAndPeriodRefusals)
{
    struct Case
    {
        bool on;
        const char* min;
        const char* max;
        const char* message; // "" for none
        Arr focus;
    };
    // With the tolerance off nothing is refused, whatever the texts. With it on, a blank text
    // counts as empty and a non-integer as wrong, while blanks around an integer are accepted.
    const Case cases[] = {
        {false, "", "x", "", Arr::Count},
        {true, " ", "1", "请先填入允许过滤最小错误数!", Arr::txtMinError},
        {true, "0", "", "请先填入允许过滤最大错误数!", Arr::txtMaxError},
        // Both are filled before either is read as a number.
        {true, "x", "", "请先填入允许过滤最大错误数!", Arr::txtMaxError},
        {true, "x", "1x", "允许过滤最小错误数应为整数!", Arr::txtMinError},
        {true, "0", "1.5", "允许过滤最大错误数应为整数!", Arr::txtMaxError},
        {true, " 0", "2 ", "", Arr::Count},
    };
    for (const Case& c : cases) {
        FilterState s;
        s.setOn(Arr::chkError, 0, c.on);
        text(s, Arr::txtMinError, 0, c.min);
        text(s, Arr::txtMaxError, 0, c.max);
        const auto refusal = toleranceRefusal(s);
        // No refusal compares as an empty message and focus Arr::Count.
        EXPECT_EQ(refusal ? refusal->message : QString(), QString::fromUtf8(c.message)) << c.min << "|" << c.max;
        EXPECT_EQ(refusal ? refusal->focus : Arr::Count, c.focus) << c.min << "|" << c.max;
    }

    // An empty or blank period is refused with the focus on cboLS.
    for (const char* period : {"", "  "}) {
        FilterState s;
        text(s, Arr::cboLS, 0, period);
        ASSERT_TRUE(periodRefusal(s));
        EXPECT_EQ(periodRefusal(s)->message, QStringLiteral("请输入排除期数"));
        EXPECT_EQ(periodRefusal(s)->focus, Arr::cboLS);
    }
    FilterState all;
    EXPECT_FALSE(periodRefusal(all)) << "a new window's period";
}

TEST(ConditionRows, StatisticsTheEnabledConditionsRead)
{
    struct Case
    {
        Arr checks;
        std::initializer_list<int> ticked;
        bool omissions;
        bool history;
    };
    // Enable boxes 0 and 10 of chkYl need omissions, and box 0 of chkLS needs history. chkHe with
    // its amplitude box 14 needs neither, since it reads the latest draw.
    const Case cases[] = {
        {Arr::chkYl, {}, false, false},
        {Arr::chkYl, {0}, true, false},
        {Arr::chkYl, {10}, true, false},
        // Tolerance boxes alone test nothing.
        {Arr::chkYl, {1, 3, 5, 7, 9, 11}, false, false},
        {Arr::chkLS, {0}, false, true},
        {Arr::chkLS, {1}, false, false},
        {Arr::chkHe, {0, 14}, false, false},
    };
    for (const Case& c : cases) {
        FilterState s;
        tick(s, c.checks, c.ticked);
        EXPECT_EQ(needsOmissions(s), c.omissions) << arraySpec(c.checks).name << c.ticked.size();
        EXPECT_EQ(needsHistory(s), c.history) << arraySpec(c.checks).name << c.ticked.size();
    }

    // Each row on its own: the rows of 遗漏 read the omissions, 历史奖号 the history.
    for (const ConditionSpec& c : conditionTable()) {
        FilterState one;
        tick(one, c.checks, {c.enable});
        EXPECT_EQ(needsOmissions(one), c.checks == Arr::chkYl) << c.caption;
        EXPECT_EQ(needsHistory(one), c.checks == Arr::chkLS) << c.caption;
    }
}
