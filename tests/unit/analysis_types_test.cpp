// Analysis types 4 to 29 and the digit statistics sheets as the window shows
// them: exact cells, colours and occurrence counts on small fixtures.
#include "tables/core/analysis_engine.h"
#include "test_draws.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace ana;

namespace {

// The range comes from firstIssue and the list length, not from the draws that parse. Interval 3
// and hot period 7 are in-range defaults for types 12 and 19.
AnalysisInput inputOf(const QStringList& numbers, int firstIssue = 2024001)
{
    AnalysisInput in;
    in.draws = testenv::drawsOf(numbers, firstIssue);
    in.startIssue = firstIssue;
    in.endIssue = firstIssue + int(numbers.size()) - 1;
    in.intervalText = QStringLiteral("3");
    in.hotText = QStringLiteral("7");
    return in;
}

AnalysisResult run(int type, const AnalysisInput& in)
{
    return AnalysisRegistry::instance().run(type, in);
}

AnalysisResult run(int type, const QStringList& numbers)
{
    return run(type, inputOf(numbers));
}

// Texts of row r from column `from` on (to the end).
QStringList rowTexts(const AnalysisTable& t, int r, int from = 2)
{
    QStringList out;
    for (int c = from; c < t.cols(); ++c)
        out << t.text(r, c);
    return out;
}

bool isHit(const AnalysisTable& t, int r, int c, QRgb colour, const QString& text)
{
    const Cell& cell = t.at(r, c);
    return cell.text == text && cell.back == colour && cell.fore == White && cell.bold;
}

// Count cells default to no background; callers pass BandBlue for the band-blue columns.
bool isCount(const AnalysisTable& t, int r, int c, const QString& text, std::optional<QRgb> back = NoColour)
{
    const Cell& cell = t.at(r, c);
    return cell.text == text && cell.fore == CountGrey && cell.back == back && !cell.bold;
}

// Copies the header into a QStringList so that mid() and whole-list comparisons work.
QStringList header(const AnalysisTable& t)
{
    QStringList out;
    for (const QString& h : t.headerTexts())
        out << h;
    return out;
}

} // namespace

TEST(AnalysisTypes, AllThirtyAreRegistered)
{
    for (int type = 0; type < AnalysisRegistry::kTypes; ++type)
        EXPECT_TRUE(AnalysisRegistry::instance().has(type)) << type;
}

// A stored number that is not exactly three digits is left out, never read past its end.
TEST(AnalysisTypes, DrawsThatAreNotThreeDigitsAreSkippedByEveryAnalysis)
{
    // Only 123 and 789 parse, so most types give a header and two rows. Types 16, 17, 20, 21 and
    // 24 build fixed grids whose row counts do not follow the draws, so they are checked
    // separately.
    const AnalysisInput in = inputOf({"123", "12", "4a6", "1234", "", "789"});
    for (int type = 0; type < AnalysisRegistry::kTypes; ++type) {
        const AnalysisResult res = run(type, in);
        ASSERT_FALSE(res.failed()) << type;
        if (type == 16 || type == 17 || type == 20 || type == 21 || type == 24)
            continue;
        ASSERT_EQ(res.table.rows(), 3) << type;
        EXPECT_EQ(res.table.text(1, 1), "123") << type;
        EXPECT_EQ(res.table.text(2, 1), "789") << type;
    }
    // In type 20, row 2 holds how often each digit occurs, starting at column 1. 0 and 4 occur in
    // neither 123 nor 789.
    EXPECT_EQ(run(20, in).table.text(2, 1 + 0), "0");
    EXPECT_EQ(run(20, in).table.text(2, 1 + 4), "0"); // the 4 of "4a6" is not counted
    EXPECT_EQ(usableDraws(in.draws, 3).size(), 2u);
}

