// Values behind analysis types 4 to 29, the digit statistics sheets and the
// find compare, on small fixtures and on the national history.
#include "tables/core/digit_sheets.h"
#include "tables/core/draw_features.h"
#include "tables/core/draw_sequence.h"
#include "tables/core/number_find.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"
#include "store/core/draw_text_file.h"
#include "test_env.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

using namespace ana;

namespace {

// Reads every character of n as a digit and dereferences the result without a check, so each
// fixture must be all digits; "12" gives a two-digit row.
std::vector<int> dg(const char* n)
{
    return *digits::readAll(QString::fromLatin1(n), int(strlen(n)));
}

DigitRows rowsOf(std::initializer_list<const char*> numbers)
{
    DigitRows r;
    for (const char* n : numbers)
        r.push_back(dg(n));
    return r;
}

// The national history, issue and digits.
const std::vector<std::pair<int, std::vector<int>>>& history()
{
    // Built on the first call as a function static. It keeps each preview row read as three digits
    // that drawFromCells accepts, together with its issue.
    static const auto h = [] {
        QFile f(testenv::dataPath("fc3d_history.txt"));
        f.open(QIODevice::ReadOnly);
        std::vector<std::pair<int, std::vector<int>>> out;
        for (const auto& cells : drawtext::readPreview(f.readAll(), 3))
            if (const auto d = drawtext::drawFromCells(cells, 3))
                out.emplace_back(d->issue, *digits::readAll(d->number, 3));
        return out;
    }();
    return h;
}

} // namespace

TEST(DrawFeatures, ClassSplits)
{
    // 5 and 9 are 大 and 0 is 小. The ratio is big to small, the sums add each class (5+9=14, then
    // 0), and tailClass matches the class of the last digit of the total 14, which is 4, 小.
    const ClassSplit a = bigSmall(dg("509"));
    EXPECT_EQ(a.pattern, "大小大");
    EXPECT_EQ(a.texts, (std::vector<QString>{"5 9 ", "0 "}));
    EXPECT_EQ(a.ratio, "2:1");
    EXPECT_EQ(a.sums, (std::vector<int>{14, 0}));
    EXPECT_EQ(a.tailClass, "小");
    EXPECT_EQ(bigSmall(dg("012")).texts[0], "");
    EXPECT_EQ(bigSmall(dg("012")).ratio, "0:3");
    EXPECT_EQ(bigSmall(dg("999")).ratio, "3:0");
    EXPECT_EQ(bigSmall(dg("999")).tailClass, "大");

    // In the fixtures 7 is 大, 3 and 6 are 中, 1 and 2 are 小; 666 totals 18, whose last digit 8 is
    // 大.
    const ClassSplit b = bigMiddleSmall(dg("732"));
    EXPECT_EQ(b.pattern, "大中小");
    EXPECT_EQ(b.ratio, "1:1:1");
    EXPECT_EQ(b.sums, (std::vector<int>{7, 3, 2}));
    EXPECT_EQ(b.tailClass, "小");
    EXPECT_EQ(bigMiddleSmall(dg("123")).ratio, "0:1:2");
    EXPECT_EQ(bigMiddleSmall(dg("666")).pattern, "中中中");
    EXPECT_EQ(bigMiddleSmall(dg("666")).tailClass, "大");

    // 0 counts as composite and 1 as prime, as with IsPrime; each text digit is followed by a
    // blank.
    EXPECT_EQ(primeComposite(dg("000")).texts, (std::vector<QString>{"", "0 0 0 "}));
    EXPECT_EQ(primeComposite(dg("000")).pattern, "合合合");
    EXPECT_EQ(primeComposite(dg("111")).counts, (std::vector<int>{3, 0}));
    EXPECT_EQ(primeComposite(dg("235")).texts[0], "2 3 5 ");
    EXPECT_EQ(primeComposite(dg("249")).pattern, "质合合");
}

