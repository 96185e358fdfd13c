// The digit-pattern omission lists 0-17: their labels, the row each number
// falls in, numbers with characters that are not digits, and the rows over
// every three-digit number.

#include "omission_lists/core/list_catalogue.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace omission;

namespace {

// Gives each number its own draw, with issues running on from 2024001 by the draw's position: the
// third number gets 2024003. The other three fields are left value-initialised.
Draws drawsOf(const QStringList& numbers)
{
    Draws d;
    for (const QString& n : numbers)
        d.push_back(Draw{2024001 + int(d.size()), n, {}, {}, {}});
    return d;
}

// Builds one list over the whole table. The period is 1-based and inclusive, so {1, size} takes
// every draw. Type index 0 matches every number, as the type cases in the engine tests show. noNum
// is the digit count of the play and defaults to three.
YiLouRows build(int list, const Draws& d, int typeIndex = 0, int noNum = 3)
{
    ListRequest r;
    r.draws = &d;
    r.period = ListPeriod{1, int(d.size())};
    r.typeIndex = typeIndex;
    r.noNum = noNum;
    return ListCatalogue::instance().build(list, r);
}

// Grid rows (from 1) that the one draw `number` hits in list `list`.
std::vector<int> hitRows(int list, const QString& number, int noNum = 3)
{
    // With a single draw in the table, column 1 (the hit count) reads "1" exactly on the rows that
    // draw hits. Rows are reported from 1, so they match the grid rows named in the cases.
    const YiLouRows rows = build(list, drawsOf({number}), 0, noNum);
    std::vector<int> out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].cells[1] == u"1")
            out.push_back(int(i) + 1);
    return out;
}

// An empty table still yields every row of the list, so the labels in column 0 can be read without
// any draws.
QStringList labels(int list)
{
    QStringList out;
    for (const YiLouRow& r : build(list, {}))
        out << r.cells[0];
    return out;
}

// Pads each value with leading zeros so that 7 becomes "007"; each number from 000 to 999 is drawn
// once, in ascending order.
Draws everyNumber()
{
    QStringList n;
    for (int i = 0; i < 1000; ++i)
        n << QString::number(i).rightJustified(3, u'0');
    return drawsOf(n);
}

// Column 1 of each row as an integer, in row order.
std::vector<int> counts(const YiLouRows& rows)
{
    std::vector<int> c;
    for (const YiLouRow& r : rows)
        c.push_back(r.cells[1].toInt());
    return c;
}

} // namespace

TEST(OmissionLists, LabelsAndRowCounts)
{
    struct Case
    {
        int list;
        int rows;
        QString first, last;
    };
    // Where a list has fewer rows than the range of its values, some values have no row: 奇数和 runs
    // past 18 on odd sums only, and 大数和 jumps from 0 to 5, as the checks after the loop show.
    const Case cases[] = {
        {0, 28, "和值0", "和值27"},         {1, 2, "和值偶", "和值奇"},     {2, 24, "奇数和0", "奇数和27"},
        {3, 13, "偶数和0", "偶数和24"},     {4, 24, "大数和0", "大数和27"}, {5, 13, "小数和0", "小数和12"},
        {6, 10, "合值0", "合值9"},          {7, 2, "合值偶", "合值奇"},     {8, 4, "3奇0偶", "0奇3偶"},
        {9, 8, "偶偶偶", "奇奇奇"},         {10, 4, "3大0小", "0大3小"},    {11, 8, "小小小", "大大大"},
        {12, 10, "3大0中0小", "0大2中1小"}, {13, 27, "大大大", "小小小"},   {14, 4, "3质0合", "0质3合"},
        {15, 8, "质质质", "合合合"},        {16, 10, "300", "021"},         {17, 27, "000", "222"},
    };
    // ASSERT_EQ ends the whole test on a wrong row count, before first() and last() are read from
    // a list of the wrong size.
    for (const Case& c : cases) {
        const QStringList l = labels(c.list);
        ASSERT_EQ(l.size(), c.rows) << c.list;
        EXPECT_EQ(l.first(), c.first) << c.list;
        EXPECT_EQ(l.last(), c.last) << c.list;
    }
    EXPECT_EQ(labels(2).mid(19), (QStringList{"奇数和19", "奇数和21", "奇数和23", "奇数和25", "奇数和27"}));
    EXPECT_EQ(labels(4).mid(0, 2), (QStringList{"大数和0", "大数和5"}));
    // The pattern rows are not in binary order. The all-first-class label comes first, then one
    // second-class letter in the third, second and first place, then two second-class letters,
    // then all three.
    EXPECT_EQ(labels(9), (QStringList{"偶偶偶", "偶偶奇", "偶奇偶", "奇偶偶", "奇奇偶", "奇偶奇", "偶奇奇", "奇奇奇"}));
    EXPECT_EQ(labels(15),
              (QStringList{"质质质", "质质合", "质合质", "合质质", "合合质", "合质合", "质合合", "合合合"}));
    EXPECT_EQ(labels(12).mid(4, 3), (QStringList{"1大0中2小", "1大1中1小", "0大3中0小"}));
    EXPECT_EQ(labels(13).at(7), QStringLiteral("大小中"));
    EXPECT_EQ(labels(17).at(13), QStringLiteral("111"));
}

