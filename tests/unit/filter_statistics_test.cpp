/*
 * Checks the statistics derived from held draws: per-digit and per-position omission,
 * hot/warm/cold sets, neighbour and isolated sets, repeat/skip/middle sets, and a history window.
 * draws() turns number strings into Draws with consecutive issue numbers, oldest first, so the
 * last string is the latest draw. Most calculations return an empty result when no draws are held.
 * updateDigitSets writes into a FilterStatistics, returns the window's boxes, and leaves the
 * statistics untouched when a set cannot be computed.
 */
#include "filter/core/filter_statistics.h"

#include <gtest/gtest.h>

using namespace filterstats;

namespace {

Draws draws(std::initializer_list<const char*> numbers)
{
    Draws out;
    int issue = 2024001;
    for (const char* n : numbers)
        out.push_back({issue++, QString::fromLatin1(n), {}, {}, {}});
    return out;
}

QString str(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(FilterStatistics, OmissionCountsDrawsSinceTheLatestShowing)
{
    const YiLou y = CalcYiLou(draws({"123", "451", "789"}), 3);
    EXPECT_EQ(y.ZxYiLou[1], 1);
    EXPECT_EQ(y.ZxYiLou[2], 2);
    for (int d : {7, 8, 9, 0})
        EXPECT_EQ(y.ZxYiLou[d], 0) << d;
    EXPECT_EQ(y.DxYiLou[0][1], 2);
    EXPECT_EQ(y.DxYiLou[2][1], 1);
    EXPECT_EQ(y.DxYiLou[1][1], 0);
    EXPECT_EQ(y.DxYiLou[1][5], 1);

    const YiLou none = CalcYiLou({}, 3);
    EXPECT_EQ(none.ZxYiLou, (std::array<int, 11>{}));
}

TEST(FilterStatistics, HotWarmColdKeepTheExchangeOrderOfEqualCounts)
{
    struct Case
    {
        Draws held;
        const char* hot;
        const char* warm;
        const char* cold;
    } cases[] = {
        {draws({"358", "123", "553", "098", "771", "246", "135"}), "351", "278", "6409"},
        {draws({"111", "222", "333", "444", "555", "666", "777", "888"}), "2345678", "", "109"},
        {draws({"000", "111"}), "01", "", "23456789"},
        {draws({"358"}), "", "", "3580416729"},
    };
    for (const Case& c : cases) {
        // Each result is three strings: hot, warm and cold. Digits with equal counts keep a fixed
        // order, e.g. with the one draw "358" every digit is cold and 3, 5 and 8 lead.
        const auto sets = CalcHotNo(c.held, 3);
        ASSERT_TRUE(sets);
        EXPECT_EQ((*sets)[0], str(c.hot)) << c.hot;
        EXPECT_EQ((*sets)[1], str(c.warm)) << c.hot;
        EXPECT_EQ((*sets)[2], str(c.cold)) << c.hot;
    }
    // No held draws gives no result rather than empty sets.
    EXPECT_FALSE(CalcHotNo({}, 3));
}

TEST(FilterStatistics, NeighboursWrapAndKeepTheOrderFound)
{
    struct Case
    {
        const char* latest;
        const char* lin;
        const char* gu;
    } cases[] = {
        {"358", "24679", "01"},
        {"091", "82", "34567"},
        {"553", "462", "01789"},
        {"000", "91", "2345678"},
    };
    for (const Case& c : cases) {
        // Neighbours of the latest draw's digits wrap between 9 and 0 and exclude the drawn
        // digits: for 091 that leaves 8 and 2, and the rest form the isolated set.
        const auto sets = CalcLinNo(draws({"777", c.latest}), 3);
        ASSERT_TRUE(sets);
        EXPECT_EQ((*sets)[0], str(c.lin)) << c.latest;
        EXPECT_EQ((*sets)[1], str(c.latest));
        EXPECT_EQ((*sets)[2], str(c.gu)) << c.latest;
    }
    EXPECT_FALSE(CalcLinNo({}, 3));
}

TEST(FilterStatistics, RepeatSkipMiddleNeedTwoDraws)
{
    DigitSets fu;
    // Latest draw first, then the previous draw's digits not repeated (1 and 2 from "123"), then
    // all digits in neither.
    ASSERT_TRUE(CalcFuNo(draws({"123", "358"}), fu));
    EXPECT_EQ(fu, (DigitSets{str("358"), str("12"), str("04679")}));
    ASSERT_TRUE(CalcFuNo(draws({"335", "553"}), fu));
    EXPECT_EQ(fu, (DigitSets{str("553"), str(""), str("01246789")}));

    // One draw: only the latest number is written; no draw: nothing.
    fu = {str("x"), str("y"), str("z")};
    // A single draw returns false yet still replaces the first set.
    EXPECT_FALSE(CalcFuNo(draws({"246"}), fu));
    EXPECT_EQ(fu, (DigitSets{str("246"), str("y"), str("z")}));
    EXPECT_FALSE(CalcFuNo({}, fu));
    EXPECT_EQ(fu[0], str("246"));
}

// The window's boxes: 邻孤传 in box order, and a row with too few draws left
// as it was while the statistics still follow the draws.
TEST(FilterStatistics, DigitSetBoxesFollowTheHeldDraws)
{
    FilterStatistics stats;
    DigitSetBoxes boxes = updateDigitSets(draws({"123", "358"}), 3, stats);
    ASSERT_TRUE(boxes.hot && boxes.lin && boxes.fu);
    EXPECT_EQ(*boxes.hot, stats.HotNo);
    EXPECT_EQ((*boxes.hot)[1], str("3"));
    // The boxes order is neighbours, isolated, latest, while stats.LinNo keeps neighbours, latest,
    // isolated.
    EXPECT_EQ(*boxes.lin, (DigitSets{str("24679"), str("01"), str("358")}));
    EXPECT_EQ(stats.LinNo, (DigitSets{str("24679"), str("358"), str("01")}));
    EXPECT_EQ(*boxes.fu, (DigitSets{str("358"), str("12"), str("04679")}));
    EXPECT_EQ(stats.FuNo, *boxes.fu);

    boxes = updateDigitSets(draws({"246"}), 3, stats);
    ASSERT_TRUE(boxes.lin);
    EXPECT_EQ((*boxes.lin)[2], str("246"));
    EXPECT_FALSE(boxes.fu);
    // Only the first FuNo set follows the single draw; the other two keep the values from the
    // two-draw call.
    EXPECT_EQ(stats.FuNo, (DigitSets{str("246"), str("12"), str("04679")}));

    const FilterStatistics before = stats;
    boxes = updateDigitSets({}, 3, stats);
    EXPECT_FALSE(boxes.hot || boxes.lin || boxes.fu);
    EXPECT_EQ(stats.HotNo, before.HotNo);
    EXPECT_EQ(stats.LinNo, before.LinNo);
    EXPECT_EQ(stats.FuNo, before.FuNo);
}

TEST(FilterStatistics, HistoryWindow)
{
    const Draws held = draws({"999", "358", "123", "553"});
    struct Case
    {
        const char* period;
        const char* dx;
        const char* zx;
    } cases[] = {
        {"全部", "999,358,123,553,", "999,358,123,355,"},
        {" 3 ", "358,123,553,", "358,123,355,"},
        {"100", "999,358,123,553,", "999,358,123,355,"},
        {"0", "", ""},
    };
    for (const Case& c : cases) {
        const auto h = CalcHistoryNo(held, str(c.period), 3);
        ASSERT_TRUE(h) << c.period;
        EXPECT_EQ(h->HisDxNo, str(c.dx)) << c.period;
        EXPECT_EQ(h->HisZxNo, str(c.zx)) << c.period;
    }
    // A blank, non-numeric, fractional or oversized period is refused, as is a window over no
    // draws.
    for (const char* bad : {"", "abc", "2.5", "99999999999"})
        EXPECT_FALSE(CalcHistoryNo(held, str(bad), 3)) << bad;
    EXPECT_FALSE(CalcHistoryNo({}, str("全部"), 3));
}