TEST(AnalysisTypes, ClassSplitsAcValueAndStraightDistribution)
{
    // 509 splits into big 5 9 and small 0, giving ratio 2:1, big sum 14 and small sum 0.
    const AnalysisTable big = run(4, {"509", "012"}).table;
    ASSERT_EQ(big.cols(), 9);
    EXPECT_EQ(header(big).mid(2),
              (QStringList{"大小排列", "大号  ", "小号  ", "大小比", "大数和", "小数和", "合值大小"}));
    EXPECT_EQ(rowTexts(big, 1), (QStringList{"大小大", "5 9 ", "0 ", "2:1", "14", "0", "小"}));
    EXPECT_EQ(rowTexts(big, 2), (QStringList{"小小小", "", "0 1 2 ", "0:3", "0", "3", "小"}));

    // With three classes, 732 has one digit in each, giving 1:1:1. 666 is all middle, so the
    // middle sum is 18.
    const AnalysisTable bms = run(5, {"732", "666"}).table;
    ASSERT_EQ(bms.cols(), 11);
    EXPECT_EQ(rowTexts(bms, 1), (QStringList{"大中小", "7 ", "3 ", "2 ", "1:1:1", "7", "3", "2", "小"}));
    EXPECT_EQ(rowTexts(bms, 2), (QStringList{"中中中", "", "6 6 6 ", "", "0:3:0", "0", "18", "0", "大"}));

    // AC 1, 2, 3, 2: hit red in columns AC1..AC3.
    const AnalysisTable ac = run(6, {"111", "123", "124", "009"}).table;
    EXPECT_EQ(header(ac).mid(2), (QStringList{"AC1", "AC2", "AC3"}));
    // An AC value of v hits column v + 1.
    EXPECT_TRUE(isHit(ac, 1, 2, HitRed, "1"));
    EXPECT_TRUE(isCount(ac, 1, 3, "1"));
    EXPECT_TRUE(isHit(ac, 2, 3, HitRed, "2"));
    EXPECT_TRUE(isCount(ac, 2, 2, "1"));
    EXPECT_TRUE(isHit(ac, 3, 4, HitRed, "3"));
    EXPECT_TRUE(isCount(ac, 3, 2, "2"));
    EXPECT_TRUE(isHit(ac, 4, 3, HitRed, "2"));

    // 十 counts lie on the band blue in every row; the three positions hit red, green, blue.
    const AnalysisTable dist = run(7, {"111", "121"}).table;
    // Columns 2–11 are hundreds 0–9, 12–21 tens 0–9 and 22–31 units 0–9, so 111 hits columns 3, 13
    // and 23.
    ASSERT_EQ(dist.cols(), 32);
    EXPECT_EQ(header(dist).at(2), "百0");
    EXPECT_EQ(header(dist).at(31), "个9");
    EXPECT_TRUE(isHit(dist, 1, 3, HitRed, "1"));
    EXPECT_TRUE(isHit(dist, 1, 13, HitGreen, "1"));
    EXPECT_TRUE(isHit(dist, 1, 23, HitBlue, "1"));
    EXPECT_TRUE(isCount(dist, 1, 12, "1", BandBlue));
    EXPECT_TRUE(isCount(dist, 1, 2, "1"));
    // The tens digit 2 of 121 hits column 14. Column 13, below row 1's green hit, restarts at 1,
    // while column 12 has missed twice.
    EXPECT_TRUE(isHit(dist, 2, 14, HitGreen, "2"));
    EXPECT_TRUE(isCount(dist, 2, 13, "1", BandBlue)); // below a hit green
    EXPECT_TRUE(isCount(dist, 2, 12, "2", BandBlue));
    EXPECT_TRUE(isCount(dist, 2, 4, "2"));
}

