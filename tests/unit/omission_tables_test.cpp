/*
 * Tests for buildTable and buildTables on lists of draw strings. They check row counts, labels and
 * band colours, and which draws count as hits for which rows. They also check each row's gap list
 * and the seven statistic cells at the end of each row, and the colours that deselectionColour
 * returns. The helpers work together: numbers builds the draw lists, row finds a grid row by its
 * leading label cells, and stats takes its trailing statistics. The last test reads a history file
 * through testenv and compares the box pair table against an independent hand scan.
 */
#include "app/core/runtime.h"
#include "omission_selection/core/omission_tables.h"
#include "test_env.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace omissionpick;

// gtest uses this overload to print QString values in failure messages, showing them quoted
// instead of as raw objects.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Each entry is read as Latin-1, which covers every ASCII draw string used below.
QStringList numbers(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list)
        out << QString::fromLatin1(n);
    return out;
}

// The grid row whose label cells read `labels`.
const TableRow& row(const Table& t, const QStringList& labels)
{
    // A row matches when its first labels.size() cells equal labels, and the first match is
    // returned.
    for (const TableRow& r : t.rows)
        if (r.cells.mid(0, labels.size()) == labels)
            return r;
    // The static fallback keeps the returned reference valid after a miss; ADD_FAILURE records the
    // failure without stopping the test.
    static TableRow none;
    ADD_FAILURE() << "no row " << labels.join(QLatin1Char(' ')).toStdString();
    return none;
}

// The last seven cells are count, percentage, average gap, largest gap, previous gap, current gap
// and ratio, in the order the history test builds them.
QStringList stats(const TableRow& r)
{
    return r.cells.mid(r.cells.size() - 7);
}

} // namespace

// The row counts follow from the table shapes: 3 positions × 10 digits = 30, 3 position pairs ×
// 100 = 300, non-decreasing pairs 10 + 45 = 55, and non-decreasing triples C(12,3) = 220.
TEST(OmissionTables, RowsLabelsAndShapes)
{
    const QStringList draws = numbers({"123", "456"});
    const Table one = buildTable(TableKind::StraightOne, draws);
    ASSERT_EQ(one.rows.size(), 30u);
    EXPECT_EQ(one.rows[0].cells.mid(0, 2), (QStringList{"百位", "0"}));
    EXPECT_EQ(one.rows[19].cells.mid(0, 2), (QStringList{"十位", "9"}));
    EXPECT_EQ(one.rows[29].cells.mid(0, 2), (QStringList{"个位", "9"}));
    EXPECT_EQ(one.rows[0].band, qRgb(200, 255, 255));
    EXPECT_EQ(one.rows[10].band, qRgb(255, 255, 255));
    EXPECT_EQ(one.rows[29].band, qRgb(210, 210, 255));

    const Table two = buildTable(TableKind::StraightTwo, draws);
    ASSERT_EQ(two.rows.size(), 300u);
    EXPECT_EQ(two.rows[0].cells.mid(0, 2), (QStringList{"百十", "00"}));
    EXPECT_EQ(two.rows[99].cells.mid(0, 2), (QStringList{"百十", "99"}));
    EXPECT_EQ(two.rows[100].cells.mid(0, 2), (QStringList{"百个", "00"}));
    EXPECT_EQ(two.rows[299].cells.mid(0, 2), (QStringList{"十个", "99"}));
    EXPECT_EQ(two.rows[150].band, qRgb(255, 255, 255));

    const Table boxTwo = buildTable(TableKind::BoxTwo, draws);
    ASSERT_EQ(boxTwo.rows.size(), 55u);
    // Rows 0 to 9 are 00 to 09. Since 10 is not in sorted order, the next row is 11, and 88, 89,
    // 99 close the table.
    EXPECT_EQ(boxTwo.rows[10].cells[0], QStringLiteral("11"));
    EXPECT_EQ(boxTwo.rows[52].cells[0], QStringLiteral("88"));
    EXPECT_EQ(boxTwo.rows[54].cells[0], QStringLiteral("99"));
    // A box table row has an empty band, while straight rows carry their position's colour.
    EXPECT_FALSE(boxTwo.rows[0].band);

    const Table three = buildTable(TableKind::StraightThree, draws);
    ASSERT_EQ(three.rows.size(), 1000u);
    EXPECT_EQ(three.rows[7].cells[0], QStringLiteral("007"));
    const Table boxThree = buildTable(TableKind::BoxThree, draws);
    ASSERT_EQ(boxThree.rows.size(), 220u);
    // After 009 comes 011, because 010 has its digits out of order and so has no box row.
    QStringList firstTriples;
    for (int i = 0; i < 12; ++i)
        firstTriples << boxThree.rows[std::size_t(i)].cells[0];
    EXPECT_EQ(firstTriples,
              (QStringList{"000", "001", "002", "003", "004", "005", "006", "007", "008", "009", "011", "012"}));
    EXPECT_EQ(boxThree.rows.back().cells[0], QStringLiteral("999"));
    // Each row is exactly gridCols cells wide, and formatString has one '|' separated field per
    // column.
    for (TableKind k : kAllTables) {
        EXPECT_EQ(int(buildTable(k, draws).rows[0].cells.size()), gridCols(k));
        EXPECT_EQ(formatString(k).count(QLatin1Char('|')) + 1, gridCols(k));
    }
    EXPECT_EQ(
        formatString(TableKind::BoxThree),
        QStringLiteral("<三码|<出现\r次数|^出现\r概率|<平均\r遗漏|<最大\r遗漏|<上期\r遗漏|<本期\r遗漏|<欲出\r几率"));
}

