// The analysis engine: trend blocks and their colours, occurrence counts, the
// sum/average/odd-even/012-road types and the summary table.
#include "tables/core/analysis_engine.h"
#include "tables/core/summary_table.h"

#include "app/core/digits.h"
#include "app/core/runtime.h"
#include "test_draws.h"
#include "test_env.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace ana;

namespace {

// Issues run upward from firstIssue, one per number, so the fourth of four rows is 2024004. The
// range spans the first and last draw, and an empty list leaves both ends at their defaults.
AnalysisInput inputOf(const QStringList& numbers, int firstIssue = 2024001)
{
    AnalysisInput in;
    in.draws = testenv::drawsOf(numbers, firstIssue);
    if (!in.draws.empty()) {
        in.startIssue = in.draws.front().issue;
        in.endIssue = in.draws.back().issue;
    }
    return in;
}

// Runs one analysis type through the registry on a fresh input built from the numbers.
AnalysisResult run(int type, const QStringList& numbers)
{
    return AnalysisRegistry::instance().run(type, inputOf(numbers));
}

// Each line of the data file is an issue and a number separated by a space. Blank or one-field
// lines, such as the one after a trailing newline, are skipped. A file that fails to open gives an
// empty list, and the size assertions then catch it.
Draws nationalHistory()
{
    QFile f(testenv::dataPath(QStringLiteral("fc3d_history.txt")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    Draws out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() >= 2)
            out.push_back(Draw{parts[0].toInt(), QString::fromLatin1(parts[1]), {}, {}, {}});
    }
    return out;
}

// A hit is bold white text on the given background; the cell's text is not checked here.
bool isHit(const AnalysisTable& t, int r, int c, QRgb colour)
{
    const Cell& cell = t.at(r, c);
    return cell.back == colour && cell.fore == White && cell.bold;
}

// A count cell holds grey, unbolded text on no background, with exactly the given text.
bool isCount(const AnalysisTable& t, int r, int c, const QString& text)
{
    const Cell& cell = t.at(r, c);
    return cell.text == text && cell.fore == CountGrey && !cell.back && !cell.bold;
}

} // namespace

TEST(AnalysisRegistry, TheFirstTypesAndTheSummaryAreBuilt)
{
    // Types 0 to 3 and 18 answer has(), while -1 and 30 lie outside the registry's range.
    for (int type : {0, 1, 2, 3, 18})
        EXPECT_TRUE(AnalysisRegistry::instance().has(type)) << type;
    EXPECT_FALSE(AnalysisRegistry::instance().has(30));
    EXPECT_FALSE(AnalysisRegistry::instance().has(-1));
}