TEST(DrawFeatures, AcValueSpanConsecutiveAndSameDigits)
{
    // Each expected value equals the number of distinct absolute differences between digit pairs,
    // zero included: 009 has 0, 9 and 9, so 2.
    const std::map<const char*, int> ac{{"111", 1}, {"123", 2}, {"124", 3}, {"009", 2},
                                        {"359", 3}, {"135", 2}, {"507", 3}, {"099", 2}};
    for (const auto& [n, v] : ac)
        EXPECT_EQ(features::acValue(dg(n)), v) << n;

    EXPECT_EQ(features::span(dg("000")), 0);
    EXPECT_EQ(features::span(dg("909")), 9);

    // With three digits, 9 and 0 count as neighbours, so 019, 089 and 509 wrap; 135 has no
    // neighbouring digits and gives an empty list.
    const std::map<const char*, std::vector<int>> consecutive{{"123", {1, 2, 3}}, {"112", {1, 2}}, {"019", {0, 1, 9}},
                                                              {"089", {8, 9, 0}}, {"009", {9, 0}}, {"135", {}},
                                                              {"509", {9, 0}},    {"12", {1, 2}}};
    for (const auto& [n, v] : consecutive)
        EXPECT_EQ(consecutiveDigits(dg(n)), v) << n;
    EXPECT_TRUE(consecutiveDigits(dg("09")).empty()); // two digits never wrap

    struct Case
    {
        const char* n;
        const char* text;
        int count;
    };
    // Repeated groups are joined by | and their digits by commas; count adds all repeated digits,
    // so 12122 has two 1s and three 2s, giving 5.
    for (const Case& c : {Case{"121", "1,1", 2}, Case{"111", "1,1,1", 3}, Case{"211", "1,1", 2}, Case{"123", "", 0},
                          Case{"12122", "1,1|2,2,2", 5}}) {
        EXPECT_EQ(sameDigits(dg(c.n)).text, c.text) << c.n;
        EXPECT_EQ(sameDigits(dg(c.n)).count, c.count) << c.n;
    }
}

