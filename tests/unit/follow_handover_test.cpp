/*
 * Tests two groups of helpers. The bet handover turns picked grid rows into ten-slot digit lists
 * or bet strings, and gives a refusal text when a needed pick is missing. The follow analysis
 * counts which digits appear in one draw after given digits of the draw before, and ranks those
 * counts into dash-separated lists. Small helpers build the picked rows and the expected runs of
 * three-digit bets.
 */
#include "omission_selection/core/bet_handover.h"
#include "omission_selection/core/follow_analysis.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

// Lets GoogleTest print QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using handover::PickedRow;

namespace {
// Builds picked rows from UTF-8 pairs, first cell then second cell.
std::vector<PickedRow> rows(std::initializer_list<std::pair<const char*, const char*>> cells)
{
    std::vector<PickedRow> out;
    for (const auto& [a, b] : cells)
        out.push_back({QString::fromUtf8(a), QString::fromUtf8(b)});
    return out;
}

// Gives count numbers starting at from and step apart, padded to three digits: range("102", 10,
// 10) gives 102, 112, up to 192.
QStringList range(const char* from, int count, int step)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::number(QString::fromLatin1(from).toInt() + i * step).rightJustified(3, QLatin1Char('0'));
    return out;
}
} // namespace

TEST(BetHandover, StraightDigitListsByPosition)
{
    // Missing positions are refused in the order 百, 十, 个. With 百 and 个 picked, the refusal names
    // 十.
    EXPECT_EQ(handover::straightDigitLists({}).refusal, QStringLiteral("请选择百位数！"));
    EXPECT_EQ(handover::straightDigitLists(rows({{"百位", "1"}, {"个位", "2"}})).refusal,
              QStringLiteral("请选择十位数！"));
    EXPECT_EQ(handover::straightDigitLists(rows({{"百位", "1"}, {"十位", "2"}})).refusal,
              QStringLiteral("请选择个位数！"));

    // In the grid's order, which a sort may have changed.
    const auto lists = handover::straightDigitLists(rows({{"个位", "0"},
                                                          {"百位", "7"},
                                                          {"十位", "2"},
                                                          {"百位", "1"},
                                                          {"个位", "3"},
                                                          {"十位", "5"},
                                                          {"百位", "4"},
                                                          {"十位", "8"},
                                                          {"个位", " 6 "},
                                                          {"个位", "9"}}));
    EXPECT_TRUE(lists.refusal.isEmpty());
    // Each position keeps its digits in row order, trimmed so that " 6 " gives 6, and '_' fills
    // the list to ten slots.
    EXPECT_EQ(lists.lists[0], QStringLiteral("7-1-4-_-_-_-_-_-_-_"));
    EXPECT_EQ(lists.lists[1], QStringLiteral("2-5-8-_-_-_-_-_-_-_"));
    EXPECT_EQ(lists.lists[2], QStringLiteral("0-3-6-9-_-_-_-_-_-_"));

    std::vector<PickedRow> all;
    for (const char* p : {"百位", "十位", "个位"})
        for (int d = 0; d < 10; ++d)
            all.push_back({QString::fromUtf8(p), QString::number(d)});
    // With all ten digits picked at each position, every list is full.
    for (const QString& l : handover::straightDigitLists(all).lists)
        EXPECT_EQ(l, QStringLiteral("0-1-2-3-4-5-6-7-8-9"));
}

TEST(BetHandover, BoxDigitListsInEveryBox)
{
    EXPECT_EQ(handover::boxDigitLists({}).refusal, QStringLiteral("请选择单码！"));
    // A box pick carries its digit in the first cell, and the same list goes to every entry of
    // lists.
    const auto lists = handover::boxDigitLists(rows({{"0", ""}, {"3", ""}, {"6", ""}, {"9", ""}}));
    for (const QString& l : lists.lists)
        EXPECT_EQ(l, QStringLiteral("0-3-6-9-_-_-_-_-_-_"));
}