// Every registered type on the national history, once with the rows of
// repeated numbers copied and once with every row built: a type that claims
// its rows follow from the drawn number alone while reading the rows above
// (or earlier draws) gives another table.
TEST(AnalysisRegistry, CopiedRowsOfRepeatedNumbersEqualRowsBuiltOneByOne)
{
    AnalysisInput in;
    in.draws = testenv::nationalHistory();
    ASSERT_EQ(in.draws.size(), 8690u);
    in.startIssue = in.draws.front().issue;
    in.endIssue = in.draws.back().issue;
    // The window's first choices.
    in.intervalText = QStringLiteral("3");
    in.hotText = QStringLiteral("7");
    in.playName = QStringLiteral("全国3D彩");
    in.showTry = true;
    // The draws published after the range, for the sheets that read the next draw.
    QHash<int, Draw> byIssue;
    // Loads the full file, including draws after the range, keyed by issue, so the sheets that
    // read the draw after endIssue can find it; the assertion below checks that this draw exists.
    for (const Draw& d : testenv::nationalHistory(true))
        byIssue.insert(d.issue, d);
    ASSERT_TRUE(byIssue.contains(in.endIssue + 1));
    // The lambda holds byIssue by reference, and byIssue lives until the test ends, past every run
    // that calls the lambda. Unknown issues give nullopt.
    in.drawByIssue = [&byIssue](int issue) {
        const auto it = byIssue.constFind(issue);
        return it == byIssue.cend() ? std::nullopt : std::optional<Draw>(*it);
    };

    const AnalysisRegistry& reg = AnalysisRegistry::instance();
    // Types missing from the registry are skipped, so only registered types are compared.
    for (int type = 0; type < AnalysisRegistry::kTypes; ++type) {
        if (!reg.has(type))
            continue;
        // The same input runs twice and differs only in copySameNumberRows, so any difference in
        // the tables comes from that flag.
        in.copySameNumberRows = true;
        const AnalysisResult copied = reg.run(type, in);
        in.copySameNumberRows = false;
        const AnalysisResult built = reg.run(type, in);
        EXPECT_FALSE(built.failed()) << "type " << type << ": " << built.message.toStdString();
        EXPECT_EQ(copied.message, built.message) << "type " << type;
        EXPECT_EQ(copied.table.format, built.table.format) << "type " << type;
        ASSERT_EQ(copied.table.rows(), built.table.rows()) << "type " << type;
        ASSERT_EQ(copied.table.cols(), built.table.cols()) << "type " << type;
        // differing counts rows, not cells, because the inner loop stops at a row's first unequal
        // cell. The first such cell in the table is kept for the failure message.
        int differing = 0;
        int firstRow = -1;
        int firstCol = -1;
        for (int r = 0; r < built.table.rows(); ++r) {
            for (int c = 0; c < built.table.cols(); ++c) {
                if (copied.table.at(r, c) == built.table.at(r, c))
                    continue;
                if (firstRow < 0) {
                    firstRow = r;
                    firstCol = c;
                }
                ++differing;
                break;
            }
        }
        EXPECT_EQ(differing, 0) << "type " << type << ": rows differ, the first at row " << firstRow << " column "
                                << firstCol;
    }
}

TEST(AnalysisEngine, SumTrendBlocksColourHitsAndCountDraws)
{
    // Sums 6, 27, 0, 25, 10.
    const AnalysisResult res = run(0, {"123", "999", "000", "997", "055"});
    // Column 0 is the issue and 1 the number. Columns 2 to 29 are the sums 0 to 27, and 30 to 32
    // the sum's odd/even, road and amplitude. Columns 33 to 42 are the tails 0 to 9, and 43 and 44
    // the tail's odd/even and road. Row 0 is the header, so five draws give six rows.
    const AnalysisTable& t = res.table;
    ASSERT_FALSE(res.failed());
    ASSERT_EQ(t.cols(), 45);
    ASSERT_EQ(t.rows(), 6);
    const std::vector<QString> header = t.headerTexts();
    EXPECT_EQ(header[0], "  期 数  ");
    EXPECT_EQ(header[2], "0  ");
    EXPECT_EQ(header[29], "27 ");
    EXPECT_EQ(header[33], "合0");
    EXPECT_EQ(header[44], "012路");
    EXPECT_EQ(t.text(1, 0), "2024001");
    EXPECT_EQ(t.text(1, 1), "123");

    // Row 1: every count cell shows 1, the two hits their values, no amplitude yet.
    EXPECT_TRUE(isHit(t, 1, 8, HitRed));
    EXPECT_EQ(t.text(1, 8), "6");
    EXPECT_TRUE(isHit(t, 1, 39, HitRed));
    for (int c : {2, 7, 9, 29, 33, 42})
        EXPECT_TRUE(isCount(t, 1, c, "1")) << c;
    EXPECT_EQ(t.text(1, 32), "0");

    // 999: sum 27 (column 29), odd, road 0; tail 7 (column 40), odd, road 1.
    EXPECT_TRUE(isHit(t, 2, 29, HitRed));
    EXPECT_EQ(t.text(2, 29), "27");
    EXPECT_EQ(t.text(2, 30), "奇");
    EXPECT_EQ(t.at(2, 30).fore, Black);
    EXPECT_EQ(t.text(2, 31), "0路");
    // Amplitude is the change in sum from the row above: 27 − 6 = 21.
    EXPECT_EQ(t.text(2, 32), "21");
    EXPECT_TRUE(isHit(t, 2, 40, HitRed));
    EXPECT_EQ(t.text(2, 43), "奇");
    EXPECT_EQ(t.text(2, 44), "1路");
    EXPECT_TRUE(isCount(t, 2, 8, "1")); // below a hit
    // Sum 0 missed in both row 1 and row 2, so its count reaches 2.
    EXPECT_TRUE(isCount(t, 2, 2, "2"));

    // 000: hits in columns 2 and 33, even, road 0.
    EXPECT_TRUE(isHit(t, 3, 2, HitRed));
    EXPECT_TRUE(isHit(t, 3, 33, HitRed));
    EXPECT_EQ(t.text(3, 30), "偶");
    EXPECT_EQ(t.text(3, 43), "偶");
    EXPECT_EQ(t.text(3, 31), "0路");
    EXPECT_EQ(t.text(3, 44), "0路");
    // A value that never hits counts on down the rows.
    EXPECT_TRUE(isCount(t, 5, 3, "5"));
    // Sum amplitude: 10 after 25 shows 15.
    EXPECT_EQ(t.text(5, 32), "15");
}

