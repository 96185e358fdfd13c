// What the digit, miscellany, history, comparison and intersection conditions
// compute from a bet.

#include "filter/core/condition_table.h"
#include "filter/core/condition_values.h"
#include "filter/core/condition_values_misc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace cond;

namespace {

// Reads the first three characters as digits in position order by subtracting '0'; nothing is
// checked, so callers pass three ASCII digits.
std::array<int, 3> bet(const char* s)
{
    return {s[0] - '0', s[1] - '0', s[2] - '0'};
}

// Same digits in ascending order, e.g. "909" gives {0,9,9}; the second table and groupSixType read
// bets in this order.
std::array<int, 3> sortedBet(const char* s)
{
    auto d = bet(s);
    std::sort(d.begin(), d.end());
    return d;
}

// One row of the value table: a label printed on failure, the value function applied to the bet's
// digits, the bet text and the result it must give.
struct ValueCase
{
    const char* name;
    std::function<int(Digits)> value;
    const char* bet;
    int expected;
};

} // namespace

TEST(ConditionValues, ValuesOfTheBet)
{
    // The previous draws the amplitude cases compare with; the lambdas capture them by reference.
    // Traced: sumAmplitude of 999 against 123 is |27-6| = 21; for 750 against 358 the positions
    // give |7-3| = 4, 0 and |0-8| = 8, so the minimum is 0, while 000 gives 3, 5, 8 and a minimum
    // of 3.
    const auto latest358 = bet("358");
    const auto latest123 = bet("123");
    // Worked rows: sumTail of 999 is 27 → 7; bigMiddleSmall maps 2, 3, 6 to 2, 1, 1, packed as
    // 211; remainderSum of 789 by 5 is 2+3+4 = 9 and of 999 by 5 is 12; positionProductSum of 123
    // is 1·1+2·2+3·3 = 14, the reverse 1·3+2·2+3·1 = 10; differences are absolute, e.g. 2-9 gives
    // 7; averageDigit rounds, 7/3 → 2 and 8/3 → 3; gapCount counts distinct gaps in position
    // order, so 153 has gaps 4 and 2 → 2, while 135 has 2 and 2 → 1; positionDifference keeps its
    // sign, 1-3 = -2.
    const std::vector<ValueCase> cases = {
        {"和值", digitSum, "960", 15},
        {"和值", digitSum, "790", 16},
        {"合值 999", sumTail, "999", 7},
        {"合值 000", sumTail, "000", 0},
        {"和值振幅 999", [&](Digits d) { return sumAmplitude(d, latest123); }, "999", 21},
        {"和值振幅 321", [&](Digits d) { return sumAmplitude(d, latest123); }, "321", 0},
        {"偶数和 no even digit", evenSum, "135", 0},
        {"奇数和", oddSum, "135", 9},
        {"小数和", smallSum, "224", 8},
        {"大数和", bigSum, "595", 19},
        {"大数和 5 is big", bigSum, "500", 5},
        {"大中小 3-6",
         [](Digits d) { return bigMiddleSmall(d[0]) * 100 + bigMiddleSmall(d[1]) * 10 + bigMiddleSmall(d[2]); }, "236",
         211},
        {"大中小 7-9",
         [](Digits d) { return bigMiddleSmall(d[0]) * 100 + bigMiddleSmall(d[1]) * 10 + bigMiddleSmall(d[2]); }, "679",
         100},
        {"0路个数", [](Digits d) { return roadCount(d, 0); }, "369", 3},
        {"0路个数 000", [](Digits d) { return roadCount(d, 0); }, "000", 3},
        {"2路个数", [](Digits d) { return roadCount(d, 2); }, "258", 3},
        {"1路个数", [](Digits d) { return roadCount(d, 1); }, "147", 3},
        {"除3余数和", [](Digits d) { return remainderSum(d, 3); }, "789", 3},
        {"除4余数和", [](Digits d) { return remainderSum(d, 4); }, "789", 4},
        {"除5余数和", [](Digits d) { return remainderSum(d, 5); }, "789", 9},
        {"除6余数和", [](Digits d) { return remainderSum(d, 6); }, "789", 6},
        {"除7余数和", [](Digits d) { return remainderSum(d, 7); }, "789", 3},
        {"除5余数和 999", [](Digits d) { return remainderSum(d, 5); }, "999", 12},
        {"位积和", positionProductSum, "123", 14},
        {"反位积和", reversePositionProductSum, "123", 10},
        {"百+十", [](Digits d) { return positionSumOrDifference(d, 0); }, "990", 18},
        {"百+个", [](Digits d) { return positionSumOrDifference(d, 1); }, "907", 16},
        {"十+个", [](Digits d) { return positionSumOrDifference(d, 2); }, "907", 7},
        {"百-十", [](Digits d) { return positionSumOrDifference(d, 3); }, "290", 7},
        {"百-个", [](Digits d) { return positionSumOrDifference(d, 4); }, "907", 2},
        {"十-个", [](Digits d) { return positionSumOrDifference(d, 5); }, "907", 7},
        {"百位振幅", [&](Digits d) { return positionAmplitude(d, latest358[0], 0); }, "750", 4},
        {"十位振幅", [&](Digits d) { return positionAmplitude(d, latest358[1], 1); }, "750", 0},
        {"个位振幅", [&](Digits d) { return positionAmplitude(d, latest358[2], 2); }, "750", 8},
        {"最小振幅", [&](Digits d) { return minAmplitude(d, latest358); }, "750", 0},
        {"最小振幅 all apart", [&](Digits d) { return minAmplitude(d, latest358); }, "000", 3},
        {"号码平均值 sum 7", averageDigit, "124", 2},
        {"号码平均值 sum 8", averageDigit, "125", 3},
        {"号码平均值 27", averageDigit, "999", 9},
        {"间距个数 position order", gapCount, "153", 2},
        {"间距个数 equal gaps", gapCount, "135", 1},
        {"间距个数 136", gapCount, "136", 2},
        {"间距个数 111", gapCount, "111", 1},
        {"相同号个数 all differ", sameDigitCount, "123", 0},
        {"相同号个数 pair", sameDigitCount, "121", 2},
        {"相同号个数 triple", sameDigitCount, "777", 3},
        {"百位与十位比较", [](Digits d) { return positionDifference(d, 0); }, "321", 1},
        {"百位与个位比较", [](Digits d) { return positionDifference(d, 1); }, "123", -2},
        {"十位与个位比较", [](Digits d) { return positionDifference(d, 2); }, "155", 0},
    };
    // Each row runs on the unsorted digits, and its label and bet are streamed so a failing row
    // can be told apart.
    for (const ValueCase& c : cases) {
        const auto d = bet(c.bet);
        EXPECT_EQ(c.value(d), c.expected) << c.name << " of " << c.bet;
    }

    // These functions expect sorted digits. acValue counts distinct pairwise differences including
    // 0: 111 has {0} → 1, 124 has 1, 2, 3 → 3, and 909 sorted to 099 has 9, 9, 0 → 2.
    const std::vector<ValueCase> sortedCases = {
        {"最大号码", largestDigit, "309", 9}, {"最小号码", smallestDigit, "309", 0}, {"跨度", digitSpan, "909", 9},
        {"AC值 111", acValue, "111", 1},      {"AC值 123", acValue, "123", 2},       {"AC值 124", acValue, "124", 3},
        {"AC值 909", acValue, "909", 2},
    };
    for (const ValueCase& c : sortedCases) {
        const auto d = sortedBet(c.bet);
        EXPECT_EQ(c.value(d), c.expected) << c.name << " of " << c.bet;
    }
}

