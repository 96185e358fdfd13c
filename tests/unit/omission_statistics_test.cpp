// The statistics row and the period text shared by the omission-list window
// and the omission pick windows: the worked cases against the one function,
// the same cases through both windows' builders, and the two period rules
// side by side.

#include "omission_lists/core/omission_engine.h"
#include "omission_lists/core/omission_period.h"
#include "omission_lists/core/omission_statistics.h"
#include "omission_selection/core/omission_tables.h"
#include "test_draws.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace omission;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct StatisticsCase
{
    std::vector<int> gapsBeforeHits;
    int draws;
    AverageStyle style;
    QStringList texts;
    std::optional<bool> overdue;
};

using S = AverageStyle;
const StatisticsCase kStatisticsCases[] = {
    // Hits at 2, 3 and 9 of 12 draws: gaps 2, 0, 5 and the current 2.
    {{2, 0, 5}, 12, S::OneDecimal, {"3", "25.00%", "2.3", "5", "5", "2", "0.87"}, false},
    // Never drawn.
    {{}, 10, S::Plain, {"0", "0.00%", "0", "0", "0", "10", "0"}, std::nullopt},
    // Only in the first draw: no ratio though the row was drawn.
    {{0}, 5, S::Plain, {"1", "20.00%", "0", "0", "0", "4", "0"}, std::nullopt},
    {{0}, 5, S::OneDecimal, {"1", "20.00%", "0.0", "0", "0", "4", "0"}, std::nullopt},
    // Every draw.
    {{0, 0, 0}, 3, S::Plain, {"3", "100.00%", "0", "0", "0", "0", "0"}, std::nullopt},
    // The same gaps: 98 straight, 98.0 box; 97.5 stays in both.
    {{98, 98}, 200, S::Plain, {"2", "1.00%", "98", "98", "98", "2", "0.02"}, false},
    {{98, 98}, 200, S::OneDecimal, {"2", "1.00%", "98.0", "98", "98", "2", "0.02"}, false},
    {{97, 98}, 200, S::Plain, {"2", "1.00%", "97.5", "98", "98", "3", "0.03"}, false},
    // A small average still gives a ratio: 0.3 and 2 -> 6.67 red; 4.4 and 4 -> 0.91 black.
    {{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 15, S::Plain, {"10", "66.67%", "0.3", "1", "0", "2", "6.67"}, true},
    {{4, 4, 4, 5, 5}, 31, S::OneDecimal, {"5", "16.13%", "4.4", "5", "5", "4", "0.91"}, false},
    // A current omission equal to the rounded average is 1.00 and black; one more is red.
    {{10, 10}, 32, S::Plain, {"2", "6.25%", "10", "10", "10", "10", "1.00"}, false},
    {{10, 10}, 33, S::Plain, {"2", "6.06%", "10", "10", "10", "11", "1.10"}, true},
    // Halves of the average go away from zero: 2/8 = 0.25 -> 0.3.
    {{0, 0, 0, 0, 0, 0, 1, 1}, 12, S::OneDecimal, {"8", "66.67%", "0.3", "1", "1", "2", "6.67"}, true},
    // A period without draws: zeros throughout, no ratio and nothing divided by zero.
    {{}, 0, S::OneDecimal, {"0", "0.00%", "0", "0", "0", "0", "0"}, std::nullopt},
};

// Draw indexes of the hits that make a row's gap list.
std::vector<int> hitsOf(const std::vector<int>& gapsBeforeHits)
{
    std::vector<int> hits;
    int at = -1;
    for (int g : gapsBeforeHits)
        hits.push_back(at += g + 1);
    return hits;
}

// A period of `draws` draws of "123" whose draws at `hits` are "000".
QStringList numbersWithHits(const std::vector<int>& hits, int draws)
{
    QStringList numbers(draws, QStringLiteral("123"));
    for (int k : hits)
        numbers[k] = QStringLiteral("000");
    return numbers;
}

QString caseName(const StatisticsCase& c)
{
    return c.texts.join(QLatin1Char(' ')) + (c.style == S::Plain ? QStringLiteral(" plain") : QString());
}

} // namespace

TEST(OmissionStatistics, ColumnsAndDueRatio)
{
    for (const StatisticsCase& c : kStatisticsCases) {
        const Statistics st = statistics(hitsOf(c.gapsBeforeHits), c.draws, c.style);
        EXPECT_EQ(QStringList(st.texts.begin(), st.texts.end()), c.texts) << caseName(c).toStdString();
        EXPECT_EQ(st.overdue, c.overdue) << caseName(c).toStdString();
    }
}

