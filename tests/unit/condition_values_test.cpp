// What the digit, miscellany, history, comparison and intersection conditions
// compute from a bet.

#include "filter/core/condition_values.h"
#include "filter/core/condition_values_misc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace cond;

namespace {

std::array<int, 3> bet(const char* s)
{
    return {s[0] - '0', s[1] - '0', s[2] - '0'};
}

std::array<int, 3> sortedBet(const char* s)
{
    auto d = bet(s);
    std::sort(d.begin(), d.end());
    return d;
}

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
    const auto latest358 = bet("358");
    const auto latest123 = bet("123");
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
        {"百位振幅", [&](Digits d) { return positionAmplitude(d, latest358, 0); }, "750", 4},
        {"十位振幅", [&](Digits d) { return positionAmplitude(d, latest358, 1); }, "750", 0},
        {"个位振幅", [&](Digits d) { return positionAmplitude(d, latest358, 2); }, "750", 8},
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
    for (const ValueCase& c : cases) {
        const auto d = bet(c.bet);
        EXPECT_EQ(c.value(d), c.expected) << c.name << " of " << c.bet;
    }

    const std::vector<ValueCase> sortedCases = {
        {"最大号码", largestDigit, "309", 9},
        {"最小号码", smallestDigit, "309", 0},
        {"跨度", digitSpan, "909", 9},
        {"AC值 111", acValue, "111", 1},
        {"AC值 123", acValue, "123", 2},
        {"AC值 124", acValue, "124", 3},
        {"AC值 909", acValue, "909", 2},
    };
    for (const ValueCase& c : sortedCases) {
        const auto d = sortedBet(c.bet);
        EXPECT_EQ(c.value(d), c.expected) << c.name << " of " << c.bet;
    }
}

TEST(ConditionValues, CountCodesAndClassPatterns)
{
    const ClassTable roads = roadClasses();
    const ClassTable dzx = bigMiddleSmallClasses();
    // 大中小 boundaries: 0-2 small, 3-6 middle, 7-9 big.
    EXPECT_EQ(classPattern(bet("236"), dzx, u"大中小"), QStringLiteral("小中中"));
    EXPECT_EQ(classPattern(bet("679"), dzx, u"DZX"), QStringLiteral("ZDD"));
    EXPECT_EQ(countCode(bet("789"), dzx), QStringLiteral("300"));
    EXPECT_EQ(countCode(bet("012"), dzx), QStringLiteral("003"));
    EXPECT_EQ(countCode(bet("780"), dzx), QStringLiteral("201"));
    EXPECT_EQ(countCode(bet("147"), roads), QStringLiteral("030"));
    EXPECT_EQ(classPattern(bet("258"), roads, u"012"), QStringLiteral("222"));
    EXPECT_EQ(classPattern(bet("012"), roads, u"012"), QStringLiteral("012"));

    EXPECT_TRUE(countCodeMatches(bet("369"), roads, QStringLiteral("300,210")));
    EXPECT_FALSE(countCodeMatches(bet("147"), roads, QStringLiteral("300,210")));
    EXPECT_FALSE(countCodeMatches(bet("147"), roads, QStringLiteral("300")));

    // 单选大中小 searches both forms in the upper-cased text.
    for (const char* text : {"大小大", "中中中,DXD", "dxd"})
        EXPECT_TRUE(classPatternMatches(bet("907"), dzx, u"大中小", u"DZX", QString::fromUtf8(text))) << text;
    EXPECT_FALSE(classPatternMatches(bet("907"), dzx, u"大中小", u"DZX", QStringLiteral("DXX")));
    // 单选012 is searched as digits only.
    EXPECT_TRUE(classPatternMatches(bet("258"), roads, u"012", {}, QStringLiteral("000,222")));
    EXPECT_FALSE(classPatternMatches(bet("258"), roads, u"012", {}, QStringLiteral("221")));
}

TEST(ConditionValues, DigitSetClasses)
{
    // 热温冷: the first box wins over the second; the third box plays no part.
    const ClassTable hot = setClasses(QStringLiteral("27"), QStringLiteral("5"));
    EXPECT_EQ(countCode(bet("257"), hot), QStringLiteral("210"));
    EXPECT_EQ(countCode(bet("250"), hot), QStringLiteral("111"));
    EXPECT_EQ(countCode(bet("368"), hot), QStringLiteral("003"));
    EXPECT_EQ(countCode(bet("255"), setClasses(QStringLiteral("25"), QStringLiteral("5"))), QStringLiteral("300"));
    EXPECT_TRUE(classPatternMatches(bet("257"), hot, u"热温冷", u"RWL", QStringLiteral("热温热")));
    EXPECT_TRUE(classPatternMatches(bet("257"), hot, u"热温冷", u"RWL", QStringLiteral("rwr")));

    const ClassTable lin = setClasses(QStringLiteral("04"), QStringLiteral("5678"));
    EXPECT_EQ(countCode(bet("045"), lin), QStringLiteral("210"));
    EXPECT_EQ(classPattern(bet("045"), lin, u"LGC"), QStringLiteral("LLG"));
    EXPECT_EQ(classPattern(bet("123"), lin, u"邻孤传"), QStringLiteral("传传传"));

    const ClassTable fu = setClasses(QStringLiteral("358"), QStringLiteral("27"));
    EXPECT_EQ(countCode(bet("352"), fu), QStringLiteral("210"));
    EXPECT_EQ(countCode(bet("369"), fu), QStringLiteral("102"));
    EXPECT_EQ(countCode(bet("014"), fu), QStringLiteral("003"));
    EXPECT_TRUE(classPatternMatches(bet("352"), fu, u"复隔中", u"FGZ", QStringLiteral("ffg")));

    // Counting tests each box on its own, every position counted.
    EXPECT_EQ(setCount(bet("272"), QStringLiteral("27")), 3);
    EXPECT_EQ(setCount(bet("135"), QStringLiteral("27")), 0);
    EXPECT_EQ(setCount(bet("112"), QStringLiteral("15")), 2);
    EXPECT_EQ(setCount(bet("112"), QString()), 0);
    // A digit row "07": 017 and 170 count 2, 707 counts 3.
    EXPECT_EQ(setCount(bet("707"), QStringLiteral("07")), 3);
}

