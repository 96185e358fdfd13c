// Types 4-7: big/small, big/middle/small, AC value, straight distribution.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"
#include "tables/core/draw_features.h"
#include "tables/core/row_digits.h"

#include "app/core/number_features.h"

namespace ana {
namespace {

// For k classes the cells run: pattern at 2, texts at 3 to 2+k, ratio at 3+k, sums at 4+k to 3+2k,
// tail class at 4+2k. With k 2 that is columns 2 to 8, seven cells; with k 3, columns 2 to 10,
// nine.
void writeSplit(RowStep& s, const ClassSplit& c)
{
    AnalysisTable& t = s.table;
    const int r = s.r;
    const int k = int(c.texts.size());
    t.setText(r, 2, c.pattern);
    for (int i = 0; i < k; ++i)
        t.setText(r, 3 + i, c.texts[size_t(i)]);
    t.setText(r, 3 + k, c.ratio);
    for (int i = 0; i < k; ++i)
        t.setNumber(r, 4 + k + i, c.sums[size_t(i)]);
    t.setText(r, 4 + 2 * k, c.tailClass);
}

// ---- Type 4 大小号分析 ----

std::optional<int> bigSmallHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<大小排列|<大号  |<小号  |<大小比|<大数和|<小数和|<合值大小");
    // 7 matches the seven captions just appended.
    return 7;
}

void bigSmallRow(RowStep& s)
{
    writeSplit(s, bigSmall(digitsOf(s)));
}

// ---- Type 5 大中小分析 ----

std::optional<int> bigMiddleSmallHeader(HeaderStep& h)
{
    h.table.format +=
        QStringLiteral("|<大中小排列|<大号  |<中号  |<小号  |<大中小比|<大数和|<中数和|<小数和|<合值大中小");
    return 9;
}

void bigMiddleSmallRow(RowStep& s)
{
    writeSplit(s, bigMiddleSmall(digitsOf(s)));
}

// ---- Type 6 AC值分析 ----

std::optional<int> acHeader(HeaderStep& h)
{
    // Three columns, AC1 to AC3.
    for (int v = 1; v <= 3; ++v)
        h.table.format += QStringLiteral("|^AC") + QString::number(v);
    return 3;
}

void acRow(RowStep& s)
{
    const int ac = features::acValue(digitsOf(s));
    writeCountCells(s.table, s.r, {2, 3});
    // Only AC values 1 to 3 get a hit cell, at column 1 plus the value: AC 2 marks column 3.
    if (ac >= 1 && ac <= 3)
        writeHitCell(s.table, s.r, 1 + ac, ac, HitRed);
}

// ---- Type 7 单选分布分析 ----

std::optional<int> distributionHeader(HeaderStep& h)
{
    for (const QString& p : {QStringLiteral("百"), QStringLiteral("十"), QStringLiteral("个")})
        for (int v = 0; v <= 9; ++v)
            h.table.format += QStringLiteral("|^") + p + QString::number(v);
    // All thirty captions are appended, but the count is 10 per position for at most three
    // positions: 3 or 5 digits give 30, 2 give 20.
    return 10 * std::clamp(h.in.noNum, 0, 3);
}

void distributionRow(RowStep& s)
{
    static constexpr QRgb kinds[3] = {HitRed, HitGreen, HitBlue};
    writeCountCells(s.table, s.r, {2, 10 * s.noNum, 1, true, 12, 10});
    // Position p and digit v mark column 2+10p+v: draw 4 7 1 marks columns 6, 19 and 23, in red,
    // green and blue.
    for (int p = 0; p < s.noNum && p < 3; ++p) {
        const int v = s.d[size_t(p)];
        writeHitCell(s.table, s.r, 2 + 10 * p + v, v, kinds[p]);
    }
}

} // namespace

void registerClassAnalyses(AnalysisRegistry& reg)
{
    reg.add(4, rowBuilder({.header = bigSmallHeader, .row = bigSmallRow, .sameForSameNumber = true}));
    reg.add(5, rowBuilder({.header = bigMiddleSmallHeader, .row = bigMiddleSmallRow, .sameForSameNumber = true}));
    reg.add(6, rowBuilder({acHeader, acRow, nullptr}));
    reg.add(7, rowBuilder({distributionHeader, distributionRow, nullptr}));
}

} // namespace ana
