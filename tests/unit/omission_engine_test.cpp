// The omission engine: the number-type filter and the row of a category,
// and the digit omissions of the national history against a published table.

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/omission_engine.h"
#include "test_draws.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <vector>

using namespace omission;

namespace {

using testenv::drawsOf;

// n draws of "123"; the positions (from 1) listed in hits get "555".
Draws pattern(int n, const std::vector<int>& hits)
{
    QStringList numbers;
    for (int j = 1; j <= n; ++j)
        numbers << (std::find(hits.begin(), hits.end(), j) != hits.end() ? QStringLiteral("555")
                                                                         : QStringLiteral("123"));
    return drawsOf(numbers);
}

ListRequest requestOf(const Draws& d, int typeIndex = 0)
{
    ListRequest r;
    r.draws = &d;
    r.period = ListPeriod{1, int(d.size())};
    r.typeIndex = typeIndex;
    return r;
}

YiLouRow rowOf(const Draws& d, int typeIndex = 0)
{
    const ListRequest r = requestOf(d, typeIndex);
    const OmissionEngine e(r);
    return e.FillYiLouRow(QStringLiteral("类"), [&](int k) { return r.draw(k).number.contains(u'5'); });
}

QStringList cells(const YiLouRow& r)
{
    return QStringList(r.cells.begin() + 1, r.cells.end());
}

} // namespace

struct RowCase
{
    const char* name;
    int n;
    std::vector<int> hits; // positions from 1
    QStringList expected;  // columns 1-9
    bool red;
};

TEST(FillYiLouRow, HitPatterns)
{
    // Issues run 2024001 + position - 1.
    const std::vector<RowCase> cases = {
        {"none", 10, {}, {"0", "0.00%", "0", "0", "0", "10", "0", "", "10/0"}, false},
        {"first draw only", 10, {1}, {"1", "10.00%", "0.0", "0", "0", "9", "0", "", "9/0"}, false},
        {"middle draw only", 10, {4}, {"1", "10.00%", "3.0", "3", "3", "6", "2.00", "2024001-2024003", "9/3"}, true},
        {"latest draw only", 10, {10}, {"1", "10.00%", "9.0", "9", "9", "0", "0.00", "2024001-2024009", "9/9"}, false},
        {"every draw", 5, {1, 2, 3, 4, 5}, {"5", "100.00%", "0.0", "0", "0", "0", "0", "", "0/0"}, false},
        // Completed omissions 3, 0, 7 and a current omission of 9.
        {"3 0 7 then 9",
         22,
         {4, 5, 13},
         {"3", "13.64%", "3.3", "7", "7", "9", "2.73", "2024006-2024012", "16/7"},
         true},
        // Equal longest omissions: the earlier one's span.
        {"tie", 8, {3, 6}, {"2", "25.00%", "2.0", "2", "2", "2", "1.00", "2024001-2024002", "4/4"}, false},
        // Current omission equal to the shown average.
        {"ratio one", 9, {5}, {"1", "11.11%", "4.0", "4", "4", "4", "1.00", "2024001-2024004", "8/4"}, false},
        // One hit in 32 draws: 3.125% rounds away from zero.
        {"1 of 32", 32, {32}, {"1", "3.13%", "31.0", "31", "31", "0", "0.00", "2024001-2024031", "31/31"}, false},
    };
    for (const RowCase& c : cases) {
        const YiLouRow row = rowOf(pattern(c.n, c.hits));
        EXPECT_EQ(cells(row), c.expected) << c.name;
        EXPECT_EQ(row.red, c.red) << c.name;
        EXPECT_EQ(row.cells[0], QStringLiteral("类")) << c.name;
    }
}

TEST(FillYiLouRow, AverageAndRatioRoundHalvesAwayFromZero)
{
    // 20 hits whose completed omissions add up to 7: average 0.35 shows 0.4,
    // and the ratio divides by the 0.4 shown (current 1 → 2.50).
    QStringList numbers;
    for (int i = 0; i < 7; ++i)
        numbers << QStringLiteral("123") << QStringLiteral("555");
    for (int i = 0; i < 13; ++i)
        numbers << QStringLiteral("555");
    numbers << QStringLiteral("123");
    const YiLouRow row = rowOf(drawsOf(numbers));
    EXPECT_EQ(row.cells[1], QStringLiteral("20"));
    EXPECT_EQ(row.cells[3], QStringLiteral("0.4"));
    EXPECT_EQ(row.cells[7], QStringLiteral("2.50"));
    EXPECT_TRUE(row.red);
}

