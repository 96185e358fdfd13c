// Types 0-3: sum and its last digit, average, odd/even, 012 road.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"

#include <array>
#include <cmath>

namespace ana {
namespace {

QString oddEven(int v)
{
    // A negative odd value gives a remainder of -1, so the test is != 0 rather than == 1.
    return v % 2 != 0 ? QStringLiteral("奇") : QStringLiteral("偶");
}

QString road(int v)
{
    static const QString roads[3] = {QStringLiteral("0路"), QStringLiteral("1路"), QStringLiteral("2路")};
    return roads[digits::road(v)];
}

// ---- Type 0 和值合值分析 ----

std::optional<int> sumHeader(HeaderStep& h)
{
    QString& f = h.table.format;
    // The sums of three digits run 0..27, giving 28 columns, 2..29; a one-digit caption gets an
    // extra space.
    for (int s = 0; s <= 27; ++s)
        f += QStringLiteral("|^") + QString::number(s) + (s < 10 ? QStringLiteral("  ") : QStringLiteral(" "));
    f += QStringLiteral("|<奇偶|<012路|<和值振幅");
    for (int t = 0; t <= 9; ++t)
        f += QStringLiteral("|^合") + QString::number(t);
    f += QStringLiteral("|<奇偶|<012路");
    // 28 sum columns, three text columns, 10 tail columns and two more make 43, so with the two
    // base columns the last column is 44.
    return 43;
}

// Sum of the first three characters of a drawn number; nothing when one is not a digit.
std::optional<int> threeDigitSum(const QString& number)
{
    std::array<int, 3> d{};
    for (std::size_t j = 0; j < d.size(); ++j) {
        // A non-digit stops the sum, so a malformed earlier number leaves the amplitude cell empty
        // instead of being read as zeros.
        d[j] = digits::digitOrMinusOne(number, qsizetype(j));
        if (d[j] < 0)
            return std::nullopt;
    }
    return features::sum(d);
}

void sumRow(RowStep& s)
{
    AnalysisTable& t = s.table;
    const int r = s.r;
    const int sum = s.sum();
    writeCountCells(t, r, {2, 28});
    writeHitCell(t, r, 2 + sum, sum, HitRed);
    t.setFore(r, 30, Black);
    t.setText(r, 30, oddEven(sum));
    t.setText(r, 31, road(sum));
    // The first draw has no earlier row and gets amplitude 0. A later row reads the previous
    // number back from column 1 of the table; if that number has no three-digit sum, the cell
    // stays empty.
    if (r == 1) {
        t.setNumber(r, 32, 0);
    } else if (const std::optional<int> prev = threeDigitSum(s.numberAt(r - 1))) {
        t.setNumber(r, 32, features::amplitude(sum, *prev));
    }
    const int tail = features::tail(sum);
    writeCountCells(t, r, {33, 10});
    // The tail block spans columns 33..42, so a tail of 6 hits column 39.
    writeHitCell(t, r, 33 + tail, tail, HitRed);
    t.setFore(r, 43, Black);
    t.setText(r, 43, oddEven(tail));
    t.setText(r, 44, road(tail));
}

// ---- Type 1 平均值分析 ----

std::optional<int> averageHeader(HeaderStep& h)
{
    QString& f = h.table.format;
    for (int v = 0; v <= 9; ++v)
        f += QStringLiteral("|^值") + QString::number(v);
    f += QStringLiteral("|<平均值|<奇偶|<平均值出现次数");
    return 13;
}

void averageRow(RowStep& s)
{
    AnalysisTable& t = s.table;
    const int r = s.r;
    // Halves round to the even neighbour (a three-digit average never ends in one).
    const int average = s.noNum > 0 ? int(std::nearbyint(double(s.sum()) / s.noNum)) : 0;
    writeCountCells(t, r, {2, 10});
    writeHitCell(t, r, 2 + average, average, HitRed);
    t.setFore(r, 12, Black);
    t.setNumber(r, 12, average);
    t.setText(r, 13, oddEven(average));
}

void averagePost(AnalysisTable& t)
{
    // The table has 2 + 13 = 15 columns, so the averages in column 12 are counted into column 14.
    CountColumnValues(t, t.cols() - 3, t.cols() - 1);
}

// ---- Type 2 奇偶分析 ----

std::optional<int> oddEvenHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<奇偶排列|<奇数    |<偶数    |<奇偶比|<奇数和|<偶数和");
    return 6;
}

void oddEvenRow(RowStep& s)
{
    AnalysisTable& t = s.table;
    const int r = s.r;
    QString pattern, odd, even;
    int oddCount = 0, oddSum = 0, evenSum = 0;
    for (int j = 0; j < s.noNum; ++j) {
        const int v = s.d[std::size_t(j)];
        const bool isOdd = digits::isOdd(v);
        pattern += isOdd ? QStringLiteral("奇") : QStringLiteral("偶");
        if (isOdd) {
            odd += numberText(v) + QLatin1Char(' ');
            ++oddCount;
            oddSum += v;
        } else {
            even += numberText(v) + QLatin1Char(' ');
            evenSum += v;
        }
    }
    t.setText(r, 2, pattern);
    t.setText(r, 3, odd);
    t.setText(r, 4, even);
    // The ratio is odd count to even count: for digits 3, 5, 8 it reads 2:1.
    t.setText(r, 5, numberText(oddCount) + QLatin1Char(':') + numberText(s.noNum - oddCount));
    t.setNumber(r, 6, oddSum);
    t.setNumber(r, 7, evenSum);
}

// ---- Type 3 012路分析 ----

std::optional<int> roadHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<组选012路|<出现次数   |<单选012路|<出现次数   ");
    return 4;
}

void roadRow(RowStep& s)
{
    AnalysisTable& t = s.table;
    std::array<int, 5> roads{};
    QString straight;
    for (int j = 0; j < s.noNum; ++j) {
        const int v = digits::road(s.d[std::size_t(j)]);
        ++roads[std::size_t(v)];
        // Each position adds its road as one character, so the straight text keeps the positions'
        // order while the box counts drop it.
        straight += QChar(u'0' + v);
    }
    // One count per digit of the number: roads 0, 1, 2 for three digits.
    QString box;
    for (int k = 0; k < s.noNum; ++k)
        box += numberText(roads[std::size_t(k)]);
    // Columns 3 and 5 stay empty here; roadPost fills them with how often each text occurs in the
    // range.
    t.setText(s.r, 2, box);
    t.setText(s.r, 4, straight);
}

void roadPost(AnalysisTable& t)
{
    const int c = t.cols();
    // With 2 + 4 = 6 columns, the box text in column 2 is counted into column 3 and the straight
    // text in column 4 into column 5.
    CountColumnValues(t, c - 4, c - 3);
    CountColumnValues(t, c - 2, c - 1);
}

} // namespace

void registerSumAnalyses(AnalysisRegistry& reg)
{
    // Type 0 carries counts from the row above and reads the previous number, so it does not set
    // sameForSameNumber.
    reg.add(0, rowBuilder({sumHeader, sumRow, nullptr}));
    // Type 1 also carries counts from the row above; its post pass counts the average column after
    // the last draw.
    reg.add(1, rowBuilder({averageHeader, averageRow, averagePost}));
    reg.add(2, rowBuilder({.header = oddEvenHeader, .row = oddEvenRow, .sameForSameNumber = true}));
    reg.add(3, rowBuilder({.header = roadHeader, .row = roadRow, .post = roadPost, .sameForSameNumber = true}));
}

} // namespace ana