TEST(OmissionTables, WhichDrawsCountForWhichRows)
{
    // Straight pairs: 123 gives 百十 12, 百个 13, 十个 23; 303 gives 30, 33, 03.
    const Table two = buildTable(TableKind::StraightTwo, numbers({"123", "303", "10", "520"}));
    // In a two-label table, cells[2] is the count, the first cell after the labels.
    EXPECT_EQ(row(two, {"百十", "12"}).cells[2], QStringLiteral("1"));
    EXPECT_EQ(row(two, {"百个", "13"}).cells[2], QStringLiteral("1"));
    EXPECT_EQ(row(two, {"十个", "03"}).cells[2], QStringLiteral("1"));
    EXPECT_EQ(row(two, {"百个", "33"}).cells[2], QStringLiteral("1"));
    // "10" then "52": the characters 0 and 5 of two draws never make a hit of 05.
    EXPECT_EQ(row(two, {"百十", "05"}).cells[2], QStringLiteral("0"));
    // 520 counts for 百十 52 through its first two characters.
    EXPECT_EQ(row(two, {"百十", "52"}).cells[2], QStringLiteral("1"));
    // The two-character draw 10 still counts for 百十 10.
    EXPECT_EQ(row(two, {"百十", "10"}).cells[2], QStringLiteral("1"));

    // Box pairs: 303 hits 03 and 33 only; 333 hits 33 only; 313 hits 13 and 33.
    auto boxPairs = [](const char* n) {
        QStringList hit;
        for (const TableRow& r : buildTable(TableKind::BoxTwo, numbers({n})).rows)
            if (r.cells[1] == QLatin1String("1"))
                hit << r.cells[0];
        return hit;
    };
    EXPECT_EQ(boxPairs("303"), (QStringList{"03", "33"}));
    EXPECT_EQ(boxPairs("333"), (QStringList{"33"}));
    EXPECT_EQ(boxPairs("313"), (QStringList{"13", "33"}));
    EXPECT_EQ(boxPairs("123"), (QStringList{"12", "13", "23"}));
    // A number with a non-digit counts for no box row and breaks nothing.
    EXPECT_TRUE(boxPairs("1a3").isEmpty());
    // Two characters are not enough for any box pair.
    EXPECT_TRUE(boxPairs("12").isEmpty());

    // Box digits: a draw 337 counts once for 3.
    const Table boxOne = buildTable(TableKind::BoxOne, numbers({"337", "123", "456"}));
    // 3 hits at draws 0 and 1, which gives 2 of 3 = 66.67% and gaps 0 and 0, so the average is
    // 0.0.
    EXPECT_EQ(stats(row(boxOne, {"3"})).mid(0, 3), (QStringList{"2", "66.67%", "0.0"}));
    EXPECT_EQ(stats(row(boxOne, {"7"}))[0], QStringLiteral("1"));

    // Box triples: 211, 121, 112 are hits of 112 only; 111 only of 111.
    const Table boxThree = buildTable(TableKind::BoxThree, numbers({"211", "121", "112", "111"}));
    EXPECT_EQ(stats(row(boxThree, {"112"}))[0], QStringLiteral("3"));
    EXPECT_EQ(stats(row(boxThree, {"111"}))[0], QStringLiteral("1"));
    EXPECT_EQ(stats(row(boxThree, {"122"}))[0], QStringLiteral("0"));
    // The straight triple table counts only the exact digit order.
    const Table three = buildTable(TableKind::StraightThree, numbers({"211", "121"}));
    EXPECT_EQ(stats(row(three, {"211"}))[0], QStringLiteral("1"));
    EXPECT_EQ(stats(row(three, {"112"}))[0], QStringLiteral("0"));
}