TEST(AnalysisTypes, BoxDistributionSpanConsecutiveSameAndIntervals)
{
    // 555 on hit blue; 337: 3 on hit green, 7 on hit red; every colour ends a count.
    const AnalysisTable box = run(8, {"555", "337", "123"}).table;
    // Columns 2–11 stand for the digits 0–9. 555 hits column 7, and 337 hits column 5 for the pair
    // and column 9 for the single digit.
    ASSERT_EQ(box.cols(), 12);
    EXPECT_EQ(header(box).at(2), "0  ");
    EXPECT_TRUE(isHit(box, 1, 7, HitBlue, "5"));
    EXPECT_TRUE(isCount(box, 1, 2, "1"));
    EXPECT_TRUE(isCount(box, 2, 7, "1"));
    EXPECT_TRUE(isHit(box, 2, 5, HitGreen, "3"));
    EXPECT_TRUE(isHit(box, 2, 9, HitRed, "7"));
    // 123 then restarts column 9 under the red 7, and continues column 7 to 2 after the count of 1
    // below the blue 5.
    EXPECT_TRUE(isHit(box, 3, 5, HitRed, "3"));
    EXPECT_TRUE(isCount(box, 3, 9, "1"));
    EXPECT_TRUE(isCount(box, 3, 7, "2"));

    const AnalysisTable span = run(9, {"000", "909"}).table;
    EXPECT_EQ(header(span).at(11), "跨9");
    // The span 0 of 000 hits column 2, and the span 9 of 909 hits column 11.
    EXPECT_TRUE(isHit(span, 1, 2, HitRed, "0"));
    EXPECT_TRUE(isHit(span, 2, 11, HitRed, "9"));

    const AnalysisTable cons = run(10, {"089", "135"}).table;
    EXPECT_EQ(header(cons).mid(2), (QStringList{"连续号   ", "连续号个数"}));
    // Consecutive digits wrap from 9 to 0, so 089 lists 8,9,0 with count 3. A count of 0 is red.
    EXPECT_EQ(rowTexts(cons, 1), (QStringList{"8,9,0", "3"}));
    EXPECT_EQ(cons.at(1, 3).fore, Black);
    EXPECT_EQ(rowTexts(cons, 2), (QStringList{"", "0"}));
    EXPECT_EQ(cons.at(2, 3).fore, RedText);

    const AnalysisTable same = run(11, {"111", "211", "123"}).table;
    // The triple in 111 and the pair in 211 are listed with their counts; a draw with no repeat
    // gets 0 in red.
    EXPECT_EQ(rowTexts(same, 1), (QStringList{"1,1,1", "3"}));
    EXPECT_EQ(rowTexts(same, 2), (QStringList{"1,1", "2"}));
    EXPECT_EQ(rowTexts(same, 3), (QStringList{"", "0"}));
    EXPECT_EQ(same.at(3, 3).fore, RedText);

    AnalysisInput in = inputOf({"999"});
    const AnalysisTable k3 = run(12, in).table;
    // Interval 3 makes the bins 0–2, 3–5 and 6–8, plus a short last bin 9–9. 999 puts all three
    // digits in that last bin, and empty bins are red.
    EXPECT_EQ(header(k3).mid(2), (QStringList{"0-2", "3-5", "6-8", "9-9"}));
    EXPECT_EQ(rowTexts(k3, 1), (QStringList{"0", "0", "0", "3"}));
    EXPECT_EQ(k3.at(1, 2).fore, RedText);
    EXPECT_EQ(k3.at(1, 5).fore, Black);
    in.intervalText = QStringLiteral("4");
    // Interval 4 gives the bins 0–3, 4–7 and 8–9, so the third bin, column 4, holds 3.
    EXPECT_EQ(header(run(12, in).table).last(), "8-9");
    EXPECT_EQ(run(12, in).table.text(1, 4), "3");
    // Empty text, blank text, the out-of-range values 1 and 6, and non-numeric text are each
    // refused. Each refusal gives the message, the control to focus and an empty 2-by-2 table.
    for (const char* bad : {"", "  ", "1", "6", "x"}) {
        in.intervalText = QString::fromLatin1(bad);
        const AnalysisResult refused = run(12, in);
        EXPECT_EQ(refused.message, "区间间隔应在2与5之间") << bad;
        EXPECT_EQ(refused.focusControl, "cboInterval");
        EXPECT_EQ(refused.table.rows(), 2);
        EXPECT_EQ(refused.table.cols(), 2);
        EXPECT_TRUE(refused.table.text(1, 1).isEmpty());
    }
}

