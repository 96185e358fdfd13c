// Types 19, 25, 26: hot/warm/cold, neighbour/isolated/passed, repeat/skip/middle.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"
#include "tables/core/draw_sequence.h"
#include "tables/core/row_digits.h"

#include "app/core/runtime.h"

namespace ana {
namespace {

DigitArray digitsOfRow(const RowStep& s, int row)
{
    return digitArrayOf(digitArray(s.in.draws[size_t(row - 1)].number, s.noNum), s.noNum);
}

// The three-kind block of columns 3-14 (four counts per class), the 类型 and
// 组合 cells of one row.
void writeThreeClasses(RowStep& s, const ThreeClasses& c, int firstRow)
{
    static constexpr QRgb kinds[3] = {HitRed, HitGreen, HitBlue};
    AnalysisTable& t = s.table;
    t.setText(s.r, 2, c.pattern);
    writeCountCells(t, s.r, {3, 12, firstRow, true});
    for (int k = 0; k < 3; ++k) {
        const int n = std::clamp(c.counts[size_t(k)], 0, 3);
        writeHitCell(t, s.r, 3 + 4 * k + n, n, kinds[k]);
    }
    t.setFore(s.r, 15, Black);
    t.setText(s.r, 15, c.combination());
}

void threeClassPost(AnalysisTable& t)
{
    const int c = t.cols();
    CountColumnValues(t, c - 3, c - 2);
    CountColumnValues(t, 2, c - 1);
}

// ---- Type 19 热温冷分析 ----

std::optional<int> hotHeader(HeaderStep& h)
{
    const QString text = rt::trim(h.in.hotText);
    const std::optional<double> v = text.isEmpty() ? std::nullopt : rt::numericValue(text);
    const std::optional<std::int16_t> n = v ? rt::toInt16(*v) : std::nullopt;
    if (!n || *v < 6 || *v > 15 || *n < 6 || *n > 15) {
        h.message = QStringLiteral("冷热期数应在6与15之间");
        h.focusControl = QStringLiteral("cboHot");
        return std::nullopt;
    }
    h.param = *n;
    h.table.format += QStringLiteral("|<类型   |^热0|^热1|^热2|^热3|^温0|^温1|^温2|^温3|^冷0|^冷1|^冷2|^冷3|<组合|<"
                                     "组合出现次数  |<单选出现次数  ");
    return 16;
}

void hotRow(RowStep& s)
{
    const int period = s.param;
    if (s.r <= period)
        return;
    std::array<int, 10> counts{};
    for (int row = s.r - period; row < s.r; ++row) {
        const DigitArray above = digitsOfRow(s, row);
        for (int v : DigitSpan(above))
            ++counts[size_t(v)];
    }
    writeThreeClasses(s, hotWarmColdOf(digitsOf(s), counts), period + 1);
}

// ---- Type 25 邻孤传分析 ----

std::optional<int> neighbourHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<类型   |^邻0|^邻1|^邻2|^邻3|^孤0|^孤1|^孤2|^孤3|^传0|^传1|^传2|^传3|<组合|<"
                                     "组合出现次数  |<单选出现次数  ");
    return 16;
}

void neighbourRow(RowStep& s)
{
    if (s.r < 2)
        return;
    writeThreeClasses(s, neighbourIsolatedPassedOf(digitsOf(s), digitsOfRow(s, s.r - 1)), 2);
}

// ---- Type 26 复隔中分析 ----

std::optional<int> repeatHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<类型   |^复0|^复1|^复2|^复3|^隔0|^隔1|^隔2|^隔3|^中0|^中1|^中2|^中3|<组合|<"
                                     "组合出现次数  |<单选出现次数  ");
    return 16;
}

void repeatRow(RowStep& s)
{
    if (s.r < 3)
        return;
    writeThreeClasses(s, repeatSkipMiddleOf(digitsOf(s), digitsOfRow(s, s.r - 1), digitsOfRow(s, s.r - 2)), 3);
}

} // namespace

void registerThreeClassAnalyses(AnalysisRegistry& reg)
{
    reg.add(19, rowBuilder({hotHeader, hotRow, threeClassPost}));
    reg.add(25, rowBuilder({neighbourHeader, neighbourRow, threeClassPost}));
    reg.add(26, rowBuilder({repeatHeader, repeatRow, threeClassPost}));
}

} // namespace ana