TEST(ConditionValues, PrimeSetAndTailOptions)
{
    const QString primes = QStringLiteral("12357");
    EXPECT_EQ(setCount(bet("123"), primes), 3);
    EXPECT_EQ(setCount(bet("468"), primes), 0);
    EXPECT_EQ(setCount(bet("123"), QStringLiteral("2357")), 2);
    EXPECT_EQ(setCount(bet("123"), QString()), 0);
    EXPECT_EQ(setPattern(bet("145"), primes), QStringLiteral("101"));
    EXPECT_EQ(setPattern(bet("154"), primes), QStringLiteral("110"));

    EXPECT_TRUE(tailPrimeHolds(bet("346"), primes, 0));
    EXPECT_FALSE(tailPrimeHolds(bet("347"), primes, 0));
    EXPECT_FALSE(tailPrimeHolds(bet("346"), primes, 1));
    EXPECT_TRUE(tailPrimeHolds(bet("347"), primes, 1));
    EXPECT_TRUE(tailPrimeHolds(bet("347"), primes, -1));
    EXPECT_FALSE(tailPrimeHolds(bet("346"), QString(), 0)); // an empty set: every digit composite

    EXPECT_TRUE(tailClassHolds(bet("555"), 1));
    EXPECT_FALSE(tailClassHolds(bet("559"), 1));
    EXPECT_TRUE(tailClassHolds(bet("667"), 0));
    EXPECT_TRUE(tailClassHolds(bet("011"), 2)); // tail 2: small
    EXPECT_TRUE(tailClassHolds(bet("012"), 1)); // tail 3: middle
    EXPECT_FALSE(tailClassHolds(bet("555"), -1));
}

TEST(ConditionValues, FixedDigitsAndPairs)
{
    const QString v = QStringLiteral("5");
    EXPECT_TRUE(fixedDigitHolds(bet("123"), {false, false, false}, v));
    EXPECT_TRUE(fixedDigitHolds(bet("150"), {false, true, false}, v));
    EXPECT_FALSE(fixedDigitHolds(bet("505"), {false, true, false}, v));
    for (const char* b : {"505", "512", "125"})
        EXPECT_TRUE(fixedDigitHolds(bet(b), {true, false, true}, v)) << b;
    EXPECT_FALSE(fixedDigitHolds(bet("151"), {true, false, true}, v));
    EXPECT_TRUE(fixedDigitHolds(bet("812"), {true, false, false}, QStringLiteral("1,8")));

    EXPECT_TRUE(fixedPairHolds(bet("351"), {true, false, false}, QStringLiteral("35")));
    EXPECT_FALSE(fixedPairHolds(bet("531"), {true, false, false}, QStringLiteral("35")));
    EXPECT_TRUE(fixedPairHolds(bet("359"), {false, true, true}, QStringLiteral("59")));
    EXPECT_TRUE(fixedPairHolds(bet("531"), {false, false, false}, QStringLiteral("35")));
}

TEST(ConditionValues, LatestDraw)
{
    EXPECT_EQ(latestDigits(QStringLiteral("358"), 3), (std::array<int, 3>{3, 5, 8}));
    for (const char* bad : {"", "35", "3a8", " 358"})
        EXPECT_FALSE(latestDigits(QString::fromLatin1(bad), 3)) << bad;
}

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

TEST(ConditionValues, HistoryCount)
{
    const QString dx = QStringLiteral("358,123,553,123,");
    EXPECT_EQ(historyCount(QStringLiteral("123"), dx), 2);
    EXPECT_EQ(historyCount(QStringLiteral("321"), dx), 0);
    EXPECT_EQ(historyCount(QStringLiteral("123"), QString()), 0);
    EXPECT_EQ(historyCount(QStringLiteral("111"), QStringLiteral("1111,")), 1); // no overlap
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

TEST(ConditionValues, IntersectionBySubstring)
{
    const QString keep = QStringLiteral("1234");
    EXPECT_TRUE(intersectionKeeps(betKey(bet("123")), keep));
    EXPECT_TRUE(intersectionKeeps(betKey(bet("234")), keep));
    EXPECT_FALSE(intersectionKeeps(betKey(bet("124")), keep));
    EXPECT_FALSE(intersectionKeeps(betKey(bet("123")), QStringLiteral(",,,")));
    EXPECT_TRUE(intersectionRemoves(betKey(bet("302")), QStringLiteral("111,302,")));
    EXPECT_FALSE(intersectionRemoves(betKey(bet("203")), QStringLiteral("111,302,")));
    EXPECT_EQ(betKey(sortedBet("302")), QStringLiteral("023"));
}