TEST(AnalysisTypes, PrimeRemainderGapsAndNumberCounts)
{
    const AnalysisTable prime = run(13, {"000", "111"}).table;
    EXPECT_EQ(header(prime).mid(2), (QStringList{"质数  ", "个数", "合数  ", "个数", "质合排列"}));
    // Here 0 is listed as composite and 1 as prime. A class with no digits shows its count of 0 in
    // red.
    EXPECT_EQ(rowTexts(prime, 1), (QStringList{"", "0", "0 0 0 ", "3", "合合合"}));
    EXPECT_EQ(prime.at(1, 3).fore, RedText);
    EXPECT_EQ(prime.at(1, 5).fore, Black);
    EXPECT_EQ(rowTexts(prime, 2), (QStringList{"1 1 1 ", "3", "", "0", "质质质"}));
    EXPECT_EQ(prime.at(2, 5).fore, RedText);

    EXPECT_EQ(rowTexts(run(14, {"999"}).table, 1), (QStringList{"0", "3", "12", "9", "6"}));
    EXPECT_EQ(rowTexts(run(15, {"194"}).table, 1), (QStringList{"8 5 ", "5", "8", "8", "2"}));

    QStringList numbers(11, QStringLiteral("123"));
    numbers << QStringLiteral("456");
    const AnalysisTable straight = run(16, numbers).table;
    // The grid has one row per pair of leading digits, 00 to 99 in rows 1–100, and one column per
    // last digit in columns 1–10. 123 sits at row 13, column 4, with its 11 occurrences in
    // brackets.
    ASSERT_EQ(straight.rows(), 101);
    ASSERT_EQ(straight.cols(), 11);
    EXPECT_EQ(header(straight).at(0), "    ");
    EXPECT_EQ(header(straight).at(1), "0      ");
    EXPECT_EQ(straight.text(1, 0), "00  ");
    EXPECT_EQ(straight.text(100, 0), "99  ");
    EXPECT_EQ(straight.text(13, 4), "123[11]");
    EXPECT_EQ(straight.text(46, 7), "456[1]");
    EXPECT_EQ(straight.text(1, 1), "");

    const AnalysisTable pairs = run(17, {"121", "211", "001", "123", "213", "312"}).table;
    ASSERT_EQ(pairs.rows(), 56);
    EXPECT_EQ(header(pairs).at(0), "          ");
    // Rows are labelled by digit pairs in both orders, such as 12/21 in row 12. A doubled digit
    // stands alone, such as 99 in the last row.
    EXPECT_EQ(pairs.text(12, 0), "12/21");
    EXPECT_EQ(pairs.text(12, 2), "[2]");
    EXPECT_EQ(pairs.text(12, 4), "[2]");
    EXPECT_EQ(pairs.text(1, 2), "[1]");
    EXPECT_EQ(pairs.text(13, 0), "13/31");
    EXPECT_EQ(pairs.text(13, 3), "[1]");
    EXPECT_EQ(pairs.text(55, 0), "99");

    // One draw: exactly one cell holds a count.
    int filled = 0;
    const AnalysisTable one = run(16, {"507"}).table;
    for (int r = 1; r < one.rows(); ++r)
        for (int c = 1; c < one.cols(); ++c)
            filled += one.text(r, c).isEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 1);
}

TEST(AnalysisTypes, HotWarmColdOverThePeriodAboveEachRow)
{
    // With hot period 7, rows 1–7 have fewer than seven draws above them. Their type columns stay
    // empty, and that shared empty key counts 7 of 8 = 87.50%.
    const AnalysisResult res = run(19, {"335", "123", "456", "789", "012", "345", "678", "359"});
    const AnalysisTable& t = res.table;
    ASSERT_EQ(t.cols(), 18);
    EXPECT_EQ(header(t).at(2), "类型   ");
    EXPECT_EQ(header(t).at(17), "单选出现次数  ");
    for (int r = 1; r <= 7; ++r) {
        EXPECT_TRUE(t.text(r, 2).isEmpty()) << r;
        EXPECT_TRUE(t.text(r, 3).isEmpty()) << r;
        EXPECT_EQ(t.text(r, 17), "7(87.50%)") << r;
    }
    // Row 8, 359, is judged over the seven draws above it.
    EXPECT_EQ(t.text(8, 2), "热热冷");
    EXPECT_TRUE(isHit(t, 8, 5, HitRed, "2"));
    EXPECT_TRUE(isHit(t, 8, 7, HitGreen, "0"));
    EXPECT_TRUE(isHit(t, 8, 12, HitBlue, "1"));
    EXPECT_TRUE(isCount(t, 8, 3, "1"));
    EXPECT_TRUE(isCount(t, 8, 14, "1"));
    EXPECT_EQ(t.text(8, 15), "201");
    EXPECT_EQ(t.at(8, 15).fore, Black);
    EXPECT_EQ(t.text(8, 16), "1(12.50%)");
    EXPECT_EQ(t.text(8, 17), "1(12.50%)");

    AnalysisInput in = inputOf({"123"});
    for (const char* bad : {"", "5", "16", "abc"}) {
        in.hotText = QString::fromLatin1(bad);
        const AnalysisResult refused = run(19, in);
        EXPECT_EQ(refused.message, "冷热期数应在6与15之间") << bad;
        EXPECT_EQ(refused.focusControl, "cboHot");
    }
    // Spaces around the number are accepted, and 15 is the top of the range 6 to 15.
    in.hotText = QStringLiteral(" 15 ");
    EXPECT_FALSE(run(19, in).failed());
}