TEST(ConditionValues, FixedDigitsAndPairs)
{
    // A digit mask with only bit 5 set. A position mask of 0 holds for any bet; with several
    // positions selected, one of them holding a 5 is enough (505, 512 and 125 pass, 151 fails).
    const std::uint16_t five = 1u << 5;
    EXPECT_TRUE(fixedDigitHolds(bet("123"), 0, five));
    EXPECT_TRUE(fixedDigitHolds(bet("150"), 0b010, five));
    EXPECT_FALSE(fixedDigitHolds(bet("505"), 0b010, five));
    for (const char* b : {"505", "512", "125"})
        EXPECT_TRUE(fixedDigitHolds(bet(b), 0b101, five)) << b;
    EXPECT_FALSE(fixedDigitHolds(bet("151"), 0b101, five));

    // keyOccurrences with width 2 gives a table indexed by the pair's value. Bit 0 selects the
    // hundreds-tens pair read in order, so 351 matches 35 but 531 does not; bit 2 selects
    // tens-units, which is why 359 passes with 0b110 and fails with 0b011; a mask of 0 always
    // holds.
    EXPECT_TRUE(fixedPairHolds(bet("351"), 0b001, filter::keyOccurrences(u"35", 2)));
    EXPECT_FALSE(fixedPairHolds(bet("531"), 0b001, filter::keyOccurrences(u"35", 2)));
    EXPECT_TRUE(fixedPairHolds(bet("359"), 0b110, filter::keyOccurrences(u"59", 2)));
    EXPECT_FALSE(fixedPairHolds(bet("359"), 0b011, filter::keyOccurrences(u"59", 2)));
    EXPECT_TRUE(fixedPairHolds(bet("531"), 0, filter::keyOccurrences(u"35", 2)));
}