// The straight pick tables write the plain average, the box pick tables and
// the omission lists the one-decimal average; a list colours its row red only
// where a pick table would.
TEST(OmissionStatistics, BothWindowsWriteTheSameRow)
{
    for (const StatisticsCase& c : kStatisticsCases) {
        const std::string name = caseName(c).toStdString();
        const std::vector<int> hits = hitsOf(c.gapsBeforeHits);
        const QStringList numbers = numbersWithHits(hits, c.draws);

        const omissionpick::Table table = omissionpick::buildTable(
            c.style == S::Plain ? omissionpick::TableKind::StraightThree : omissionpick::TableKind::BoxThree, numbers);
        const omissionpick::TableRow& pick = table.rows.front();
        ASSERT_EQ(pick.cells.front(), QStringLiteral("000"));
        EXPECT_EQ(pick.cells.mid(1), c.texts) << name;
        EXPECT_EQ(pick.overdue, c.overdue) << name;
        std::vector<int> gaps = c.gapsBeforeHits;
        gaps.push_back(c.draws - (hits.empty() ? 0 : hits.back() + 1));
        EXPECT_EQ(pick.gaps, gaps) << name;

        if (c.style != S::OneDecimal)
            continue;
        const Draws draws = testenv::drawsOf(numbers);
        ListRequest req;
        req.draws = &draws;
        req.period = ListPeriod{1, int(draws.size())};
        const OmissionEngine engine(req);
        const YiLouRow list = engine.FillYiLouRow(QString(), [&](int k) { return req.draw(k).number == u"000"; });
        EXPECT_EQ(QStringList(list.cells.begin() + 1, list.cells.begin() + 8), c.texts) << name;
        EXPECT_EQ(list.red, c.overdue.value_or(false)) << name;
    }
}

// Both windows read a period text alike except for "全部", which the lists
// write back into the box, and a number below one draw: all draws for the
// lists, none for the pick and follow windows.
TEST(PeriodText, ListAndPickRulesSideBySide)
{
    struct Rule
    {
        bool showAll;
        int first; // 0-based
        int count;
    };
    struct Case
    {
        const char* text;
        int draws;
        bool empty;
        Rule list, pick;
    };
    const Case cases[] = {
        {"", 1000, true, {}, {}},
        {"   ", 1000, true, {}, {}},
        {"   ", 300, true, {}, {}},
        {"全部", 1000, false, {true, 0, 1000}, {false, 0, 1000}},
        {"全部", 300, false, {true, 0, 300}, {false, 0, 300}},
        {"全部", 0, false, {true, 0, 0}, {false, 0, 0}},
        {"abc", 1000, false, {true, 0, 1000}, {true, 0, 1000}},
        {"100", 1000, false, {false, 900, 100}, {false, 900, 100}},
        {" 100 ", 1000, false, {false, 900, 100}, {false, 900, 100}},
        {"10", 300, false, {false, 290, 10}, {false, 290, 10}},
        {" 50 ", 300, false, {false, 250, 50}, {false, 250, 50}},
        {"1000", 1000, false, {false, 0, 1000}, {false, 0, 1000}},
        {"300", 300, false, {false, 0, 300}, {false, 0, 300}},
        {"5000", 1000, false, {true, 0, 1000}, {true, 0, 1000}},
        {"5000", 3000, false, {true, 0, 3000}, {true, 0, 3000}},
        // Halves to the even neighbour: 12.5 is 12 draws, 13.5 is 14.
        {"12.5", 1000, false, {false, 988, 12}, {false, 988, 12}},
        {"12.5", 300, false, {false, 288, 12}, {false, 288, 12}},
        {"13.5", 1000, false, {false, 986, 14}, {false, 986, 14}},
        {"13.5", 300, false, {false, 286, 14}, {false, 286, 14}},
        // Below one draw.
        {"0.4", 1000, false, {true, 0, 1000}, {false, 1000, 0}},
        {"0", 1000, false, {true, 0, 1000}, {false, 1000, 0}},
        {"-3", 1000, false, {true, 0, 1000}, {false, 1000, 0}},
        {"-5", 300, false, {true, 0, 300}, {false, 300, 0}},
        // A play without draws.
        {"10", 0, false, {true, 0, 0}, {true, 0, 0}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const std::string name = std::string(c.text) + " of " + std::to_string(c.draws);
        const PeriodChoice list = periodBelowOneMeansAll(text, c.draws);
        const Period pick = periodBelowOneMeansNone(text, c.draws);
        EXPECT_EQ(list.empty, c.empty) << name;
        EXPECT_EQ(pick.empty, c.empty) << name;
        if (c.empty)
            continue;
        EXPECT_EQ(list.showAll, c.list.showAll) << name;
        EXPECT_EQ(list.bounds, (ListPeriod{c.list.first + 1, c.list.first + c.list.count})) << name;
        EXPECT_EQ(pick.showAll, c.pick.showAll) << name;
        const DrawRange range = omissionRange(pick, c.draws);
        EXPECT_EQ(range.first, c.pick.first) << name;
        EXPECT_EQ(range.count, c.pick.count) << name;
    }
}