TEST(AnalysisTypes, BoxAndStraightOmissions)
{
    const QStringList numbers{"123", "321", "456", "123"};
    const AnalysisTable box = run(22, numbers).table;
    const AnalysisTable straight = run(23, numbers).table;
    ASSERT_EQ(box.cols(), 10);
    // The box and straight omission sheets share one header.
    EXPECT_EQ(header(box), header(straight));
    EXPECT_EQ(header(box).mid(2), (QStringList{" 百位遗漏", " 十位遗漏", " 个位遗漏", "最小遗漏", "遗漏总值",
                                               "总值出现次数", "当时遗漏期数", "当时出现次数"}));
    // Row 1: zeros, only the smallest in red.
    EXPECT_EQ(rowTexts(box, 1), (QStringList{"0", "0", "0", "0", "0", "2(50.00%)", "0", "0"}));
    EXPECT_FALSE(box.at(1, 2).fore);
    EXPECT_EQ(box.at(1, 5).fore, RedText);
    EXPECT_EQ(rowTexts(box, 2), (QStringList{"0", "0", "0", "0", "0", "2(50.00%)", "0", "1"}));
    EXPECT_EQ(box.at(2, 2).fore, RedText);
    EXPECT_EQ(rowTexts(straight, 2), (QStringList{"1", "0", "1", "0", "2", "1(25.00%)", "1", "0"}));
    EXPECT_EQ(straight.at(2, 2).fore, Black);
    EXPECT_EQ(straight.at(2, 3).fore, RedText);
    EXPECT_FALSE(straight.at(2, 6).fore);
    EXPECT_EQ(rowTexts(box, 3), (QStringList{"2", "2", "2", "2", "6", "1(25.00%)", "2", "0"}));
    EXPECT_EQ(rowTexts(box, 4), (QStringList{"1", "1", "1", "1", "3", "1(25.00%)", "1", "2"}));
    // For 123 in row 4, hundreds 1 was last drawn in row 1, two draws back; tens 2 in row 2, one
    // back; units 3 in row 1, two back. That gives minimum 1 and total 5.
    EXPECT_EQ(rowTexts(straight, 4), (QStringList{"2", "1", "2", "1", "5", "1(25.00%)", "2", "1"}));
    // A single draw gives all zeros and one occurrence of 100%.
    EXPECT_EQ(rowTexts(run(23, {"777"}).table, 1), (QStringList{"0", "0", "0", "0", "0", "1(100.00%)", "0", "0"}));
}

