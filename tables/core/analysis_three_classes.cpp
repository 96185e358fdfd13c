// Types 19, 25, 26: hot/warm/cold, neighbour/isolated/passed, repeat/skip/middle.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"
#include "tables/core/draw_sequence.h"

#include "app/core/runtime.h"

namespace ana {
namespace {

// The three-kind block of columns 3-14 (four counts per class), the 类型 and
// 组合 cells of one row.
void writeThreeClasses(AnalysisTable& t, int r, const ThreeClasses& c, int firstRow)
{
    // The count pass must run first: writeHitCell then overwrites one of each class's four count
    // cells, and the counts of later rows restart at any hit red, green or blue cell.
    static constexpr QRgb kinds[3] = {HitRed, HitGreen, HitBlue};
    t.setText(r, 2, c.pattern);
    writeCountCells(t, r, {3, 12, firstRow, true});
    for (int k = 0; k < 3; ++k) {
        // Each class has four columns (0 to 3 digits), so the count is clamped to that range;
        // counts {2, 1, 0} put hits at columns 5, 8 and 11.
        const int n = std::clamp(c.counts[size_t(k)], 0, 3);
        writeHitCell(t, r, 3 + 4 * k + n, n, kinds[k]);
    }
    t.setFore(r, 15, Black);
    t.setText(r, 15, c.combination());
}

// The engine lays out the frame; the classes of every row come from one pass
// over the range (draw_sequence.h), the first rows without a class stay empty.
AnalysisResult threeClassTable(const AnalysisInput& in, std::optional<int> (*header)(HeaderStep&),
                               const std::vector<std::optional<ThreeClasses>>& classes, int firstRow)
{
    // Only the header step is given to the engine; when it fails (for example hotHeader rejecting
    // the period) the result goes back untouched, without class cells.
    AnalysisResult res = ShowAnalysis({header, nullptr, nullptr}, in);
    if (res.failed())
        return res;
    AnalysisTable& t = res.table;
    // Stops at the shorter of the data rows and the class list, so an empty class list writes no
    // class cells at all.
    for (int r = 1; r <= t.dataRows() && r <= int(classes.size()); ++r)
        if (const std::optional<ThreeClasses>& c = classes[size_t(r - 1)])
            writeThreeClasses(t, r, *c, firstRow);
    // The last three columns are 组合, 组合出现次数 and 单选出现次数: the 组合 texts are counted into the middle
    // one, the 类型 patterns of column 2 into the last.
    const int c = t.cols();
    CountColumnValues(t, c - 3, c - 2);
    CountColumnValues(t, 2, c - 1);
    return res;
}

DigitRows rangeDigits(const AnalysisInput& in)
{
    // At most three digits per row, matching the 0 to 3 range of each class's columns.
    return digitRows(in.draws, std::clamp(in.noNum, 0, 3));
}

// ---- Type 19 热温冷分析 ----

// cboHot's period, 6 to 15; nothing when the text is no such number.
std::optional<int> hotPeriod(const AnalysisInput& in)
{
    // Both the read value and its 16-bit conversion must lie in 6 to 15 for the text to count as a
    // period.
    const QString text = rt::trim(in.hotText);
    const std::optional<double> v = text.isEmpty() ? std::nullopt : rt::numericValue(text);
    const std::optional<std::int16_t> n = v ? rt::toInt16(*v) : std::nullopt;
    if (!n || *v < 6 || *v > 15 || *n < 6 || *n > 15)
        return std::nullopt;
    return *n;
}

std::optional<int> hotHeader(HeaderStep& h)
{
    // No column count, with a message and the control to focus, stops the table before any row is
    // written.
    if (!hotPeriod(h.in)) {
        h.message = QStringLiteral("冷热期数应在6与15之间");
        h.focusControl = QStringLiteral("cboHot");
        return std::nullopt;
    }
    h.table.format += QStringLiteral("|<类型   |^热0|^热1|^热2|^热3|^温0|^温1|^温2|^温3|^冷0|^冷1|^冷2|^冷3|<组合|<"
                                     "组合出现次数  |<单选出现次数  ");
    // 16 columns: 类型, the twelve class counts, 组合 and the two occurrence counts.
    return 16;
}

AnalysisResult hotTable(const AnalysisInput& in)
{
    // An invalid period gives an empty class list, so the header's message stands alone; the first
    // classified row is period + 1, since hotWarmCold leaves the first `period` rows empty (period
    // 6: row 7).
    const int period = hotPeriod(in).value_or(0);
    return threeClassTable(
        in, hotHeader, period > 0 ? hotWarmCold(rangeDigits(in), period) : std::vector<std::optional<ThreeClasses>>{},
        period + 1);
}

// ---- Type 25 邻孤传分析 ----

std::optional<int> neighbourHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<类型   |^邻0|^邻1|^邻2|^邻3|^孤0|^孤1|^孤2|^孤3|^传0|^传1|^传2|^传3|<组合|<"
                                     "组合出现次数  |<单选出现次数  ");
    return 16;
}

AnalysisResult neighbourTable(const AnalysisInput& in)
{
    // Row 2: a neighbour class needs the draw before.
    return threeClassTable(in, neighbourHeader, neighbourIsolatedPassed(rangeDigits(in)), 2);
}

// ---- Type 26 复隔中分析 ----

std::optional<int> repeatHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<类型   |^复0|^复1|^复2|^复3|^隔0|^隔1|^隔2|^隔3|^中0|^中1|^中2|^中3|<组合|<"
                                     "组合出现次数  |<单选出现次数  ");
    return 16;
}

AnalysisResult repeatTable(const AnalysisInput& in)
{
    // Row 3: a repeat class needs the two draws before.
    return threeClassTable(in, repeatHeader, repeatSkipMiddle(rangeDigits(in)), 3);
}

} // namespace

void registerThreeClassAnalyses(AnalysisRegistry& reg)
{
    reg.add(19, hotTable);
    reg.add(25, neighbourTable);
    reg.add(26, repeatTable);
}

} // namespace ana
