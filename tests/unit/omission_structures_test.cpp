/*
 * These tests cover the structure lists from 18 to 43 and the routines behind them. The routines
 * are the combination listing, the number type, span and remainder sums, position pairs,
 * amplitudes, chooser patterns, the relation classes against earlier draws, and digit groups. The
 * lists are then built through the catalogue: over every three-digit number under each type
 * filter, over small tables, over the national history against a published file, and over
 * malformed and four-digit numbers. TextGrid gives ListCombinations the rows, cols and
 * setTextMatrix calls it writes through, so the tests can see both the cells it fills and any
 * write that falls outside the grid.
 */
#include "omission_lists/core/amplitude_list.h"
#include "omission_lists/core/chosen_pattern_list.h"
#include "omission_lists/core/digit_group_lists.h"
#include "omission_lists/core/list_combinations.h"
#include "omission_lists/core/number_type_lists.h"
#include "omission_lists/core/position_pair_list.h"
#include "omission_lists/core/relation_lists.h"
#include "omission_lists/core/sum_road_lists.h"

#include "omission_lists/core/list_catalogue.h"

#include "app/core/shared_routines.h"
#include "test_draws.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace omission;

namespace {

// A grid that records every write, so a write outside it shows.
struct TextGrid
{
    // Row count that setTextMatrix accepts; a row index at or past it counts as stray.
    int nRows = 0;
    int nCols = 0;
    // Every cell starts as "x", so a cell left unwritten still reads "x".
    std::vector<QStringList> cells;
    // Number of writes whose row or column fell outside the grid; those writes change no cell.
    int stray = 0;
    // Fills r rows of c columns with "x".
    TextGrid(int r, int c) : nRows(r), nCols(c), cells(std::size_t(r), QStringList(c, QStringLiteral("x"))) {}
    int rows() const { return nRows; }
    int cols() const { return nCols; }
    // Writes one cell when both indexes are inside the grid, and otherwise only bumps stray.
    void setTextMatrix(int r, int c, const QString& t)
    {
        if (r < 0 || r >= nRows || c < 0 || c >= nCols)
            ++stray;
        else
            cells[std::size_t(r)][c] = t;
    }
};

// The calls pass a count of 10, and the expected groups, which never go past "123456789", show
// that only the digits 0 to 9 are combined.
const std::vector<std::int16_t> kDigitPool{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

} // namespace

TEST(ListCombinations, GroupsOfTenDigitsInLexicographicOrder)
{
    for (int k = 1; k <= 9; ++k) {
        // One header row plus one row for each group of k: for k = 2 that is C(10,2) + 1 = 46
        // rows. CombCount returns a floating value, hence lround.
        const int n = int(std::lround(CombCount(10, k))) + 1;
        TextGrid g(n, 10);
        ListCombinations(10, k, kDigitPool, g, 0, 1);
        EXPECT_EQ(g.stray, 0);
        EXPECT_EQ(g.cells[0][0], "x") << "header row untouched";
        QStringList col;
        for (int r = 1; r < n; ++r) {
            // Output goes to column 0 from row 1, so column 1 must stay "x".
            col.append(g.cells[std::size_t(r)][0]);
            EXPECT_EQ(g.cells[std::size_t(r)][1], "x");
        }
        QStringList sorted = col;
        sorted.sort();
        sorted.removeDuplicates();
        // Sorting and removing duplicates leaves the column unchanged only when it was already
        // ascending with no repeats.
        EXPECT_EQ(col, sorted) << "k=" << k << ": ascending and each group once";
        for (const QString& t : col)
            EXPECT_EQ(t.size(), k);
        // For k = 2 the first digit moves on only after its ninth group, 09, and then 12 follows,
        // so the order is by the first digit and then the second.
        if (k == 2) {
            EXPECT_EQ(col.first(), "01");
            EXPECT_EQ(col.at(8), "09");
            EXPECT_EQ(col.at(9), "12");
            EXPECT_EQ(col.last(), "89");
        }
        if (k == 9) {
            EXPECT_EQ(col.first(), "012345678");
            EXPECT_EQ(col.last(), "123456789");
        }
    }
    // A one-column grid of 11 rows holds exactly the header and the ten single digits.
    TextGrid single(11, 1);
    ListCombinations(10, 1, kDigitPool, single, 0, 1);
    EXPECT_EQ(single.cells[1][0], "0");
    EXPECT_EQ(single.cells[10][0], "9");
}

TEST(ListCombinations, ValuesAsTheyStandAndEdgeArguments)
{
    // Entries are used as they stand, so the groups come from 3, 5 and 8 rather than from
    // positions.
    const std::vector<std::int16_t> e{3, 5, 8};
    EXPECT_EQ(CombinationTexts(3, 2, e, 100), (QStringList{"35", "38", "58"}));
    EXPECT_EQ(CombinationTexts(3, 3, e, 100), (QStringList{"358"}));
    // Choosing zero entries yields the single empty group.
    EXPECT_EQ(CombinationTexts(3, 0, e, 100), (QStringList{""}));
    // Never beyond the array or the asked limit.
    EXPECT_TRUE(CombinationTexts(3, 4, e, 100).isEmpty());
    // An n larger than the array's three entries yields nothing; a k above n or below zero does
    // the same.
    EXPECT_TRUE(CombinationTexts(4, 2, e, 100).isEmpty());
    EXPECT_TRUE(CombinationTexts(3, -1, e, 100).isEmpty());
    // The last argument caps the result: only the first two groups of three come back.
    EXPECT_EQ(CombinationTexts(10, 3, kDigitPool, 2), (QStringList{"012", "013"}));

    // A grid too short for the list, a column or first row outside it: nothing stray.
    TextGrid shortGrid(5, 1);
    // Five rows leave room for four groups after the header. Rows 1 to 4 get 01 to 04, and the
    // rest are dropped without counting as stray.
    ListCombinations(10, 2, kDigitPool, shortGrid, 0, 1);
    EXPECT_EQ(shortGrid.stray, 0);
    EXPECT_EQ(shortGrid.cells[4][0], "04");
    TextGrid g(5, 1);
    // A column past the single column, a first row past the end, and a negative column each leave
    // every cell as it was.
    ListCombinations(10, 2, kDigitPool, g, 1, 1);
    ListCombinations(10, 2, kDigitPool, g, 0, 5);
    ListCombinations(10, 2, kDigitPool, g, -1, 0);
    EXPECT_EQ(g.stray, 0);
    EXPECT_EQ(g.cells, TextGrid(5, 1).cells);
}

TEST(StructureClasses, NumberTypeSpanAndRemainderSums)
{
    struct Case
    {
        const char* number;
        const char* type;
        int span;
    };
    // 9 and 0 count as neighbours. So 019 and 089 are 顺子 like 123, and 059 and 780 are 半顺. The
    // span is still the highest digit minus the lowest, so 019 spans 9.
    const Case cases[] = {
        {"019", "组6(顺子)", 9}, {"089", "组6(顺子)", 9}, {"123", "组6(顺子)", 2}, {"910", "组6(顺子)", 9},
        {"013", "组6(半顺)", 3}, {"059", "组6(半顺)", 9}, {"024", "组6(杂六)", 4}, {"135", "组6(杂六)", 4},
        {"246", "组6(杂六)", 4}, {"090", "组3", 9},       {"112", "组3", 1},       {"000", "豹子", 0},
        {"359", "组6(杂六)", 6}, {"507", "组6(杂六)", 7}, {"780", "组6(半顺)", 8}, {"978", "组6(顺子)", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberTypeOf(c.number), QString::fromUtf8(c.type)) << c.number;
        EXPECT_EQ(SpanOf(c.number, 3), c.span) << c.number;
    }
    EXPECT_TRUE(NumberTypeLabels().contains(NumberTypeOf("359")));
    // A non-digit or a short number has no type, and its span is -1.
    EXPECT_EQ(NumberTypeOf("1a2"), QString());
    EXPECT_EQ(NumberTypeOf("12"), QString());
    EXPECT_EQ(SpanOf("1a2", 3), -1);

    const int moduli[] = {3, 4, 5, 6, 7};
    // Each digit is taken modulo the modulus and the remainders are added. For 246 that gives
    // 2+1+0 = 3 (mod 3), 2+0+2 = 4, 2+4+1 = 7, 2+4+0 = 6 and 2+4+6 = 12 (mod 7). The digits of 112
    // and 000 are all below every modulus, so their remainder sums never change.
    const int r246[] = {3, 4, 7, 6, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(RemainderSum("246", 3, moduli[i]), r246[i]);
        EXPECT_EQ(RemainderSum("112", 3, moduli[i]), 4);
        EXPECT_EQ(RemainderSum("000", 3, moduli[i]), 0);
    }
    // 555 is 2+2+2 = 6 modulo 3 and 5+5+5 = 15 modulo 6; the x in 5x5 makes the result -1.
    EXPECT_EQ(RemainderSum("555", 3, 3), 6);
    EXPECT_EQ(RemainderSum("555", 3, 6), 15);
    EXPECT_EQ(RemainderSum("5x5", 3, 6), -1);
}

TEST(StructureClasses, PositionPairsAndAmplitudes)
{
    // 358: 百-十 2, 百-个 5, 十-个 3, 百+十 8, 百+个 11, 十+个 13.
    const int expected358[] = {2, 5, 3, 8, 11, 13};
    // The first three pairs give the absolute difference of two places and the last three their
    // sum, so 777 differs by 0 and adds up to 14 on each pair.
    const int expected777[] = {0, 0, 0, 14, 14, 14};
    for (std::size_t g = 0; g < kPositionPairs.size(); ++g) {
        EXPECT_EQ(PositionPairValue("358", kPositionPairs[g]), expected358[g]);
        EXPECT_EQ(PositionPairValue("777", kPositionPairs[g]), expected777[g]);
    }
    // A non-digit in a place the pair reads gives -1.
    EXPECT_EQ(PositionPairValue("3-8", kPositionPairs[0]), -1);

    const QString previous = QStringLiteral("190");
    // Without a previous draw each place is compared against 0, so the amplitude is the digit
    // itself.
    EXPECT_EQ(AmplitudeAt("507", nullptr, 0), 5);
    EXPECT_EQ(AmplitudeAt("507", nullptr, 1), 0);
    EXPECT_EQ(AmplitudeAt("507", nullptr, 2), 7);
    // Against 190 each place is the absolute difference: |5−1| = 4, |0−9| = 9 and |7−0| = 7.
    EXPECT_EQ(AmplitudeAt("507", &previous, 0), 4);
    EXPECT_EQ(AmplitudeAt("507", &previous, 1), 9);
    EXPECT_EQ(AmplitudeAt("507", &previous, 2), 7);
    EXPECT_EQ(AmplitudeAt("190", &previous, 1), 0);
    // A place that the number does not reach gives -1.
    EXPECT_EQ(AmplitudeAt("5", &previous, 1), -1);
}

TEST(StructureClasses, ChooserPatterns)
{
    const std::array<QString, 3> defaults{"大小", "奇偶", "奇偶"};
    // The labels follow the same order as the pattern lists. First comes the first class in every
    // place, then one second-class place (third, second, first), then two (first and second, first
    // and third, second and third), then all three.
    EXPECT_EQ(ChooserLabels(defaults),
              (QStringList{"大奇奇", "大奇偶", "大偶奇", "小奇奇", "小偶奇", "小奇偶", "大偶偶", "小偶偶"}));
    // 5 and up is 大, and each place takes its own split: 5 is 大, 1 is 奇 and 2 is 偶.
    EXPECT_EQ(ChooserPattern("512", 3, defaults), "大奇偶");
    EXPECT_EQ(ChooserPattern("523", 3, defaults), "大偶奇");
    EXPECT_EQ(ChooserPattern("000", 3, defaults), "小偶偶");
    EXPECT_EQ(ChooserPattern("412", 3, defaults), "小奇偶");
    EXPECT_EQ(ChooserPattern("989", 3, defaults), "大偶奇");

    const std::array<QString, 3> prime{"质合", "质合", "质合"};
    // 1 counts as 质 here, while 9 and 0 are 合.
    EXPECT_EQ(ChooserPattern("190", 3, prime), "质合合");
    const std::array<QString, 3> size{"大小", "大小", "大小"};
    EXPECT_EQ(ChooserLabels(size),
              (QStringList{"大大大", "大大小", "大小大", "小大大", "小小大", "小大小", "大小小", "小小小"}));
    // A missing or non-digit character takes the first class; a four-digit
    // play gets four letters, which no label matches.
    EXPECT_EQ(ChooserPattern("4x", 3, defaults), "小奇奇");
    EXPECT_EQ(ChooserPattern("4123", 4, defaults), "小奇偶奇");
    // A chooser text that names no split adds no letter for its place, which leaves a two-letter
    // pattern.
    EXPECT_EQ(ChooserPattern("412", 3, {"大小", "其他", "奇偶"}), "小偶");
}

TEST(StructureClasses, RepeatSkipMiddleAndNeighbourIsolatedPassed)
{
    using F = RelationFamily;
    // An empty result, for a number with a non-digit, shows as "none"; otherwise the box value is
    // the count of each class.
    auto box = [](const char* n, const QString* p1, const QString* p2, F f) {
        const auto c = ClassesAgainstEarlierDraws(n, 3, p1, p2, f);
        return c ? RelationBoxValue(*c, f) : QStringLiteral("none");
    };
    auto straight = [](const char* n, const QString* p1, const QString* p2, F f) {
        const auto c = ClassesAgainstEarlierDraws(n, 3, p1, p2, f);
        return c ? c->pattern : QStringLiteral("none");
    };
    // No reference draws at the start of the table.
    EXPECT_EQ(box("123", nullptr, nullptr, F::RepeatSkipMiddle), "0复0隔3中");
    EXPECT_EQ(straight("123", nullptr, nullptr, F::RepeatSkipMiddle), "中中中");
    EXPECT_EQ(box("123", nullptr, nullptr, F::NeighbourIsolatedPassed), "0邻0孤3传");
    EXPECT_EQ(straight("123", nullptr, nullptr, F::NeighbourIsolatedPassed), "传传传");

    const QString p448 = "448", p128 = "128", p301 = "301", p059 = "059";
    // The previous draw is tested first: the 8 of both reference draws is 复.
    EXPECT_EQ(box("482", &p448, &p128, F::RepeatSkipMiddle), "2复1隔0中");
    EXPECT_EQ(straight("482", &p448, &p128, F::RepeatSkipMiddle), "复复隔");
    // With only one earlier draw, the 3s of 335 repeat from 301 and the 5 is 中.
    EXPECT_EQ(box("335", &p301, nullptr, F::RepeatSkipMiddle), "2复0隔1中");
    // After 059: 邻 {1, 4, 6, 8}, 孤 {2, 3, 7}, 传 {0, 5, 9}.
    EXPECT_EQ(box("417", &p059, nullptr, F::NeighbourIsolatedPassed), "2邻1孤0传");
    EXPECT_EQ(straight("417", &p059, nullptr, F::NeighbourIsolatedPassed), "邻邻孤");
    EXPECT_EQ(straight("190", &p059, nullptr, F::NeighbourIsolatedPassed), "邻传传");
    EXPECT_EQ(straight("823", &p059, nullptr, F::NeighbourIsolatedPassed), "邻孤孤");
    EXPECT_EQ(box("12x", &p059, nullptr, F::NeighbourIsolatedPassed), "none");

    const QStringList boxLabels = RelationBoxLabels(F::RepeatSkipMiddle);
    // Box labels are ordered by the 复 count from 3 down to 0.
    EXPECT_EQ(boxLabels, (QStringList{"3复0隔0中", "2复1隔0中", "2复0隔1中", "1复2隔0中", "1复0隔2中", "1复1隔1中",
                                      "0复3隔0中", "0复0隔3中", "0复1隔2中", "0复2隔1中"}));
    const QStringList straightLabels = RelationStraightLabels(F::NeighbourIsolatedPassed);
    // The 27 straight labels run like three-place numbers over 邻, 孤, 传: index 5 is 0·9 + 1·3 + 2,
    // which is 邻孤传, and index 9 is 1·9, which is 孤邻邻.
    ASSERT_EQ(straightLabels.size(), 27);
    EXPECT_EQ(straightLabels.at(0), "邻邻邻");
    EXPECT_EQ(straightLabels.at(5), "邻孤传");
    EXPECT_EQ(straightLabels.at(9), "孤邻邻");
    EXPECT_EQ(straightLabels.at(26), "传传传");
}

TEST(StructureClasses, DigitGroupHits)
{
    struct Case
    {
        const char* group;
        const char* number;
        bool hit;
    };
    // For a three-digit number these cases hit when the count of places whose digit is in the
    // group reaches the smaller of the group size and three. 055 has only one place in 01, and 013
    // has only two in 012, so both miss.
    const Case cases[] = {
        {"5", "555", true},         {"5", "125", true},          {"5", "123", false},         {"01", "001", true},
        {"01", "005", true},        {"01", "015", true},         {"01", "110", true},         {"01", "000", true},
        {"01", "055", false},       {"01", "159", false},        {"01", "234", false},        {"012", "000", true},
        {"012", "012", true},       {"012", "112", true},        {"012", "201", true},        {"012", "013", false},
        {"012345678", "888", true}, {"012345678", "190", false}, {"123456789", "190", false},
    };
    for (const Case& c : cases) {
        // The group size k is the number of digits in the group text.
        const int k = int(qstrlen(c.group));
        const int count = PositionsInGroup(c.number, 3, DigitMask(c.group));
        EXPECT_EQ(GroupCountHits(count, k), c.hit) << c.group << " " << c.number;
    }
    EXPECT_EQ(DigitSum("958", 3), 22);
    // The x adds nothing, so 9x8 sums to 17.
    EXPECT_EQ(DigitSum("9x8", 3), 17);
}

namespace {

using testenv::drawsOf;

// The latest `count` draws of the table (all when count is 0).
ListRequest requestOf(const Draws& d, int count = 0, int typeIndex = 0)
{
    ListRequest r;
    r.draws = &d;
    // The period is 1-based and inclusive; for the latest 30 of 1000 draws it is {971, 1000}.
    r.period = ListPeriod{count > 0 ? int(d.size()) - count + 1 : 1, int(d.size())};
    r.typeIndex = typeIndex;
    return r;
}

// Labels of the rows the draw hits (column 1 of a single-draw list is "1").
QStringList hitLabels(const YiLouRows& rows)
{
    QStringList out;
    for (const YiLouRow& r : rows)
        if (r.cells[1] != "0")
            out << r.cells[0];
    return out;
}

// Every three-digit number once, in a shuffled but fixed order.
Draws everyNumber()
{
    QStringList n;
    for (int i = 0; i < 1000; ++i)
        n << QString::number((i * 737 + 11) % 1000).rightJustified(3, u'0');
    return drawsOf(n, 2001001);
}

const ListCatalogue& lists()
{
    return ListCatalogue::instance();
}

} // namespace

TEST(StructureLists, EveryListBuildsItsRowsAndPartitionsTheDraws)
{
    struct Shape
    {
        int index;
        int rows;
        const char* first;
        const char* last;
        // One draw makes six position-pair hits and three amplitude hits. Group lists can hit
        // several rows or none, so they are left out of the totals check.
        int groups; // how many hits one draw makes over the list (0: a group list)
    };
    const Shape shapes[] = {
        {18, 5, "组3", "豹子", 1},
        {19, 10, "跨度0", "跨度9", 1},
        {20, 7, "余数和0", "余数和6", 1},
        {21, 10, "余数和0", "余数和9", 1},
        {22, 13, "余数和0", "余数和12", 1},
        {23, 16, "余数和0", "余数和15", 1},
        {24, 19, "余数和0", "余数和18", 1},
        {25, 87, "百-十0", "十+个18", 6},
        {26, 30, "百位振幅0", "个位振幅9", 3},
        {27, 10, "0", "9", 0},
        {28, 45, "01", "89", 0},
        {29, 120, "012", "789", 0},
        {30, 210, "0123", "6789", 0},
        {31, 252, "01234", "56789", 0},
        {32, 210, "012345", "456789", 0},
        {33, 120, "0123456", "3456789", 0},
        {34, 45, "01234567", "23456789", 0},
        {35, 10, "012345678", "123456789", 0},
        {36, 10, "3复0隔0中", "0复2隔1中", 1},
        {37, 27, "复复复", "中中中", 1},
        {38, 10, "3邻0孤0传", "0邻2孤1传", 1},
        {39, 27, "邻邻邻", "传传传", 1},
        {40, 3, "和值0路", "和值2路", 1},
        {41, 28, "和值振幅0", "和值振幅27", 1},
        {42, 3, "合值0路", "合值2路", 1},
        {43, 8, "大奇奇", "小偶偶", 1},
    };
    const Draws all = everyNumber();
    // For each type filter and for both the whole table and the latest 30 draws, a draw that fails
    // the filter is a miss on every row. Each list's total is therefore its hits per draw times
    // the draws that pass.
    for (int type = 0; type < 4; ++type)
        for (int count : {0, 30}) {
            const ListRequest r = requestOf(all, count, type);
            int passing = 0;
            for (int k = 0; k < r.n(); ++k)
                passing += IsTypeMatch(r.draw(k).number, type) ? 1 : 0;
            for (const Shape& s : shapes) {
                ASSERT_TRUE(lists().has(s.index)) << s.index;
                const YiLouRows rows = lists().build(s.index, r);
                ASSERT_EQ(int(rows.size()), s.rows) << s.index;
                EXPECT_EQ(rows.front().cells[0], QString::fromUtf8(s.first)) << s.index;
                EXPECT_EQ(rows.back().cells[0], QString::fromUtf8(s.last)) << s.index;
                if (s.groups == 0)
                    continue;
                int total = 0;
                for (const YiLouRow& row : rows)
                    total += row.cells[1].toInt();
                EXPECT_EQ(total, s.groups * passing) << "list " << s.index << " type " << type << " period " << count;
            }
        }
    // The 组六 groups of three, four and nine digits: C(3,3), C(4,3), C(9,3) numbers each.
    const ListRequest zu6 = requestOf(all, 0, 1);
    // Six orderings of one set of three distinct digits.
    EXPECT_EQ(lists().build(29, zu6).front().cells[1], "6");
    EXPECT_EQ(lists().build(30, zu6).front().cells[1], "24");
    // A group of k digits holds C(k,3) sets of three, each drawn as six numbers, so C(9,3) = 84
    // gives 504. Below, 104 is the 8 numbers that have all three places in {0,1} plus 3 × 4 × 8
    // with exactly two.
    EXPECT_EQ(lists().build(35, zu6).front().cells[1], "504");
    // Under 全部 the group 01 of 二码 counts every number with two positions in it.
    EXPECT_EQ(lists().build(28, requestOf(all)).front().cells[1], "104");
}

TEST(StructureLists, SingleDrawsHitTheirRows)
{
    const Draws d = drawsOf({"358"});
    EXPECT_EQ(hitLabels(lists().build(25, requestOf(d))),
              (QStringList{"百-十2", "百-个5", "十-个3", "百+十8", "百+个11", "十+个13"}));
    const YiLouRows pairs = lists().build(25, requestOf(d));
    // Three difference pairs of ten rows each come first, then the sum pairs of 19 rows each, so
    // index 40 is 百+十10. That layout gives 30 + 57 = 87 rows.
    EXPECT_EQ(pairs[40].cells[0], "百+十10"); // grid row 41
    const Draws triple = drawsOf({"777"});
    EXPECT_EQ(hitLabels(lists().build(25, requestOf(triple))),
              (QStringList{"百-十0", "百-个0", "十-个0", "百+十14", "百+个14", "十+个14"}));

    EXPECT_EQ(hitLabels(lists().build(18, requestOf(drawsOf({"019"})))), QStringList{"组6(顺子)"});
    EXPECT_EQ(hitLabels(lists().build(19, requestOf(drawsOf({"059"})))), QStringList{"跨度9"});
    EXPECT_EQ(hitLabels(lists().build(24, requestOf(drawsOf({"246"})))), QStringList{"余数和12"});
    EXPECT_EQ(hitLabels(lists().build(23, requestOf(drawsOf({"555"})))), QStringList{"余数和15"});
    // A draw that fails the filter is a miss everywhere but still counts.
    const YiLouRows filtered = lists().build(19, requestOf(drawsOf({"112"}), 0, 1));
    EXPECT_TRUE(hitLabels(filtered).isEmpty());
    EXPECT_EQ(filtered.front().cells[6], "1");
}

// The lists that look back take the previous draws from the whole table:
// the first records have none, a shorter period reads the records before it.
TEST(StructureLists, EarlierDrawsAtTheStartOfTheTableAndOfThePeriod)
{
    const Draws d = drawsOf({"507", "128", "448", "482"});
    // 振幅: the first record against 0s, the second against the first.
    EXPECT_EQ(hitLabels(lists().build(26, requestOf(d, 4))).mid(0, 3),
              (QStringList{"百位振幅0", "百位振幅3", "百位振幅4"}));
    // 507 is the first record, so it is compared against zeros; 128 is then compared against 507.
    const YiLouRows amp = lists().build(26, requestOf(d, 4));
    auto hitsOf = [](const YiLouRows& rows, const QString& label) {
        for (const YiLouRow& r : rows)
            if (r.cells[0] == label)
                return r.cells[1].toInt();
        return -1;
    };
    EXPECT_EQ(hitsOf(amp, "百位振幅5"), 1); // 507 against 000
    EXPECT_EQ(hitsOf(amp, "十位振幅0"), 1);
    EXPECT_EQ(hitsOf(amp, "个位振幅7"), 1);
    EXPECT_EQ(hitsOf(amp, "百位振幅4"), 1); // 507 -> 128
    // The last draw alone: 448 -> 482.
    EXPECT_EQ(hitLabels(lists().build(26, requestOf(d, 1))), (QStringList{"百位振幅0", "十位振幅4", "个位振幅6"}));

    // 复隔中: first record "0复0隔3中", second without a 隔 set, last one from before the period.
    const YiLouRows box = lists().build(36, requestOf(d));
    EXPECT_EQ(hitsOf(box, "0复0隔3中"), 2); // 507, then 128 (no digit of 507)
    EXPECT_EQ(hitsOf(box, "1复0隔2中"), 1); // 448: the 8 of 128
    EXPECT_EQ(hitsOf(box, "2复1隔0中"), 1); // 482
    // Even with a period of one draw, 482 is classed against 448 and 128, which come before the
    // period.
    EXPECT_EQ(hitLabels(lists().build(37, requestOf(d, 1))), QStringList{"复复隔"});
    EXPECT_EQ(hitLabels(lists().build(37, requestOf(d))), (QStringList{"复复隔", "中中复", "中中中"}));
    EXPECT_EQ(hitsOf(lists().build(37, requestOf(d)), "中中中"), 2);
    const YiLouRows neighbours = lists().build(38, requestOf(d));
    EXPECT_EQ(hitsOf(neighbours, "0邻0孤3传"), 1); // the first record
    EXPECT_EQ(hitsOf(lists().build(39, requestOf(d)), "传传传"), 1);
    const Draws n = drawsOf({"059", "417"});
    EXPECT_EQ(hitLabels(lists().build(38, requestOf(n, 1))), QStringList{"2邻1孤0传"});
    EXPECT_EQ(hitLabels(lists().build(39, requestOf(n, 1))), QStringList{"邻邻孤"});

    // 和值振幅: 123 (sum 6) then 990 (18); the first record against 0.
    const Draws s = drawsOf({"123", "990", "918"});
    EXPECT_EQ(hitLabels(lists().build(41, requestOf(s))), (QStringList{"和值振幅0", "和值振幅6", "和值振幅12"}));
    EXPECT_EQ(hitLabels(lists().build(41, requestOf(s, 1))), QStringList{"和值振幅0"});
    EXPECT_EQ(hitLabels(lists().build(41, requestOf(s, 2))), (QStringList{"和值振幅0", "和值振幅12"}));
}

TEST(StructureLists, RoadsOfASmallTable)
{
    // Sums 12 (合值 2), 22 (合值 2), 0, 27 (合值 7), 6.
    const Draws d = drawsOf({"390", "589", "000", "999", "123"});
    // Sums modulo 3 are 0, 1, 0, 0 and 0. Row 1 was last hit by 589 at draw 2, three draws back;
    // nothing has hit row 2, so all five draws count as omitted.
    const YiLouRows sumRoad = lists().build(40, requestOf(d));
    EXPECT_EQ(sumRoad[0].cells[1], "4"); // 390, 000, 999, 123
    EXPECT_EQ(sumRoad[1].cells[1], "1"); // 589
    EXPECT_EQ(sumRoad[1].cells[6], "3");
    EXPECT_EQ(sumRoad[2].cells[1], "0");
    EXPECT_EQ(sumRoad[2].cells[6], "5");
    // 合值 modulo 3: 390 and 589 give 2, 000 and 123 give 0, and 999 gives 7, which is 1.
    const YiLouRows heRoad = lists().build(42, requestOf(d));
    EXPECT_EQ(heRoad[0].cells[1], "2"); // 000, 123
    EXPECT_EQ(heRoad[1].cells[1], "1"); // 999 (合值 7)
    EXPECT_EQ(heRoad[2].cells[1], "2"); // 390, 589
    EXPECT_EQ(heRoad[2].cells[5], "0");
    EXPECT_EQ(heRoad[2].cells[6], "3");
    // Under 豹子 only 和值0路 has hits in list 40, while 合值 reaches all rows.
    const Draws triples = drawsOf({"000", "111", "222", "333", "444", "555", "666", "777", "888", "999", "123"});
    // A triple's sum is three times its digit and so always a multiple of 3, while its last digits
    // 0, 3, 6, 9, 2, 5, 8, 1, 4 and 7 reach every road.
    EXPECT_EQ(hitLabels(lists().build(40, requestOf(triples, 0, 3))), QStringList{"和值0路"});
    EXPECT_EQ(hitLabels(lists().build(42, requestOf(triples, 0, 3))), (QStringList{"合值0路", "合值1路", "合值2路"}));
}

TEST(StructureLists, ChosenPatternListFollowsTheChoosers)
{
    const Draws d = drawsOf({"190", "512", "777", "468"});
    ListRequest r = requestOf(d);
    // Each place takes its own split from the choosers: 质合 for the hundreds, 大小 for the tens, 奇偶
    // for the units.
    r.choosers = {QStringLiteral("质合"), QStringLiteral("大小"), QStringLiteral("奇偶")};
    const YiLouRows rows = lists().build(43, r);
    const QStringList labels{"质大奇", "质大偶", "质小奇", "合大奇", "合小奇", "合大偶", "质小偶", "合小偶"};
    QStringList shown;
    for (const YiLouRow& row : rows)
        shown << row.cells[0];
    EXPECT_EQ(shown, labels);
    // 190 质大偶, 512 质小偶, 777 质大奇, 468 合大偶.
    EXPECT_EQ(hitLabels(rows), (QStringList{"质大奇", "质大偶", "合大偶", "质小偶"}));
    // 质大偶 was hit only by 190 at draw 1, so three draws have passed. 质大奇 waited two draws for 777
    // at draw 3, from 2024001 to 2024002.
    EXPECT_EQ(rows[1].cells[6], "3");
    EXPECT_EQ(rows[0].cells[4], "2");
    EXPECT_EQ(rows[0].cells[8], "2024001-2024002");
    // The defaults.
    EXPECT_EQ(hitLabels(lists().build(43, requestOf(drawsOf({"512"})))), QStringList{"大奇偶"});
}

// The 组六 digit groups of three to seven digits over the national game's
// 7,731 draws (2004001-2026224), against the published table.
TEST(StructureLists, NationalHistoryGroup6OmissionsMatchThePublishedTable)
{
    const Draws draws = testenv::nationalHistory(true);
    ASSERT_FALSE(draws.empty());
    ASSERT_EQ(draws.back().issue, 2026224);
    // The latest 7,731 draws, filtered to 组六.
    const ListRequest r = requestOf(draws, 7731, 1);
    ASSERT_EQ(r.draw(0).issue, 2004285); // 2004-10-18, official 2004001

    // Lists 29 to 33 hold the groups of three to seven digits, and labels of different lengths
    // never collide, so one hash keyed by label holds them all.
    QHash<QString, YiLouRow> rows;
    for (int index = 29; index <= 33; ++index)
        for (const YiLouRow& row : lists().build(index, r))
            rows.insert(row.cells[0], row);
    int checked = 0;
    for (const QStringList& f : testenv::dataRows(QStringLiteral("group6_omissions_2026224.txt"))) {
        ASSERT_EQ(f.size(), 4);
        const QString line = f.join(u' ');
        ASSERT_TRUE(rows.contains(f[0])) << qPrintable(line);
        const YiLouRow& row = rows[f[0]];
        EXPECT_EQ(row.cells[1], f[1]) << qPrintable(line);
        EXPECT_EQ(row.cells[6], f[2]) << qPrintable(line);
        // The published maximum also counts a current run that is the longest.
        EXPECT_EQ(std::max(row.cells[4].toInt(), row.cells[6].toInt()), f[3].toInt()) << qPrintable(line);
        ++checked;
    }
    // 120 + 210 + 252 + 210 + 120 = 912 group rows.
    EXPECT_EQ(checked, 912);
}

// Each group row counts exactly the draws that have enough positions in it,
// malformed numbers included, under every number type.
TEST(StructureLists, GroupRowsCountTheDrawsWithEnoughPositionsInTheGroup)
{
    Draws d = everyNumber();
    // Short, non-digit, empty and four-digit numbers are added after the thousand, with issues
    // continuing from where the table ends.
    for (const char* odd : {"12", "1x1", "", "0123"})
        d.push_back(Draw{2009001 + int(d.size()), QString::fromLatin1(odd), {}, {}, {}});
    for (int type = 0; type < 4; ++type) {
        const ListRequest r = requestOf(d, 0, type);
        for (int index = 27; index <= 35; ++index) {
            // List 27 is groups of one digit and list 35 groups of nine, so k runs from 1 to 9.
            const int k = index - 26;
            for (const YiLouRow& row : lists().build(index, r)) {
                // The label is the group's digits, so its mask rebuilds the group.
                const std::uint16_t group = DigitMask(row.cells[0]);
                int expected = 0;
                for (const Draw& draw : d)
                    expected +=
                        IsTypeMatch(draw.number, type) && GroupCountHits(PositionsInGroup(draw.number, 3, group), k);
                ASSERT_EQ(row.cells[1].toInt(), expected) << index << " " << qPrintable(row.cells[0]) << " " << type;
            }
        }
    }
}

// A play of four digits: the lists of three-letter or three-count labels
// have no hits, the sum roads still give every draw a row, and sums above
// 27 have no amplitude row.
TEST(StructureLists, FourDigitPlay)
{
    const Draws d = drawsOf({"1234", "9999", "0000", "5678"});
    ListRequest r = requestOf(d);
    r.noNum = 4;
    auto total = [&](int index) {
        // Column 1 added up over the list's rows.
        int t = 0;
        for (const YiLouRow& row : lists().build(index, r))
            t += row.cells[1].toInt();
        return t;
    };
    for (int index : {36, 37, 38, 39, 43})
        EXPECT_EQ(total(index), 0) << index;
    EXPECT_EQ(total(40), 4);
    EXPECT_EQ(total(42), 4);
    EXPECT_EQ(total(41), 3); // 10, 26, then 36 (no row), then 26
    // Four positions: a group of three is hit by exactly three positions in it.
    EXPECT_EQ(total(29), 8); // 1234 and 5678, four groups each
    // Single-digit groups: 1234 and 5678 hit four each, 9999 and 0000 one each, for 4 + 4 + 1 + 1
    // = 10.
    EXPECT_EQ(total(27), 10);
    // An absurd digit count reads nothing past the numbers.
    r.noNum = 32767;
    EXPECT_EQ(total(43), 0);
    EXPECT_EQ(total(29), 8);
    EXPECT_EQ(total(27), 10);
}