TEST(AnalysisTypes, NeighbourRepeatPositionsAndAmplitudes)
{
    // Row 1 has no draw above it and stays empty. For 018 after 909, 0 repeats while 1 and 8 are
    // neighbours of 0 and 9, giving 传邻邻. For 335 after 123, 3 repeats twice and 5 stands alone,
    // giving 传传孤.
    const AnalysisTable lin = run(25, {"909", "018", "123", "335"}).table;
    ASSERT_EQ(lin.cols(), 18);
    EXPECT_EQ(header(lin).at(3), "邻0");
    EXPECT_TRUE(rowTexts(lin, 1).mid(0, 14).join(QString()).isEmpty());
    EXPECT_EQ(lin.text(2, 2), "传邻邻");
    EXPECT_TRUE(isHit(lin, 2, 5, HitRed, "2"));
    EXPECT_TRUE(isHit(lin, 2, 7, HitGreen, "0"));
    EXPECT_TRUE(isHit(lin, 2, 12, HitBlue, "1"));
    EXPECT_TRUE(isCount(lin, 2, 3, "1"));
    EXPECT_EQ(lin.text(2, 15), "201");
    EXPECT_EQ(lin.text(4, 2), "传传孤");
    EXPECT_EQ(lin.text(4, 15), "012");
    EXPECT_EQ(lin.text(1, 16), "1(25.00%)"); // the empty 组合 of row 1 counts as a key of its own

    const AnalysisTable fu = run(26, {"123", "345", "136", "789"}).table;
    EXPECT_EQ(header(fu).at(14), "中3");
    // Row 2 is still empty, and row 3 is the first row with a pattern.
    EXPECT_TRUE(fu.text(2, 2).isEmpty());
    EXPECT_TRUE(fu.text(2, 3).isEmpty());
    EXPECT_EQ(fu.text(3, 2), "隔复中");
    EXPECT_TRUE(isCount(fu, 3, 3, "1"));
    EXPECT_TRUE(isHit(fu, 3, 4, HitRed, "1"));
    EXPECT_EQ(fu.text(4, 2), "中中中");
    EXPECT_TRUE(isHit(fu, 4, 3, HitRed, "0"));
    EXPECT_TRUE(isHit(fu, 4, 14, HitBlue, "3"));
    EXPECT_TRUE(isCount(fu, 4, 4, "1"));
    EXPECT_EQ(fu.text(1, 17), "2(50.00%)");

    EXPECT_EQ(rowTexts(run(27, {"909"}).table, 1), (QStringList{"9", "18", "9", "9", "0", "9"}));
    EXPECT_EQ(rowTexts(run(28, {"123"}).table, 1), (QStringList{"14", "10"}));

    // Row 1 has no draw above it and stays empty. 321 after 123 moves the hundreds by 2 (column 2
    // + 2 = 4), the tens by 0 (column 12) and the units by 2 (column 22 + 2 = 24). The smallest
    // move, 0, is shown red in column 32.
    const AnalysisTable amp = run(29, {"123", "321", "338"}).table;
    ASSERT_EQ(amp.cols(), 33);
    EXPECT_EQ(header(amp).at(32), "最小");
    EXPECT_TRUE(rowTexts(amp, 1).join(QString()).isEmpty());
    EXPECT_TRUE(isHit(amp, 2, 4, HitRed, "2"));
    EXPECT_TRUE(isHit(amp, 2, 12, HitGreen, "0"));
    EXPECT_TRUE(isHit(amp, 2, 24, HitBlue, "2"));
    EXPECT_TRUE(isCount(amp, 2, 13, "1", BandBlue));
    EXPECT_TRUE(isCount(amp, 2, 2, "1"));
    EXPECT_EQ(amp.text(2, 32), "0");
    EXPECT_EQ(amp.at(2, 32).fore, RedText);
    EXPECT_TRUE(isCount(amp, 3, 14, "2", BandBlue));
    EXPECT_TRUE(isCount(amp, 3, 12, "1", BandBlue)); // below a hit green
    EXPECT_TRUE(isHit(amp, 3, 13, HitGreen, "1"));
    // 338 after 321 moves the three positions by 0, 1 and 7, which hits columns 2, 13 and 22 + 7 =
    // 29.
    EXPECT_TRUE(isHit(amp, 3, 2, HitRed, "0"));
    EXPECT_TRUE(isHit(amp, 3, 29, HitBlue, "7"));
    EXPECT_EQ(amp.text(3, 32), "0");
}