// Numbers that are not three digits, read for every table at once: a table
// reads the digits where it needs them and passes over the rest.
TEST(OmissionTables, IrregularNumbersReadForAllTablesAtOnce)
{
    const QStringList draws = numbers({"1234", "5a5", "", "9"});
    // The order of the returned tables is not asserted, so hits looks each table up by its kind.
    const std::vector<Table> tables = buildTables(kAllTables, draws);
    ASSERT_EQ(tables.size(), std::size(kAllTables));
    auto hits = [&tables](TableKind k, const QStringList& labels) {
        const Table& t = *std::find_if(tables.begin(), tables.end(), [k](const Table& t) { return t.kind == k; });
        return stats(row(t, labels))[0];
    };
    // 1234 gives 百位 1, 十位 2 and 个位 3. 5a5 gives 百位 5 and 个位 5. The empty string gives nothing, and
    // 9 gives only 百位 9.
    EXPECT_EQ(hits(TableKind::StraightOne, {"百位", "1"}), QStringLiteral("1"));
    EXPECT_EQ(hits(TableKind::StraightOne, {"个位", "3"}), QStringLiteral("1"));
    EXPECT_EQ(hits(TableKind::StraightOne, {"个位", "5"}), QStringLiteral("1"));
    EXPECT_EQ(hits(TableKind::StraightOne, {"百位", "9"}), QStringLiteral("1"));
    // Box digits: anywhere in the number, once per number.
    EXPECT_EQ(hits(TableKind::BoxOne, {"4"}), QStringLiteral("1"));
    EXPECT_EQ(hits(TableKind::BoxOne, {"5"}), QStringLiteral("1"));
    EXPECT_EQ(hits(TableKind::StraightTwo, {"百个", "55"}), QStringLiteral("1"));
    EXPECT_EQ(hits(TableKind::StraightTwo, {"十个", "23"}), QStringLiteral("1"));
    EXPECT_EQ(hits(TableKind::BoxTwo, {"23"}), QStringLiteral("1"));
    // 1234 counts for box triple 123 but not for straight triple 123.
    EXPECT_EQ(hits(TableKind::BoxThree, {"123"}), QStringLiteral("1"));
    EXPECT_EQ(hits(TableKind::StraightThree, {"123"}), QStringLiteral("0"));
    // Building all tables at once gives the same rows as building each kind alone.
    for (const Table& t : tables)
        EXPECT_EQ(t.rows[0].cells, buildTable(t.kind, draws).rows[0].cells);
}