TEST(DrawFeatures, IntervalsRemaindersGapsAndPositions)
{
    // Bands of the given width start at 0 and the last is clipped at 9, so width 3 ends with the
    // single band 9-9.
    EXPECT_EQ(intervalCaptions(2), (QStringList{"0-1", "2-3", "4-5", "6-7", "8-9"}));
    EXPECT_EQ(intervalCaptions(3), (QStringList{"0-2", "3-5", "6-8", "9-9"}));
    EXPECT_EQ(intervalCaptions(4), (QStringList{"0-3", "4-7", "8-9"}));
    EXPECT_EQ(intervalCaptions(5), (QStringList{"0-4", "5-9"}));
    EXPECT_EQ(intervalCounts(dg("999"), 3), (std::vector<int>{0, 0, 0, 3}));
    EXPECT_EQ(intervalCounts(dg("899"), 4), (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(intervalCounts(dg("049"), 5), (std::vector<int>{2, 1}));

    // Sums of the digits' remainders by 3, 4, 5, 6 and 7: for 789 by 3 that is 1+2+0=3, and by 5
    // it is 2+3+4=9.
    EXPECT_EQ(remainderSums(dg("789")), (std::vector<int>{3, 4, 9, 6, 3}));
    EXPECT_EQ(remainderSums(dg("999")), (std::vector<int>{0, 3, 12, 9, 6}));
    EXPECT_EQ(remainderSums(dg("000")), (std::vector<int>{0, 0, 0, 0, 0}));

    // Gaps lie between neighbouring positions, |1-9|=8 and |9-4|=5. span is the digit span, as 135
    // shows with gaps of 2 and a span of 4. distinct counts the different gaps.
    const Gaps g = gaps(dg("194"));
    EXPECT_EQ(g.pattern, "8 5 ");
    EXPECT_EQ(std::vector<int>({g.smallest, g.largest, g.span, g.distinct}), (std::vector<int>{5, 8, 8, 2}));
    const Gaps same = gaps(dg("333"));
    EXPECT_EQ(std::vector<int>({same.smallest, same.largest, same.span, same.distinct}),
              (std::vector<int>{0, 0, 0, 1}));
    const Gaps even = gaps(dg("135"));
    EXPECT_EQ(std::vector<int>({even.smallest, even.largest, even.span, even.distinct}),
              (std::vector<int>{2, 2, 4, 1}));

    // Position pairs 1-2, 1-3 and 2-3 give three sums, then three absolute differences: 3+5=8,
    // 3+8=11, 5+8=13, then 2, 5, 3.
    EXPECT_EQ(positionSumsAndDifferences(dg("909")), (std::vector<int>{9, 18, 9, 9, 0, 9}));
    EXPECT_EQ(positionSumsAndDifferences(dg("358")), (std::vector<int>{8, 11, 13, 2, 5, 3}));
    EXPECT_EQ(positionProducts(dg("123")), std::make_pair(14, 10));
    EXPECT_EQ(amplitudes(dg("321"), dg("123")), (std::vector<int>{2, 0, 2}));
}

TEST(DrawFeatures, BoxPairRowsFollowTheFirstLabelThatHoldsThePair)
{
    const QStringList labels = boxPairLabels();
    ASSERT_EQ(labels.size(), 55);
    EXPECT_EQ(labels.first(), "00");
    EXPECT_EQ(labels.at(1), "01/10");
    EXPECT_EQ(labels.at(10), "11");
    EXPECT_EQ(labels.last(), "99");
    // For each ordered pair, the expected row is the 1-based index of the first label holding its
    // two-digit text, so 1,0 and 0,1 both give row 2 through "01/10".
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b) {
            const QString s = QStringLiteral("%1%2").arg(a).arg(b);
            const int byText =
                int(std::find_if(labels.begin(), labels.end(), [&s](const QString& l) { return l.contains(s); }) -
                    labels.begin()) +
                1;
            EXPECT_EQ(boxPairRow(a, b), byText) << a << b;
        }
}

TEST(DrawSequence, ThreeClassTypes)
{
    // Seven rows above 359: 3 four times, 5 three times, 9 once.
    const auto hot = hotWarmCold(rowsOf({"335", "123", "456", "789", "012", "345", "678", "359"}), 7);
    // Here the first seven rows, which have fewer than 7 rows above, have no value.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(hot[size_t(i)]);
    ASSERT_TRUE(hot[7]);
    EXPECT_EQ(hot[7]->pattern, "热热冷");
    // combination counts hot, warm and cold labels in that order, so 热热冷 gives 201.
    EXPECT_EQ(hot[7]->combination(), "201");
    // The window moves with the row: three 1s in one draw are hot, and drop out again.
    const auto moving = hotWarmCold(rowsOf({"111", "222", "123", "100"}), 2);
    // For row 2 the window is 111 and 222: 1 and 2 occur three times and are hot, while 3 is
    // absent. For row 3 the window 222, 123 holds 1 once and 0 never, and both count as cold.
    EXPECT_EQ(moving[2]->pattern, "热热冷");
    EXPECT_EQ(moving[3]->pattern, "冷冷冷");

    const auto lin = neighbourIsolatedPassed(rowsOf({"909", "018", "343", "425", "123", "335"}));
    EXPECT_FALSE(lin[0]);
    // Against 909, 0 occurs in it and is 传, while 1 and 8, next to 0 and 9, are 邻. combination
    // counts 邻, 孤 and 传 in that order, so 201; 335 after 123 gives 传传孤 and 012.
    EXPECT_EQ(lin[1]->pattern, "传邻邻");
    EXPECT_EQ(lin[1]->combination(), "201");
    EXPECT_EQ(lin[3]->pattern.left(1), "传"); // 4 after 343
    EXPECT_EQ(lin[5]->pattern, "传传孤");
    EXPECT_EQ(lin[5]->combination(), "012");

    const auto fu = repeatSkipMiddle(rowsOf({"123", "345", "136", "789"}));
    // Only row 2 and later have values, since each looks at two rows above. In row 2, 1 is only in
    // 123, two rows up, so it is 隔, and 6 is in neither row, so it is 中.
    EXPECT_FALSE(fu[0]);
    EXPECT_FALSE(fu[1]);
    EXPECT_EQ(fu[2]->pattern, "隔复中"); // 3 is in both rows above: 复
    EXPECT_EQ(fu[2]->combination(), "111");
    EXPECT_EQ(fu[3]->pattern, "中中中");
}

TEST(DrawSequence, BoxAndStraightOmissions)
{
    const DigitRows rows = rowsOf({"123", "321", "456", "123"});
    const auto box = omissionRows(rows, true);
    const auto straight = omissionRows(rows, false);
    EXPECT_EQ(box[0].positions, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(box[0].smallest, 0);
    EXPECT_EQ(box[1].positions, (std::vector<int>{0, 0, 0}));
    // A digit never seen above counts the rows above it, so for 321 the 3 and the 1 get 1. Box
    // mode compares sorted keys, so 321 repeats 123 with sinceSame 0, while the straight key is
    // new, with sinceSame equal to the row index 1.
    EXPECT_EQ(straight[1].positions, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(straight[1].smallest, 0);
    EXPECT_EQ(straight[1].total, 2);
    EXPECT_EQ(box[1].sinceSame, 0);
    EXPECT_EQ(box[1].timesBefore, 1);
    EXPECT_EQ(straight[1].sinceSame, 1);
    EXPECT_EQ(straight[1].timesBefore, 0);
    // Row 3 repeats the box key of rows 0 and 1 and the straight key of row 0; sinceSame counts
    // the rows between it and the nearest repeat.
    EXPECT_EQ(box[3].positions, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(box[3].sinceSame, 1);
    EXPECT_EQ(box[3].timesBefore, 2);
    EXPECT_EQ(straight[3].positions, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(straight[3].sinceSame, 2);
    EXPECT_EQ(straight[3].timesBefore, 1);
}

// The counters give what a plain rescan of the rows above gives, on the national history.
TEST(DrawSequence, OmissionsMatchARescanOverTheNationalHistory)
{
    DigitRows rows;
    for (const auto& [issue, d] : history())
        rows.push_back(d);
    ASSERT_EQ(rows.size(), 8690u);
    for (bool box : {true, false}) {
        const auto fast = omissionRows(rows, box);
        std::vector<std::vector<int>> keys = rows;
        if (box)
            for (auto& k : keys)
                std::sort(k.begin(), k.end());
        for (size_t r = 0; r < rows.size(); ++r) {
            // since starts at r, the value for a key never seen, and is set only at the nearest
            // match j, counting the rows between; times counts every earlier match.
            int since = int(r), times = 0;
            bool found = false;
            for (size_t j = r; j-- > 0;)
                if (keys[j] == keys[r]) {
                    if (!found)
                        since = int(r - j - 1);
                    found = true;
                    ++times;
                }
            std::vector<int> pos;
            for (size_t p = 0; p < 3; ++p) {
                int o = int(r);
                for (size_t j = r; j-- > 0;) {
                    const auto& above = rows[j];
                    // Box mode asks whether the digit occurs anywhere in the earlier row, straight
                    // mode whether it sits in the same position.
                    if (box ? std::find(above.begin(), above.end(), rows[r][p]) != above.end()
                            : above[p] == rows[r][p]) {
                        o = int(r - j - 1);
                        break;
                    }
                }
                pos.push_back(o);
            }
            ASSERT_EQ(fast[r].sinceSame, since) << box << ' ' << r;
            ASSERT_EQ(fast[r].timesBefore, times) << box << ' ' << r;
            ASSERT_EQ(fast[r].positions, pos) << box << ' ' << r;
        }
    }
}

// The file numbers 2004 before the national game and ends at 2026182; from
// 2005001 on it holds the national draws, whose published counts these are.
TEST(DrawFeatures, NumberTypesOverTheNationalHistory)
{
    int six = 0, three = 0, leopard = 0;
    for (const auto& [issue, d] : history()) {
        // Only issues from 2005001 to 2026182 are counted. A count of 0 means all digits differ, 2
        // means a pair and 3 means all three are alike.
        if (issue < 2005001 || issue > 2026182)
            continue;
        switch (sameDigits(d).count) {
        case 0:
            ++six;
            break;
        case 2:
            ++three;
            break;
        case 3:
            ++leopard;
            break;
        }
    }
    EXPECT_EQ(six, 5513);
    EXPECT_EQ(three, 2022);
    EXPECT_EQ(leopard, 79);
}

TEST(DigitSheets, RankingFollowsTheExchangeOrderWithItsSpareRow)
{
    auto digitsOfRanking = [](const Ranking& r) {
        std::vector<int> v;
        for (const auto& x : r)
            v.push_back(x.digit);
        return v;
    };
    const auto counts = digitCounts(rowsOf({"123", "145"}));
    EXPECT_EQ(counts, (std::array<int, 10>{0, 2, 1, 1, 1, 1, 0, 0, 0, 0}));
    // Ties do not simply keep digit order: digit 0 comes before 6 here, but last in the 999 case
    // and after 1 in the case below.
    EXPECT_EQ(digitsOfRanking(rankDescending(counts)), (std::vector<int>{1, 2, 3, 4, 5, 0, 6, 7, 8, 9}));
    EXPECT_EQ(rankDescending(counts)[0], (RankedDigit{1, 2}));
    EXPECT_EQ(digitsOfRanking(rankDescending(digitCounts(rowsOf({"999"})))),
              (std::vector<int>{9, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_EQ(digitsOfRanking(rankDescending({1, 1, 3, 0, 0, 0, 0, 0, 0, 0})),
              (std::vector<int>{2, 1, 0, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(DigitSheets, OmissionSheetAndCorrelation)
{
    // Each value counts the rows since the digit was last seen, or 3, the row count, if it was
    // never seen. In position 0, 7 is in the last row, 4 is one row up and 1 is two rows up.
    const OmissionSheet s = omissionSheet(rowsOf({"123", "456", "789"}), 3);
    EXPECT_EQ(s.straight[0], (std::array<int, 10>{3, 2, 3, 3, 1, 3, 3, 0, 3, 3}));
    // box looks at any position: 7, 8 and 9 give 0, 4, 5 and 6 give 1, 1, 2 and 3 give 2, and 0
    // gives 3.
    EXPECT_EQ(s.box, (std::array<int, 10>{3, 2, 2, 2, 1, 1, 1, 0, 0, 0}));

    const Correlation c = correlation(rowsOf({"123", "145"}));
    EXPECT_EQ(c[1], (std::array<int, 10>{0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(c[2][3], 1);
    EXPECT_EQ(c[3][2], 1);
    // Counts ordered pairs of different positions in one row: 777 has 3 times 2 such pairs, and
    // 112 pairs the two 1s both ways and each 1 with the 2.
    EXPECT_EQ(correlation(rowsOf({"777"}))[7][7], 6);
    EXPECT_EQ(correlation(rowsOf({"112"}))[1][1], 2);
    EXPECT_EQ(correlation(rowsOf({"112"}))[1][2], 2);
}

TEST(NumberFind, StraightFormsAndBoxCompare)
{
    struct Case
    {
        const char* pattern;
        std::vector<bool> hits; // over 128, 312, 120
    };
    const QStringList cells{"128", "312", "120"};
    // ? stands for any digit in its position, yet the all-? pattern matches none of the cells.
    for (const Case& c :
         {Case{"12?", {true, false, true}}, Case{"?2?", {true, false, true}}, Case{"??8", {true, false, false}},
          Case{"?12", {false, true, false}}, Case{"1?0", {false, false, true}}, Case{"1??", {true, false, true}},
          Case{"312", {false, true, false}}, Case{"???", {false, false, false}}})
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(straightMatch(QString::fromUtf8(c.pattern), cells[i]), c.hits[size_t(i)])
                << c.pattern << ' ' << cells[i].toStdString();

    for (const char* cell : {"123", "132", "213", "231", "312", "321"})
        EXPECT_TRUE(boxMatch("321", cell)) << cell;
    for (const char* cell : {"112", "121", "211"})
        EXPECT_TRUE(boxMatch("112", cell)) << cell;
    EXPECT_FALSE(boxMatch("112", "122"));
    EXPECT_TRUE(boxMatch("1?5", "155"));
    EXPECT_TRUE(boxMatch("1?5", "159"));
    EXPECT_FALSE(boxMatch("1?5", "135"));
    EXPECT_TRUE(boxMatch("???", "135"));
    EXPECT_FALSE(boxMatch("???", ""));
}