TEST(AnalysisEngine, ANumberWithoutThreeDigitsIsLeftOut)
{
    // "12" is dropped, which leaves the header and one row. The first usable draw has no sum above
    // it, so its amplitude is 0.
    const AnalysisTable t = run(0, {"12", "123"}).table;
    ASSERT_EQ(t.rows(), 2);
    EXPECT_EQ(t.text(1, 1), "123");
    EXPECT_EQ(t.text(1, 32), "0");
}

TEST(AnalysisEngine, AverageRoundsAndCountsItsOccurrences)
{
    // Sums 26, 4, 5, 26: averages 9, 1, 2, 9.
    const AnalysisTable t = run(1, {"998", "112", "122", "899"}).table;
    // The average is (sum + 1) / 3 in integer division, so 26 gives 9, 4 gives 1 and 5 gives 2.
    // Column 2 + 9 = 11 holds the hit, 12 the value, 13 its odd/even and 14 how often that value
    // occurs: 9 comes twice in four draws, which is 2(50.00%).
    ASSERT_EQ(t.cols(), 15);
    EXPECT_TRUE(isHit(t, 1, 11, HitRed));
    EXPECT_EQ(t.text(1, 12), "9");
    EXPECT_EQ(t.at(1, 12).fore, Black);
    EXPECT_EQ(t.text(1, 13), "奇");
    EXPECT_EQ(t.text(2, 12), "1");
    EXPECT_EQ(t.text(3, 12), "2");
    EXPECT_EQ(t.text(3, 13), "偶");
    EXPECT_EQ(t.text(1, 14), "2(50.00%)");
    EXPECT_EQ(t.text(2, 14), "1(25.00%)");
    EXPECT_EQ(t.text(4, 14), "2(50.00%)");
    // Rows stay in issue order.
    EXPECT_EQ(t.text(4, 0), "2024004");
}

TEST(AnalysisEngine, OddEvenSplitsTheDigits)
{
    // 024 has no odd digits and even digits summing to 6, so columns 6 and 7 hold 0 and 6. 123
    // gives 奇偶奇 with odd digits 1 3, even digit 2 and ratio 2:1.
    const AnalysisTable t = run(2, {"024", "123"}).table;
    ASSERT_EQ(t.cols(), 8);
    EXPECT_EQ(t.text(1, 2), "偶偶偶");
    EXPECT_EQ(t.text(1, 3), "");
    EXPECT_EQ(t.text(1, 4), "0 2 4 ");
    EXPECT_EQ(t.text(1, 5), "0:3");
    EXPECT_EQ(t.text(1, 6), "0");
    EXPECT_EQ(t.text(1, 7), "6");
    EXPECT_EQ(t.text(2, 2), "奇偶奇");
    EXPECT_EQ(t.text(2, 3), "1 3 ");
    EXPECT_EQ(t.text(2, 4), "2 ");
    EXPECT_EQ(t.text(2, 5), "2:1");
    for (int c = 0; c < t.cols(); ++c)
        EXPECT_FALSE(t.at(2, c).back || t.at(2, c).fore) << c;
}