TEST(ConditionValues, LatestDraw)
{
    // The whole-draw reader accepts only text of exactly three ASCII digits: empty, short,
    // non-digit and leading-blank texts give nothing.
    EXPECT_EQ(latestDigits(QStringLiteral("358"), 3), (std::array<int, 3>{3, 5, 8}));
    for (const char* bad : {"", "35", "3a8", " 358"})
        EXPECT_FALSE(latestDigits(QString::fromLatin1(bad), 3)) << bad;
    // The one-position reader looks only at its position, so the 'a' at position 1 does not stop
    // position 2 from giving 8.
    EXPECT_EQ(latestDigitAt(QStringLiteral("3a8"), 2), 8);
    EXPECT_FALSE(latestDigitAt(QStringLiteral("3a8"), 1));
    EXPECT_FALSE(latestDigitAt(QString(), 0));
}

TEST(ConditionValues, GroupSixType)
{
    // Three neighbouring digits give 3 and two give 2, with 9 and 0 counting as neighbours (089,
    // 019, 059); no neighbours gives 0.
    const std::vector<std::pair<const char*, int>> types = {{"012", 3}, {"789", 3}, {"089", 3}, {"019", 3},
                                                            {"059", 2}, {"124", 2}, {"135", 0}};
    for (const auto& [b, type] : types)
        EXPECT_EQ(groupSixType(sortedBet(b)), type) << b;
    // A repeated digit gives no type at all.
    for (const char* b : {"112", "999", "909"})
        EXPECT_FALSE(groupSixType(sortedBet(b))) << b;
    // The flags map, as shown here, index 0 to "0", index 1 to "2" and index 2 to "3", joined in
    // index order.
    EXPECT_EQ(groupSixCodes({true, false, true}), QStringLiteral("03"));
    EXPECT_EQ(groupSixCodes({false, true, false}), QStringLiteral("2"));
}

TEST(ConditionValues, HistoryCount)
{
    // Counts each three-digit key found in the text, so 123, which appears twice, gives 2.
    const std::vector<int> dx = filter::keyOccurrences(u"358,123,553,123,", 3);
    EXPECT_EQ(dx[123], 2);
    EXPECT_EQ(dx[321], 0);
    EXPECT_EQ(filter::keyOccurrences(QStringView(), 3)[123], 0);
    EXPECT_EQ(filter::keyOccurrences(u"1111,", 3)[111], 1); // no overlap
    // Six ones hold two separate copies of 111.
    EXPECT_EQ(filter::keyOccurrences(u"111111", 3)[111], 2);
    // The count must lie between the two bounds, and a count equal to both bounds holds.
    EXPECT_TRUE(historyHolds(0, 0, 0));
    EXPECT_FALSE(historyHolds(1, 0, 0));
    EXPECT_TRUE(historyHolds(1, 0.5, 1.5));
    EXPECT_FALSE(historyHolds(0, 0.5, 20));
}

TEST(ConditionValues, Comparisons)
{
    struct Case
    {
        const char* op;
        int below, equal, above; // answers for -1, 0, 1
    };
    // Each row gives what the relation answers for a comparison result of -1, 0 and 1.
    const Case cases[] = {{">", 0, 0, 1}, {">=", 0, 1, 1}, {"=", 0, 1, 0}, {"<", 1, 0, 0}, {"<=", 1, 1, 0}};
    for (const Case& c : cases) {
        const auto r = relationFromText(QString::fromLatin1(c.op));
        ASSERT_TRUE(r) << c.op;
        EXPECT_EQ(relationHolds(-1, *r), bool(c.below)) << c.op;
        EXPECT_EQ(relationHolds(0, *r), bool(c.equal)) << c.op;
        EXPECT_EQ(relationHolds(1, *r), bool(c.above)) << c.op;
    }
    // Empty text and "<>" are not recognised as relations.
    EXPECT_FALSE(relationFromText(QString()));
    EXPECT_FALSE(relationFromText(QStringLiteral("<>")));
}

TEST(ConditionValues, IntersectionBySubstring)
{
    // Without separators every three-character substring counts, so both 123 and 234 are found,
    // while 124 is not.
    const std::vector<int> keep = filter::keyOccurrences(u"1234", 3);
    EXPECT_GT(keep[123], 0);
    EXPECT_GT(keep[234], 0);
    EXPECT_EQ(keep[124], 0);
    EXPECT_EQ(filter::keyOccurrences(u",,,", 3)[123], 0);
    const std::vector<int> remove = filter::keyOccurrences(u"111,302,", 3);
    EXPECT_GT(remove[302], 0);
    EXPECT_EQ(remove[203], 0);
    // Keys keep leading zeros as text: index 11 at width 3 means "011", which the text lacks.
    EXPECT_EQ(remove[11], 0);
    EXPECT_EQ(filter::keyOccurrences(u"07", 2)[7], 1); // a two-digit key 07
}