TEST(BetHandover, DirectBets)
{
    EXPECT_EQ(handover::straightPairBets({}).refusal, QStringLiteral("请先选择两位数！"));
    EXPECT_EQ(handover::boxPairBets({}).refusal, QStringLiteral("请先选择两位数！"));
    EXPECT_EQ(handover::threeDigitBets({}).refusal, QStringLiteral("请先选择三位数！"));

    // The new digit goes to 个, 十 or 百 by the position pair; repeats stay.
    const auto straight = handover::straightPairBets(rows({{"百十", "12"}, {"百个", "12"}, {"十个", "12"}}));
    // 百十 with 12 varies 个 (120..129), 百个 varies 十 (102..192) and 十个 varies 百 (012..912). 112 comes
    // from both of the last two.
    EXPECT_EQ(straight.bets, range("120", 10, 1) + range("102", 10, 10) + range("012", 10, 100));
    EXPECT_EQ(straight.bets.count(QStringLiteral("112")), 2);
    // In these cases arraySize is one more than the number of bets made before repeats are
    // dropped: 30 + 1 here, 20 + 1 for the box picks below and 3 + 1 for the three-digit bets.
    EXPECT_EQ(straight.arraySize, 31);

    // Box bets list their three digits in ascending order, so 1 with 55 gives 155 and 6 with 55
    // gives 556.
    EXPECT_EQ(handover::boxPairBets(rows({{"55", ""}})).bets,
              (QStringList{"055", "155", "255", "355", "455", "555", "556", "557", "558", "559"}));
    const auto box = handover::boxPairBets(rows({{"01", ""}, {"02", ""}}));
    // 01 gives ten bets and 02 gives nine new ones, since both make 012, for 19 in all.
    EXPECT_EQ(box.bets,
              (QStringList{"001", "011"} + range("012", 8, 1) + QStringList{"002", "022"} + range("023", 7, 1)));
    EXPECT_EQ(box.bets.size(), 19);
    EXPECT_EQ(box.arraySize, 21);
    // All 55 pairs with a ≤ b give 550 bets, which drop to 220 distinct ones, one for each
    // ascending triple of digits.
    std::vector<PickedRow> allPairs;
    for (int a = 0; a < 10; ++a)
        for (int b = a; b < 10; ++b)
            allPairs.push_back({QString::number(10 * a + b).rightJustified(2, QLatin1Char('0')), {}});
    const QStringList every = handover::boxPairBets(allPairs).bets;
    EXPECT_EQ(every.size(), 220);
    EXPECT_EQ(QSet<QString>(every.begin(), every.end()).size(), 220);

    // Three-digit picks are taken as they stand, in row order, and the second cell plays no part.
    const auto three = handover::threeDigitBets(rows({{"999", "1"}, {"005", "2"}, {"000", "3"}}));
    EXPECT_EQ(three.bets, (QStringList{"999", "005", "000"}));
    EXPECT_EQ(three.arraySize, 4);
}

TEST(FollowAnalysis, RankedDigitLists)
{
    using C = std::array<int, 10>;
    // The list runs from the highest count down, leaves out digits counted zero times and pads
    // with '_' to ten slots. In the third case 5, counted 9 times, comes first and 7, counted 6
    // times, comes next.
    const std::pair<C, const char*> cases[] = {
        {{2, 2, 3, 0, 0, 0, 0, 0, 0, 0}, "2-1-0-_-_-_-_-_-_-_"},
        {{2, 0, 2, 0, 2, 0, 0, 0, 0, 1}, "0-2-4-9-_-_-_-_-_-_"},
        {{3, 1, 4, 1, 5, 9, 2, 6, 5, 3}, "5-7-4-8-2-0-9-6-1-3"},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "0-1-2-3-4-5-6-7-8-9"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, "9-_-_-_-_-_-_-_-_-_"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "_-_-_-_-_-_-_-_-_-_"},
    };
    for (const auto& [counts, list] : cases)
        EXPECT_EQ(follow::rankedDigitList(counts), QString::fromLatin1(list));
}