TEST(FillYiLouRow, TypeFilterMakesMissesButKeepsTheDivisor)
{
    // 组六: 552 is a miss; the rate still divides by all four draws.
    const Draws d = drawsOf({"512", "552", "123", "555"});
    const YiLouRow row = rowOf(d, 1);
    EXPECT_EQ(cells(row), (QStringList{"1", "25.00%", "0.0", "0", "0", "3", "0", "", "3/0"}));
    EXPECT_EQ(rowOf(d, 3).cells[1], QStringLiteral("1")); // 豹子: only 555
    EXPECT_EQ(rowOf(d, 7).cells[1], QStringLiteral("0")); // no such type
}

TEST(FillYiLouRow, PlayWithoutDraws)
{
    const Draws none;
    EXPECT_EQ(cells(rowOf(none)), (QStringList{"0", "0.00%", "0", "0", "0", "0", "0", "", "0/0"}));
    const ListRequest r = requestOf(none);
    for (int list = 0; list < kListCount; ++list)
        for (const YiLouRow& row : ListCatalogue::instance().build(list, r))
            EXPECT_EQ(row.cells[1], QStringLiteral("0")) << list;
}

TEST(IsTypeMatch, Types)
{
    struct Case
    {
        int type;
        const char* number;
        bool match;
    };
    const Case cases[] = {
        {0, "", true},      {0, "123", true},  {1, "123", true},  {1, "112", false}, {1, "111", false},
        {2, "112", true},   {2, "121", true},  {2, "211", true},  {2, "111", false}, {2, "123", false},
        {3, "111", true},   {3, "112", false}, {3, "123", false}, {4, "111", false}, {4, "123", false},
        {-1, "123", false}, {2, "11", true}, // the missing third character is empty text
        {3, "", true},      {1, "1234", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTypeMatch(QString::fromLatin1(c.number), c.type), c.match) << c.type << " " << c.number;
}

TEST(OmissionEngine, PeriodLongerThanTheOldArraysIsAnalysedExactly)
{
    // 3,500 draws; the latest 3,000 hold one 555 at their start and one at
    // their end, so the completed omission spans 2,998 draws.
    QStringList numbers;
    for (int i = 0; i < 3500; ++i)
        numbers << QStringLiteral("123");
    numbers[500] = QStringLiteral("555");
    numbers[3499] = QStringLiteral("555");
    const Draws d = drawsOf(numbers, 2010001);
    ListRequest r = requestOf(d);
    r.period = periodBelowOneMeansAll(QStringLiteral("3000"), 3500).bounds;
    ASSERT_EQ(r.n(), 3000);
    const OmissionEngine e(r);
    const YiLouRow row = e.FillYiLouRow(QString(), [&](int k) { return r.draw(k).number == u"555"; });
    EXPECT_EQ(cells(row),
              (QStringList{"2", "0.07%", "1499.0", "2998", "2998", "0", "0.00", "2010502-2013499", "2998/2998"}));
    // The sum list counts every analysed draw once.
    int total = 0;
    for (const YiLouRow& sumRow : ListCatalogue::instance().build(0, r))
        total += sumRow.cells[1].toInt();
    EXPECT_EQ(total, 3000);
}

// The national history with the draws published after it, against the
// published current and maximum omission of every digit over the national
// game's 7,731 draws (2004001-2026224).
TEST(OmissionEngine, NationalHistoryDigitOmissionsMatchThePublishedTable)
{
    const Draws draws = testenv::nationalHistory(true);
    ASSERT_FALSE(draws.empty());
    ASSERT_EQ(draws.back().issue, 2026224);
    ASSERT_EQ(draws.back().number, QStringLiteral("862"));

    ListRequest r = requestOf(draws);
    r.period = periodBelowOneMeansAll(QStringLiteral("7731"), int(draws.size())).bounds;
    ASSERT_EQ(r.draw(0).issue, 2004285); // 2004-10-18, official 2004001
    const OmissionEngine e(r);

    const QStringList scopes{QStringLiteral("hundreds"), QStringLiteral("tens"), QStringLiteral("units")};
    int checked = 0;
    for (const QStringList& f : testenv::dataRows(QStringLiteral("fc3d_digit_omissions_2026224.txt"))) {
        ASSERT_EQ(f.size(), 4);
        const QString line = f.join(u' ');
        const QChar digit = f[0].at(0);
        const int pos = int(scopes.indexOf(f[1])); // -1: anywhere in the number
        const YiLouRow row = e.FillYiLouRow(QString(), [&](int k) {
            const QString& no = r.draw(k).number;
            return pos < 0 ? no.contains(digit) : no.at(pos) == digit;
        });
        // The published maximum also counts a current run that is the longest.
        const int longest = std::max(row.cells[4].toInt(), row.cells[6].toInt());
        EXPECT_EQ(row.cells[6], f[2]) << qPrintable(line);
        EXPECT_EQ(longest, f[3].toInt()) << qPrintable(line);
        ++checked;
    }
    EXPECT_EQ(checked, 40);
}