TEST(AnalysisTypes, HotColdListMarksTheNextDraw)
{
    AnalysisInput in = inputOf({"123", "145"});
    // Only issue 2024003, the one after the range, has a draw. Its digits 3, 5 and 8 are shown red
    // in the three number rows.
    in.drawByIssue = [](int issue) {
        return issue == 2024003 ? std::optional<Draw>(Draw{issue, "358", {}, {}, {}}) : std::nullopt;
    };
    const AnalysisTable t = run(20, in).table;
    ASSERT_EQ(t.rows(), 11);
    ASSERT_EQ(t.cols(), 11);
    EXPECT_EQ(header(t).at(0), "   位    置  ");
    EXPECT_EQ(header(t).at(1), "0     ");
    EXPECT_EQ(rowTexts(t, 1, 0), (QStringList{"号码", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Over 123 and 145, digit 1 occurs twice and digits 2 to 5 once each.
    EXPECT_EQ(rowTexts(t, 2, 0), (QStringList{"出现次数", "0", "2", "1", "1", "1", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(rowTexts(t, 4, 0), (QStringList{"号码(热->冷)", "1", "2", "3", "4", "5", "0", "6", "7", "8", "9"}));
    EXPECT_EQ(rowTexts(t, 5, 1), (QStringList{"2", "1", "1", "1", "1", "0", "0", "0", "0", "0"}));
    // In this case the cold-to-hot row is exactly the reverse of the hot-to-cold row.
    EXPECT_EQ(rowTexts(t, 7, 0), (QStringList{"号码(冷->热)", "9", "8", "7", "6", "0", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(rowTexts(t, 8, 1), (QStringList{"0", "0", "0", "0", "0", "1", "1", "1", "1", "2"}));
    EXPECT_EQ(rowTexts(t, 10, 0).mid(0, 3), (QStringList{"2024003开奖号码", "358", ""}));
    for (int row : {1, 4, 7})
        for (int c = 1; c <= 10; ++c) {
            const bool red = QStringLiteral("358").contains(t.text(row, c));
            EXPECT_EQ(t.at(row, c).fore, red ? std::optional<QRgb>(RedText) : NoColour) << row << ' ' << c;
        }

    // The end of the play, or a malformed next number: no row 10 and nothing red.
    in.endIssue = 2024009;
    // With the range ending at 2024009, the lookup for 2024010 finds nothing. Below, a two-digit
    // next number is treated like no draw.
    const AnalysisTable last = run(20, in).table;
    EXPECT_TRUE(rowTexts(last, 10, 0).join(QString()).isEmpty());
    EXPECT_FALSE(last.at(1, 4).fore);
    in.drawByIssue = [](int issue) { return std::optional<Draw>(Draw{issue, "35", {}, {}, {}}); };
    EXPECT_TRUE(rowTexts(run(20, in).table, 10, 0).join(QString()).isEmpty());

    EXPECT_EQ(rowTexts(run(20, {"999"}).table, 4, 1), (QStringList{"9", "1", "2", "3", "4", "5", "6", "7", "8", "0"}));
}

TEST(AnalysisTypes, OmissionListAndCorrelation)
{
    const AnalysisTable om = run(24, {"123", "456", "789"}).table;
    // Hundreds digits 1, 4 and 7 were last drawn 2, 1 and 0 draws ago.
    ASSERT_EQ(om.rows(), 7);
    EXPECT_EQ(header(om).at(1), "0   ");
    EXPECT_EQ(om.text(1, 0), "号码");
    EXPECT_EQ(om.text(2, 0), "百位单选遗漏");
    EXPECT_EQ(om.text(4, 0), "个位单选遗漏");
    // A digit the range never holds there shows the number of draws, not 0.
    EXPECT_EQ(rowTexts(om, 2, 1), (QStringList{"3", "2", "3", "3", "1", "3", "3", "0", "3", "3"}));
    EXPECT_TRUE(rowTexts(om, 5, 0).join(QString()).isEmpty());
    // Group omission looks at any position: 1, 2 and 3 last appeared two draws ago, and 4, 5 and 6
    // one draw ago.
    EXPECT_EQ(rowTexts(om, 6, 0), (QStringList{"组选遗漏次数", "3", "2", "2", "2", "1", "1", "1", "0", "0", "0"}));

    const AnalysisTable cor = run(21, {"123", "145"}).table;
    ASSERT_EQ(cor.rows(), 11);
    EXPECT_EQ(header(cor).mid(0, 2), (QStringList{"号码", "相关号  "}));
    // Row 2, for digit 1, lists 2 to 5 at once each, from 123 and 145, and every other digit at 0.
    EXPECT_EQ(rowTexts(cor, 2, 0), (QStringList{"1", "2(1次)", "3(1次)", "4(1次)", "5(1次)", "0(0次)", "1(0次)",
                                                "6(0次)", "7(0次)", "8(0次)", "9(0次)"}));
    EXPECT_EQ(run(21, {"777"}).table.text(8, 1), "7(6次)");
}