TEST(FollowAnalysis, StraightAndBoxCounts)
{
    auto draws = [](std::initializer_list<const char*> numbers) {
        std::vector<follow::Digits> d;
        for (const char* n : numbers)
            d.push_back(follow::digitsOf(QString::fromLatin1(n)));
        return d;
    };
    // 347 -> 581 counts for 3 at 百, 4 at 十 and 7 at 个, each over all next positions.
    const auto straight =
        follow::analyse(draws({"347", "581", "347", "581"}), 1, QStringLiteral("347"), follow::Mode::Straight);
    // counts[a][b][d] counts digit d at position b of the next draw, taken when the earlier draw's
    // digit at position a equals the current number's digit there. lists[3a + b] ranks
    // counts[a][b], so lists[5] runs from 十 to 个.
    EXPECT_EQ(straight.counts[0][0][5], 2);
    EXPECT_EQ(straight.counts[0][1][8], 2);
    EXPECT_EQ(straight.counts[0][2][1], 2);
    EXPECT_EQ(straight.counts[1][0][5], 2);
    EXPECT_EQ(straight.counts[2][2][1], 2);
    EXPECT_EQ(straight.lists[0], QStringLiteral("5-_-_-_-_-_-_-_-_-_"));
    EXPECT_EQ(straight.lists[5], QStringLiteral("1-_-_-_-_-_-_-_-_-_"));
    // Straight mode writes all nine lists.
    EXPECT_TRUE(std::all_of(straight.written.begin(), straight.written.end(), [](bool b) { return b; }));
    // 581 -> 347 follows 5, not 3: a current digit of 5 at 百 sees it.
    const auto other = follow::analyse(draws({"347", "581", "347"}), 1, QStringLiteral("500"), follow::Mode::Straight);
    EXPECT_EQ(other.counts[0][0][3], 1);
    EXPECT_EQ(other.counts[0][0][5], 0);

    // Box: 334 -> 556 adds 4 to F(3, 5), 2 to F(3, 6), 2 to F(4, 5), 1 to F(4, 6).
    const auto box = follow::analyse(draws({"334", "556"}), 1, QStringLiteral("334"), follow::Mode::Box);
    // In box mode every digit of the earlier draw pairs with every digit of the next, so two 3s
    // times two 5s give 4.
    EXPECT_EQ(box.counts[0][0][5], 4);
    EXPECT_EQ(box.counts[0][0][6], 2);
    // The second digit of 334 is also a 3, so its counts equal those of the first.
    EXPECT_EQ(box.counts[1][0], box.counts[0][0]);
    EXPECT_EQ(box.counts[2][0][5], 2);
    EXPECT_EQ(box.counts[2][0][6], 1);
    EXPECT_EQ(box.lists[0], QStringLiteral("5-6-_-_-_-_-_-_-_-_"));
    // Box mode writes only lists 0, 4 and 8, those where a equals b.
    EXPECT_EQ(box.written, (std::array<bool, 9>{true, false, false, false, true, false, false, false, true}));

    // The first row leaves the earlier transitions out; none are left past the last draw.
    const auto late =
        follow::analyse(draws({"347", "581", "347", "581"}), 3, QStringLiteral("347"), follow::Mode::Straight);
    // The second argument is the first transition counted, where transition t runs from draw t−1
    // to draw t. Starting at 3 leaves a single 347 to 581.
    EXPECT_EQ(late.counts[0][0][5], 1);
    const auto none = follow::analyse(draws({"347", "581"}), 2, QStringLiteral("347"), follow::Mode::Straight);
    EXPECT_EQ(none.lists[0], QStringLiteral("_-_-_-_-_-_-_-_-_-_"));
    // No draws and no current number: empty lists.
    EXPECT_EQ(follow::analyse({}, 1, QString(), follow::Mode::Box).lists[8], QStringLiteral("_-_-_-_-_-_-_-_-_-_"));
}

TEST(FollowAnalysis, FirstTransitionOfAPeriod)
{
    // The result is total minus the second argument, or 1 when the flag is set or the difference
    // is below 1. A result equal to total lies past the last transition, which is total − 1.
    EXPECT_EQ(follow::firstTransition(false, 100, 1000), 900); // transitions 900..999
    EXPECT_EQ(follow::firstTransition(true, 0, 1000), 1);
    EXPECT_EQ(follow::firstTransition(false, 100, 100), 1);
    EXPECT_EQ(follow::firstTransition(false, 99, 100), 1);
    EXPECT_EQ(follow::firstTransition(false, 0, 100), 100); // no transition
    EXPECT_EQ(follow::firstTransition(false, -5, 100), 105);
}
