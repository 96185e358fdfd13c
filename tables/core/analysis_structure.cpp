// Types 8-12: box distribution, span, consecutive digits, same digits, intervals.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"
#include "tables/core/draw_features.h"
#include "tables/core/row_digits.h"

#include "app/core/number_features.h"
#include "app/core/runtime.h"

namespace ana {
namespace {

// A count that shows red when it is 0.
void writeCount(AnalysisTable& t, int r, int c, int value)
{
    t.setFore(r, c, value == 0 ? RedText : Black);
    t.setNumber(r, c, value);
}

// ---- Type 8 组选分布分析 ----

std::optional<int> boxDistributionHeader(HeaderStep& h)
{
    // One column per digit 0..9, so a digit's hit cell is column 2 + digit.
    for (int v = 0; v <= 9; ++v)
        h.table.format += QStringLiteral("|^") + QString::number(v) + QStringLiteral("  ");
    return 10;
}

void boxDistributionRow(RowStep& s)
{
    AnalysisTable& t = s.table;
    // Every digit column first becomes a count carried on from the row above; the drawn digits
    // then overwrite their own cells.
    writeCountCells(t, s.r, {2, 10, 1, true});
    // A digit's colour moves on with each further occurrence: once red, twice green, three times blue.
    for (int j = 0; j < s.noNum; ++j) {
        const int v = s.d[size_t(j)];
        // A repeated digit finds the colour its own earlier position just wrote. For 3, 3, 7, the
        // first 3 marks column 5 red and the second turns it green, while 7 marks column 9 red.
        const std::optional<QRgb> back = t.cells().back(s.r, 2 + v);
        const QRgb colour = back == HitRed ? HitGreen : (back == HitGreen ? HitBlue : HitRed);
        writeHitCell(t, s.r, 2 + v, v, colour);
    }
}

// ---- Type 9 跨度分析 ----

std::optional<int> spanHeader(HeaderStep& h)
{
    for (int v = 0; v <= 9; ++v)
        h.table.format += QStringLiteral("|^跨") + QString::number(v);
    return 10;
}

void spanRow(RowStep& s)
{
    const int v = features::span(digitsOf(s));
    writeCountCells(s.table, s.r, {2, 10});
    // writeHitCell ignores a column outside the table, so a span beyond 9 would write nothing
    // rather than another block's cell.
    writeHitCell(s.table, s.r, 2 + v, v, HitRed);
}

// ---- Type 10 连续号分析 ----

std::optional<int> consecutiveHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<连续号   |<连续号个数");
    return 2;
}

void consecutiveRow(RowStep& s)
{
    // The digits found are joined with commas into one text, and their count goes beside it, red
    // when there are none.
    const std::vector<int> list = consecutiveDigits(digitsOf(s));
    QStringList parts;
    for (int v : list)
        parts << numberText(v);
    s.table.setText(s.r, 2, parts.join(QLatin1Char(',')));
    writeCount(s.table, s.r, 3, int(list.size()));
}

// ---- Type 11 相同号分析 ----

std::optional<int> sameHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<相同号   |<相同号个数");
    return 2;
}

void sameRow(RowStep& s)
{
    const SameDigits same = sameDigits(digitsOf(s));
    s.table.setText(s.r, 2, same.text);
    writeCount(s.table, s.r, 3, same.count);
}

// ---- Type 12 区间分析 ----

std::optional<int> intervalHeader(HeaderStep& h)
{
    // The interval width comes from cboInterval's text. An empty or non-numeric text, or a value
    // outside 2..5 either before or after its conversion to a 16-bit integer, refuses the run.
    const QString text = rt::trim(h.in.intervalText);
    const std::optional<double> v = text.isEmpty() ? std::nullopt : rt::numericValue(text);
    const std::optional<std::int16_t> k = v ? rt::toInt16(*v) : std::nullopt;
    if (!k || *v < 2 || *v > 5 || *k < 2 || *k > 5) {
        h.message = QStringLiteral("区间间隔应在2与5之间");
        h.focusControl = QStringLiteral("cboInterval");
        return std::nullopt;
    }
    // Each row reads the width from param, so it is parsed once per run.
    h.param = *k;
    for (const QString& caption : intervalCaptions(*k))
        h.table.format += QStringLiteral("|<") + caption;
    // The column count returned must equal the number of captions appended above, since both come
    // from the same width k.
    return intervalCount(*k);
}

void intervalRow(RowStep& s)
{
    const std::vector<int> counts = intervalCounts(digitsOf(s), s.param);
    for (size_t b = 0; b < counts.size(); ++b)
        writeCount(s.table, s.r, 2 + int(b), counts[b]);
}

} // namespace

void registerStructureAnalyses(AnalysisRegistry& reg)
{
    // Types 8 and 9 carry counts down from the row above, so they do not set sameForSameNumber.
    reg.add(8, rowBuilder({boxDistributionHeader, boxDistributionRow, nullptr}));
    reg.add(9, rowBuilder({spanHeader, spanRow, nullptr}));
    reg.add(10, rowBuilder({.header = consecutiveHeader, .row = consecutiveRow, .sameForSameNumber = true}));
    reg.add(11, rowBuilder({.header = sameHeader, .row = sameRow, .sameForSameNumber = true}));
    // Type 12 depends only on the digits and the width fixed for the whole run, so repeats of a
    // number can be copied.
    reg.add(12, rowBuilder({.header = intervalHeader, .row = intervalRow, .sameForSameNumber = true}));
}

} // namespace ana