TEST(OmissionLists, RowOfEachNumber)
{
    struct Case
    {
        int list;
        const char* number;
        std::vector<int> rows;
    };
    // Rows count from the lowest value. For 958: 和值22 is row 23, and 和值偶 is row 1. Its odd digits
    // 9 and 5 give 奇数和14, row 15. The even digit 8 gives row 5 of 0, 2, 4 and so on. Big digits 9
    // + 5 + 8 give 22, row 19 after the gap from 0 to 5. It has no small digits, so row 1. 合值 2 is
    // row 3.
    const Case cases[] = {
        // 和值, 和值奇偶
        {0, "958", {23}},
        {1, "958", {1}},
        {0, "000", {1}},
        {1, "000", {1}},
        {0, "999", {28}},
        {1, "999", {2}},
        // 奇数和, 偶数和, 大数和, 小数和
        {2, "958", {15}},
        {3, "958", {5}},
        {4, "958", {19}},
        {5, "958", {1}},
        {2, "000", {1}},
        {3, "000", {1}},
        {4, "000", {1}},
        {5, "000", {1}},
        {2, "246", {1}},
        {3, "135", {1}},
        {4, "123", {1}},
        {5, "999", {1}},
        // 合值, 合值奇偶
        {6, "958", {3}},
        {7, "958", {1}},
        {6, "127", {1}},
        {6, "992", {1}},
        {6, "999", {8}},
        {7, "999", {2}},
        // two-class patterns
        {8, "019", {2}},
        {9, "019", {7}},
        {10, "019", {3}},
        {11, "019", {2}},
        {14, "019", {3}},
        {15, "019", {6}},
        {8, "777", {1}},
        {10, "777", {1}},
        {14, "777", {1}},
        {15, "777", {1}},
        {9, "777", {8}},
        {11, "777", {8}},
        // three-class patterns
        {12, "905", {6}},
        {13, "905", {8}},
        {16, "905", {3}},
        {17, "905", {3}},
        {12, "777", {1}},
        {13, "777", {1}},
        {16, "777", {7}},
        {17, "777", {14}},
        {12, "036", {10}},
        {13, "036", {23}},
        {16, "036", {1}},
        {17, "036", {1}},
    };
    // The whole vector is compared, so each case also proves the number hits no other row.
    for (const Case& c : cases)
        EXPECT_EQ(hitRows(c.list, QString::fromLatin1(c.number)), c.rows) << c.list << " " << c.number;
}

TEST(OmissionLists, NumbersWithCharactersThatAreNotDigits)
{
    // "9x5" and the short "95": the odd or missing character adds nothing to
    // a sum, counts in the first class of a split (奇, 大, 质; 小 and road 0 in
    // the three-class lists) and appends nothing in 单选012路.
    struct Case
    {
        int list;
        std::vector<int> oddRows;   // 9x5
        std::vector<int> shortRows; // 95
    };
    // The two inputs differ only in list 13, row 8 against row 6. List 17 gives neither of them a
    // row.
    const Case cases[] = {
        {0, {15}, {15}}, {1, {1}, {1}},  {2, {15}, {15}}, {3, {1}, {1}},  {4, {11}, {11}}, {5, {1}, {1}},
        {6, {5}, {5}},   {7, {1}, {1}},  {8, {1}, {1}},   {9, {8}, {8}},  {10, {1}, {1}},  {11, {8}, {8}},
        {14, {2}, {2}},  {15, {4}, {4}}, {12, {6}, {6}},  {13, {8}, {6}}, {16, {3}, {3}},  {17, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hitRows(c.list, QStringLiteral("9x5")), c.oddRows) << c.list;
        EXPECT_EQ(hitRows(c.list, QStringLiteral("95")), c.shortRows) << c.list;
    }
}