TEST(OmissionTables, WorkedPeriods)
{
    // Ten draws: box triple 112 and straight number 121.
    const QStringList ten = numbers({"211", "345", "121", "112", "000", "789", "555", "122", "911", "219"});
    const Table boxThree = buildTable(TableKind::BoxThree, ten);
    const Table three = buildTable(TableKind::StraightThree, ten);
    // 112 hits at draws 0, 2 and 3, giving gaps 0 and 1 and 0. The trailing 6 is the current gap,
    // 10 − 3 − 1.
    const TableRow& triple = row(boxThree, {"112"});
    EXPECT_EQ(triple.gaps, (std::vector<int>{0, 1, 0, 6}));
    // The average (0+1+0)/3 is shown as 0.3, and the ratio is the current gap over that average: 6
    // / 0.3 = 20.00.
    EXPECT_EQ(stats(triple), (QStringList{"3", "30.00%", "0.3", "1", "0", "6", "20.00"}));
    EXPECT_EQ(triple.overdue, true);
    const TableRow& number = row(three, {"121"});
    // 121 hits only at draw 2. The straight average shows as "2" with no decimal, and the ratio is
    // 7 / 2 = 3.50.
    EXPECT_EQ(number.gaps, (std::vector<int>{2, 7}));
    EXPECT_EQ(stats(number), (QStringList{"1", "10.00%", "2", "2", "2", "7", "3.50"}));
    EXPECT_EQ(number.overdue, true);

    // Five draws: straight pair 百十 12.
    const Table five = buildTable(TableKind::StraightTwo, numbers({"123", "456", "128", "789", "120"}));
    const TableRow& pair = row(five, {"百十", "12"});
    // Hits at draws 0, 2 and 4 give gaps 0, 1, 1 and a current gap of 0, so the ratio is 0.00 and
    // the row is not overdue.
    EXPECT_EQ(pair.gaps, (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(stats(pair), (QStringList{"3", "60.00%", "0.7", "1", "1", "0", "0.00"}));
    EXPECT_EQ(pair.overdue, false);

    // Box pairs over 530, 221, 307.
    const Table box = buildTable(TableKind::BoxTwo, numbers({"530", "221", "307"}));
    // 530 sorts to 035, which contains 03, and 307 sorts to 037, so 03 hits draws 0 and 2.
    EXPECT_EQ(row(box, {"03"}).gaps, (std::vector<int>{0, 1, 0}));
    // 05 is the first and last digit of 035, so it hits draw 0 only.
    EXPECT_EQ(row(box, {"05"}).gaps, (std::vector<int>{0, 2}));
    EXPECT_EQ(row(box, {"12"}).gaps, (std::vector<int>{1, 1}));
    EXPECT_EQ(row(box, {"22"}).gaps, (std::vector<int>{1, 1}));
    // 11 never hits, so its current gap is the full count of 3 draws.
    EXPECT_EQ(stats(row(box, {"11"}))[5], QStringLiteral("3"));

    // Drawn only in the first draw: straight "0", box "0.0", no ratio.
    const Table straightOnce = buildTable(TableKind::StraightTwo, numbers({"123", "456"}));
    const Table boxOnce = buildTable(TableKind::BoxTwo, numbers({"123", "456"}));
    // The straight average reads "0" where the box average reads "0.0". A zero average gives a
    // ratio of "0".
    EXPECT_EQ(stats(row(straightOnce, {"百十", "12"})), (QStringList{"1", "50.00%", "0", "0", "0", "1", "0"}));
    EXPECT_EQ(stats(row(boxOnce, {"12"})), (QStringList{"1", "50.00%", "0.0", "0", "0", "1", "0"}));

    // No draws: every row of every table zero, uncoloured.
    for (TableKind k : kAllTables)
        for (const TableRow& r : buildTable(k, {}).rows) {
            ASSERT_EQ(stats(r), (QStringList{"0", "0.00%", "0", "0", "0", "0", "0"}));
            ASSERT_FALSE(r.overdue);
        }
}

TEST(OmissionTables, DeselectionColours)
{
    // Each position label maps to its band colour. 百十 has no colour in the single-digit table.
    EXPECT_EQ(deselectionColour(TableKind::StraightOne, QStringLiteral("百位")), qRgb(200, 255, 255));
    EXPECT_EQ(deselectionColour(TableKind::StraightOne, QStringLiteral("十位")), qRgb(255, 255, 255));
    EXPECT_EQ(deselectionColour(TableKind::StraightOne, QStringLiteral("个位")), qRgb(210, 210, 255));
    EXPECT_EQ(deselectionColour(TableKind::StraightOne, QStringLiteral("百十")), std::nullopt);
    // In pair tables, 百十 takes the 百位 colour and 十个 the 个位 colour, while straight triple and box
    // tables get white.
    EXPECT_EQ(deselectionColour(TableKind::StraightTwo, QStringLiteral("百十")), qRgb(200, 255, 255));
    EXPECT_EQ(deselectionColour(TableKind::StraightTwo, QStringLiteral("十个")), qRgb(210, 210, 255));
    EXPECT_EQ(deselectionColour(TableKind::StraightThree, QStringLiteral("123")), qRgb(255, 255, 255));
    EXPECT_EQ(deselectionColour(TableKind::BoxOne, QStringLiteral("百位")), qRgb(255, 255, 255));
}

// The box pair table over the national history against the scan as the
// system describes it: the sorted digits of every draw, a pair hit when it
// stands in them or as their first and last digit, and the statistics counted
// by hand.
TEST(OmissionTables, NationalHistoryAgainstAPlainScan)
{
    // testenv::init is called before dataPath is used.
    testenv::init();
    QFile file(testenv::dataPath(QStringLiteral("fc3d_history.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList draws;
    // Lines are split on CRLF, and the second space-separated field of each line is the draw
    // number.
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        draws << line.section(QLatin1Char(' '), 1, 1);
    ASSERT_EQ(draws.size(), 8690);

    // The check runs over the whole history and over its last 100 draws.
    for (const int period : {8690, 100}) {
        const QStringList window = draws.mid(draws.size() - period);
        QStringList sorted;
        for (const QString& d : window) {
            QString s = d;
            // Sorting the characters lets a box pair be found as a substring of the sorted draw or
            // as its first plus last digit.
            std::sort(s.begin(), s.end());
            sorted << s;
        }
        const Table table = buildTable(TableKind::BoxTwo, window);
        int r = 0, total = 0;
        for (int v = 0; v < 100; ++v) {
            const QString p = QString::number(v).rightJustified(2, QLatin1Char('0'));
            // Pairs whose second digit is smaller are skipped, which leaves 55 pairs in the same
            // order as the table rows, so r indexes the rows directly.
            if (p[1] < p[0])
                continue;
            // last starts at −1, so a hit at draw 0 gives a gap of 0.
            int last = -1, n = 0, sum = 0, largest = 0, previousGap = 0;
            for (int i = 0; i < window.size(); ++i) {
                const QString& s = sorted[i];
                if (s.contains(p) || p == QString(s.left(1) + s.right(1))) {
                    const int gap = i - last - 1;
                    ++n;
                    sum += gap;
                    largest = std::max(largest, gap);
                    previousGap = gap;
                    last = i;
                }
            }
            // With no hit at all, last stays −1 and the current gap equals the window size.
            const int current = int(window.size()) - last - 1;
            QStringList expected{QString::number(n), rt::formatPercent(double(n) / window.size(), 2)};
            if (n == 0) {
                expected << "0"
                         << "0"
                         << "0" << QString::number(current) << "0";
            } else {
                // The ratio divides the current gap by the average already rounded to one decimal,
                // read back as a float. The quotient passes through seven significant digits
                // before formatting, and a rounded average of zero gives "0".
                const QString average = rt::formatFixed(double(sum) / n, 1);
                const float a = average.toFloat();
                expected << average << QString::number(largest) << QString::number(previousGap)
                         << QString::number(current)
                         << (a > 0 ? rt::formatFixed(QString::number(double(float(current) / a), 'g', 7).toDouble(), 2)
                                   : QStringLiteral("0"));
            }
            ASSERT_EQ(table.rows[std::size_t(r)].cells, QStringList{p} + expected) << p.toStdString() << " " << period;
            total += n;
            ++r;
        }
        // All 55 box pairs were compared, each against its own row.
        EXPECT_EQ(r, 55);
        EXPECT_GT(total, period); // most draws hit three pairs
    }
}