TEST(AnalysisEngine, RoadPatternsAndTheirCounts)
{
    // Column 2 counts the digits in each remainder class: 369 has three of remainder 0, giving
    // 300, while column 4 lists each digit's remainder, 000. 123 gives 111 and 120. Columns 3 and
    // 5 count these patterns, so 300 appears twice (369 and 036) and 120 once.
    const AnalysisTable t = run(3, {"369", "123", "036", "213"}).table;
    ASSERT_EQ(t.cols(), 6);
    EXPECT_EQ(t.text(1, 2), "300");
    EXPECT_EQ(t.text(1, 4), "000");
    EXPECT_EQ(t.text(2, 2), "111");
    EXPECT_EQ(t.text(2, 4), "120");
    EXPECT_EQ(t.text(1, 3), "2(50.00%)"); // 369 and 036
    EXPECT_EQ(t.text(2, 3), "2(50.00%)"); // 123 and 213
    EXPECT_EQ(t.text(1, 5), "2(50.00%)");
    EXPECT_EQ(t.text(2, 5), "1(25.00%)");
    EXPECT_EQ(t.text(4, 5), "1(25.00%)");
    EXPECT_EQ(t.text(3, 0), "2024003");
}

TEST(AnalysisEngine, OccurrencePercentagesRoundHalvesAway)
{
    struct Case
    {
        QStringList keys;
        QStringList expected;
    };
    // CountColumnValues reads keys from column 0, rows 1 onward, and writes count(percent) into
    // column 1. The empty key counts as a key of its own, so for 5, "", 5 each 5 shows 2 of 3 =
    // 66.67%.
    const std::vector<Case> cases = {
        {{"7"}, {"1(100.00%)"}},
        {{"a", "a", "a"}, {"3(100.00%)", "3(100.00%)", "3(100.00%)"}},
        {{"1", "2", "3"}, {"1(33.33%)", "1(33.33%)", "1(33.33%)"}},
        {{"5", "", "5"}, {"2(66.67%)", "1(33.33%)", "2(66.67%)"}},
    };
    for (const Case& c : cases) {
        AnalysisTable t(int(c.keys.size()) + 1, 2);
        for (int i = 0; i < c.keys.size(); ++i)
            t.setText(i + 1, 0, c.keys[i]);
        CountColumnValues(t, 0, 1);
        for (int i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(t.text(i + 1, 1), c.expected[i]) << c.keys.join(',').toStdString();
    }
    // 1 of 32 is 3.125%, 1 of 8 is 12.5%, 0 of n never appears.
    AnalysisTable t(33, 2);
    // Percentages keep two decimals and round halves away from zero: 1/32 = 3.125% becomes 3.13,
    // and 31/32 = 96.875% becomes 96.88.
    for (int r = 1; r <= 32; ++r)
        t.setText(r, 0, r == 1 ? QStringLiteral("x") : QStringLiteral("y"));
    CountColumnValues(t, 0, 1);
    EXPECT_EQ(t.text(1, 1), "1(3.13%)");
    EXPECT_EQ(t.text(2, 1), "31(96.88%)");
}

TEST(AnalysisEngine, ThreeKindBlocksRestartBelowAnyHitColour)
{
    AnalysisTable t(4, 5);
    const TrendBlock block{2, 3, 1, true, 3, 1};
    // Row 1 gets its counts first, then hits overwrite columns 2 (green) and 4 (blue). In row 2
    // the counts restart at 1 below either colour, while column 3, with no hit above it, goes on
    // to 2.
    writeCountCells(t, 1, block);
    writeHitCell(t, 1, 2, 0, HitGreen);
    writeHitCell(t, 1, 4, 2, HitBlue);
    writeCountCells(t, 2, block);
    EXPECT_EQ(t.text(2, 2), "1");
    EXPECT_EQ(t.text(2, 3), "2");
    EXPECT_EQ(t.text(2, 4), "1");
    EXPECT_EQ(t.at(2, 3).back, BandBlue); // band colour is no hit
    // Band blue is not a hit colour, so column 3 keeps counting and reaches 3 in row 3.
    writeCountCells(t, 3, block);
    EXPECT_EQ(t.text(3, 3), "3");
    // A one-kind block counts on below a green cell.
    AnalysisTable one(3, 3);
    one.setText(1, 2, QStringLiteral("4"));
    one.setBack(1, 2, HitGreen);
    writeCountCells(one, 2, TrendBlock{2, 1, 1, false});
    EXPECT_EQ(one.text(2, 2), "5");
    // A cell above without a number leaves the count empty but grey.
    one.setText(1, 2, QString());
    writeCountCells(one, 2, TrendBlock{2, 1, 1, false});
    EXPECT_EQ(one.text(2, 2), "");
    EXPECT_EQ(one.at(2, 2).fore, CountGrey);
}

TEST(AnalysisEngine, NationalHistoryColumnsAgreeWithDirectCounts)
{
    AnalysisInput in;
    // Counts each sum, average, odd count and remainder pattern directly from the digits, then
    // checks the analyses against these counts. Averages and roads are sampled every 997th and
    // 1013th row to keep the loops short.
    in.draws = nationalHistory();
    ASSERT_EQ(in.draws.size(), 8690u);
    const int n = int(in.draws.size());
    std::map<int, int> sums, averages, odds;
    std::map<QString, int> boxRoads;
    for (const Draw& d : in.draws) {
        const int a = digits::digitOrMinusOne(d.number, 0), b = digits::digitOrMinusOne(d.number, 1),
                  c = digits::digitOrMinusOne(d.number, 2);
        ++sums[a + b + c];
        ++averages[(a + b + c + 1) / 3];
        ++odds[a % 2 + b % 2 + c % 2];
        int r[3] = {};
        ++r[a % 3];
        ++r[b % 3];
        ++r[c % 3];
        ++boxRoads[QString::number(r[0]) + QString::number(r[1]) + QString::number(r[2])];
    }
    const AnalysisRegistry& reg = AnalysisRegistry::instance();

    const AnalysisTable sum = reg.run(0, in).table;
    // Each sum s from 0 to 27 must hit red in column 2 + s exactly as often as the direct count
    // says.
    for (int s = 0; s <= 27; ++s) {
        int hits = 0;
        for (int r = 1; r <= n; ++r)
            hits += sum.at(r, 2 + s).back == HitRed ? 1 : 0;
        EXPECT_EQ(hits, sums[s]) << "sum " << s;
    }
    EXPECT_EQ(sum.text(n, 1), in.draws.back().number);

    const AnalysisTable avg = reg.run(1, in).table;
    for (int r = 1; r <= n; r += 997) {
        const int v = avg.text(r, 12).toInt();
        EXPECT_EQ(avg.text(r, 14),
                  QString::number(averages[v]) + '(' + rt::formatRatioPercent(averages[v], n, 2) + ')');
    }

    const AnalysisTable oe = reg.run(2, in).table;
    std::map<int, int> oddColumn;
    // The first character of the ratio column is the odd count, for example the 2 of 2:1.
    for (int r = 1; r <= n; ++r)
        ++oddColumn[oe.text(r, 5).left(1).toInt()];
    EXPECT_EQ(oddColumn, odds);

    const AnalysisTable road = reg.run(3, in).table;
    for (int r = 1; r <= n; r += 1013)
        EXPECT_TRUE(road.text(r, 3).startsWith(QString::number(boxRoads[road.text(r, 2)]) + '('));
    // The pattern counts add up to the draw count, so every draw gave exactly one pattern.
    int total = 0;
    for (const auto& [k, v] : boxRoads)
        total += v;
    EXPECT_EQ(total, n);
}

TEST(SummaryTable, DerivedColumns)
{
    struct Case
    {
        const char* number;
        QStringList cells; // 百 .. 号码类型
        bool red;
    };
    // Cells run from column 2 in this order: hundreds, tens, units, min-max, span, odd:even,
    // big:small, sum, the sum's odd/even, two remainder patterns, consecutive digits, same digits
    // and type. For example, 509 has min 0, max 9, span 9 and sum 14.
    const std::vector<Case> cases = {
        {"123", {"1", "2", "3", "1-3", "2", "2:1", "0:3", "6", "偶", "111", "120", "1,2,3", "", "组6(顺子)"}, false},
        {"509", {"5", "0", "9", "0-9", "9", "2:1", "2:1", "14", "偶", "201", "200", "9,0", "", "组6(半顺)"}, false},
        {"019", {"0", "1", "9", "0-9", "9", "2:1", "1:2", "10", "偶", "210", "010", "0,1,9", "", "组6(顺子)"}, false},
        {"246", {"2", "4", "6", "2-6", "4", "0:3", "1:2", "12", "偶", "111", "210", "", "", "组6(杂六)"}, false},
        {"112", {"1", "1", "2", "1-2", "1", "2:1", "0:3", "4", "偶", "021", "112", "1,2", "1,1", "组3"}, true},
        {"777", {"7", "7", "7", "7-7", "0", "3:0", "3:0", "21", "奇", "030", "111", "", "7,7,7", "豹子"}, true},
        {"122", {"1", "2", "2", "1-2", "1", "1:2", "0:3", "5", "奇", "012", "122", "1,2", "2,2", "组3"}, true},
        {"089", {"0", "8", "9", "0-9", "9", "1:2", "2:1", "17", "奇", "201", "020", "8,9,0", "", "组6(顺子)"}, false},
    };
    QStringList numbers;
    for (const Case& c : cases)
        numbers << c.number;
    const AnalysisTable t = run(18, numbers).table;
    ASSERT_EQ(t.cols(), 16);
    EXPECT_EQ(t.headerTexts().front(), "  期 数  ");
    EXPECT_EQ(t.headerTexts().back(), "号码类型 ");
    for (int i = 0; i < int(cases.size()); ++i) {
        const int r = i + 1;
        EXPECT_EQ(t.text(r, 1), cases[i].number);
        for (int c = 0; c < 14; ++c)
            EXPECT_EQ(t.text(r, 2 + c), cases[i].cells[c]) << cases[i].number << " column " << 2 + c;
        // Only the type column is coloured, red for 组3 and 豹子; columns 0 to 14 stay plain.
        EXPECT_EQ(t.at(r, 15).fore, cases[i].red ? std::optional<QRgb>(RedText) : NoColour) << cases[i].number;
        for (int c = 0; c < 15; ++c)
            EXPECT_FALSE(t.at(r, c).fore || t.at(r, c).back) << cases[i].number << " column " << c;
    }
}

TEST(SummaryTable, TrialColumnsOnlyForTheReservedPlaysWithShowTry)
{
    // Trial columns add three columns after the number (machine, ball set and trial number), which
    // moves the hundreds digit from column 2 to column 5. 七星彩排列3 does not get them here, and
    // showTry false drops them for 全国3D彩.
    AnalysisInput in = inputOf({"123"});
    in.draws[0].machine = QStringLiteral("2");
    in.draws[0].trial = QStringLiteral("456");
    in.showTry = true;
    for (const char* play : {"全国3D彩", "北京3D彩", "七星彩排列3"}) {
        in.playName = QString::fromUtf8(play);
        const AnalysisTable t = ShowSummaryTable(in).table;
        const bool trial = in.playName != QStringLiteral("七星彩排列3");
        ASSERT_EQ(t.cols(), trial ? 19 : 16) << play;
        if (trial) {
            EXPECT_EQ(t.headerTexts()[4], "试机号");
            EXPECT_EQ(t.text(1, 2), "2");
            EXPECT_EQ(t.text(1, 3), ""); // a missing ball set stays empty
            EXPECT_EQ(t.text(1, 4), "456");
            EXPECT_EQ(t.text(1, 5), "1");
        }
    }
    in.playName = QStringLiteral("全国3D彩");
    in.showTry = false;
    EXPECT_EQ(ShowSummaryTable(in).table.cols(), 16);
}