TEST(OmissionLists, EveryThreeDigitNumber)
{
    const Draws all = everyNumber();
    // Each list partitions the thousand numbers: the counts add up to 1000 and no row stays empty.
    for (int list = 0; list <= 17; ++list) {
        const std::vector<int> c = counts(build(list, all));
        EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), 1000) << list;
        for (std::size_t r = 0; r < c.size(); ++r)
            EXPECT_GT(c[r], 0) << list << " row " << r + 1; // every row can be hit
    }
    // Five of the ten digits are odd, so each place is odd half the time: three odd digits come
    // out at 1000 / 8 = 125, two at 3 × 125 = 375. List 14 gives the same counts, so its 质 class
    // also takes five of the ten digits.
    EXPECT_EQ(counts(build(8, all)), (std::vector<int>{125, 375, 375, 125}));
    EXPECT_EQ(counts(build(9, all)), std::vector<int>(8, 125));
    EXPECT_EQ(counts(build(14, all)), (std::vector<int>{125, 375, 375, 125}));
    EXPECT_EQ(counts(build(12, all))[5], 216); // 1大1中1小: 3 × 4 × 3 digits in 6 orders
    EXPECT_EQ(counts(build(16, all))[0], 64);  // 300: four road-0 digits in each place
    EXPECT_EQ(counts(build(17, all))[0], 64);
    EXPECT_EQ(counts(build(1, all)), counts(build(7, all))); // a sum and its last digit share parity

    // 豹子: only the triples count.
    auto rowsWithHits = [&](int list, int type) {
        std::vector<int> out;
        const std::vector<int> c = counts(build(list, all, type));
        for (std::size_t r = 0; r < c.size(); ++r)
            if (c[r] > 0)
                out.push_back(int(r) + 1);
        return out;
    };
    // Triples have sums 0, 3, 6 and so on up to 27, which are rows 1, 4, 7 and so on up to 28.
    EXPECT_EQ(rowsWithHits(0, 3), (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28}));
    EXPECT_EQ(rowsWithHits(2, 3), (std::vector<int>{1, 4, 10, 16, 21, 24})); // 奇数和0, 3, 9, 15, 21, 27
    EXPECT_EQ(rowsWithHits(6, 3).size(), 10u);
    // A triple is all odd (row 1, 3奇0偶) or all even (row 4, 0奇3偶).
    EXPECT_EQ(rowsWithHits(8, 3), (std::vector<int>{1, 4}));
    EXPECT_EQ(rowsWithHits(9, 3), (std::vector<int>{1, 8}));
    EXPECT_EQ(rowsWithHits(12, 3), (std::vector<int>{1, 7, 8}));
    EXPECT_EQ(rowsWithHits(13, 3), (std::vector<int>{1, 14, 27}));
    EXPECT_EQ(rowsWithHits(16, 3), (std::vector<int>{1, 7, 8}));
    EXPECT_EQ(rowsWithHits(17, 3), (std::vector<int>{1, 14, 27}));
    // 组六 never reaches the sums 0-2 and 25-27; 组三 never 0 and 27.
    const std::vector<int> six = counts(build(0, all, 1));
    for (int s : {0, 1, 2, 25, 26, 27})
        EXPECT_EQ(six[std::size_t(s)], 0) << s;
    const std::vector<int> three = counts(build(0, all, 2));
    EXPECT_EQ(three[0] + three[27], 0);
}

TEST(OmissionLists, ExactRowsOverASmallHistory)
{
    // 958 in draws 1 and 3 of five.
    const Draws d = drawsOf({"958", "000", "958", "999", "123"});
    // Index 22 is 和值22, the sum of 958. The hits fall at draws 1 and 3. The completed omissions
    // are 0 and 1, so the average is 0.5 and the longest is 1. The current omission is 2, so the
    // ratio is 2 / 0.5 = 4.00, and a ratio above 1 turns the row red. The longest omission covers
    // draw 2 alone, hence 2024002-2024002.
    const YiLouRow sum22 = build(0, d).at(22);
    EXPECT_EQ(QStringList(sum22.cells.begin(), sum22.cells.end()),
              (QStringList{"和值22", "2", "40.00%", "0.5", "1", "1", "2", "4.00", "2024002-2024002", "3/1"}));
    EXPECT_TRUE(sum22.red);
    // The odd digits of 958 add up to 14, while 000, 999 and 123 give 0, 27 and 4, so 奇数和14 is hit
    // on the same draws as 和值22 and every column after the label matches.
    const YiLouRow oddSum14 = build(2, d).at(14);
    EXPECT_EQ(oddSum14.cells[0], QStringLiteral("奇数和14"));
    EXPECT_EQ(QStringList(oddSum14.cells.begin() + 1, oddSum14.cells.end()),
              QStringList(sum22.cells.begin() + 1, sum22.cells.end()));
    EXPECT_EQ(build(8, d).at(1).cells[1], QStringLiteral("3")); // 2奇1偶: 958, 958 and 123
    // 和值 of a longer number beyond 27 has no row; its parity still counts.
    EXPECT_TRUE(hitRows(0, QStringLiteral("9999"), 4).empty());
    EXPECT_EQ(hitRows(1, QStringLiteral("9999"), 4), std::vector<int>{1});
    // A four-digit number matches no label of three letters or three counts in these pattern
    // lists.
    for (int list : {8, 9, 12, 13, 16, 17})
        EXPECT_TRUE(hitRows(list, QStringLiteral("1234"), 4).empty()) << list;
    // 1 + 2 + 3 + 4 = 10, whose last digit 0 falls in 合值0.
    EXPECT_EQ(hitRows(6, QStringLiteral("1234"), 4), std::vector<int>{1}); // 合值0
}
