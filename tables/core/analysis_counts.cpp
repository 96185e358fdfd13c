// Types 13-17: prime/composite, remainder sums, gaps, and the two number-count matrices.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"
#include "tables/core/draw_features.h"
#include "tables/core/row_digits.h"

namespace ana {
namespace {

// ---- Type 13 质合分析 ----

std::optional<int> primeHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<质数  |<个数|<合数  |<个数|质合排列");
    return 5;
}

// Prime and composite digits go to columns 2 and 4, their counts to 3 and 5 (red when zero), the
// pattern to 6.
void primeRow(RowStep& s)
{
    AnalysisTable& t = s.table;
    const ClassSplit c = primeComposite(digitsOf(s));
    for (int k = 0; k < 2; ++k) {
        t.setText(s.r, 2 + 2 * k, c.texts[size_t(k)]);
        t.setFore(s.r, 3 + 2 * k, c.counts[size_t(k)] == 0 ? RedText : Black);
        t.setNumber(s.r, 3 + 2 * k, c.counts[size_t(k)]);
    }
    t.setText(s.r, 6, c.pattern);
}

// ---- Type 14 余数和分析 ----

std::optional<int> remainderHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<除3余数和|<除4余数和|<除5余数和|<除6余数和|<除7余数和");
    return 5;
}

void remainderRow(RowStep& s)
{
    // One column per sum returned, starting at column 2.
    const std::vector<int> sums = remainderSums(digitsOf(s));
    for (size_t i = 0; i < sums.size(); ++i)
        s.table.setNumber(s.r, 2 + int(i), sums[i]);
}

// ---- Type 15 间距分析 ----

std::optional<int> gapHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<间距形态     |<最小间距|<最大间距|<首尾间距|<间距个数");
    return 5;
}

void gapRow(RowStep& s)
{
    AnalysisTable& t = s.table;
    const Gaps g = gaps(digitsOf(s));
    t.setText(s.r, 2, g.pattern);
    t.setNumber(s.r, 3, g.smallest);
    t.setNumber(s.r, 4, g.largest);
    t.setNumber(s.r, 5, g.span);
    t.setNumber(s.r, 6, g.distinct);
}

// ---- The count matrices: the draw's first two digits pick the row, the third the column ----

// Each cell counts its draws as "[n]" (type 16 after the last of them):
// the cells are counted over the range and written once at the end.
struct MatrixCell
{
    int count = 0;
    const QString* lastNumber = nullptr;
};

// The header alone builds the labelled table through ShowAnalysis; the draws are then counted into
// cells and written in one pass at the end.
AnalysisResult countMatrix(const AnalysisInput& in, std::optional<int> (*header)(HeaderStep&), bool withNumber)
{
    AnalysisResult res = ShowAnalysis({header, nullptr, nullptr}, in);
    AnalysisTable& t = res.table;
    // With fewer than three digits the table keeps only its labels.
    if (std::clamp(in.noNum, 0, 3) < 3)
        return res;
    // One counter per table cell, row by row.
    std::vector<MatrixCell> cells(std::size_t(t.rows() * t.cols()));
    for (const Draw& dr : in.draws) {
        const std::array<std::int16_t, 4> d = digitArray(dr.number, 3);
        // A straight draw picks its row from the first two digits: 4 7 1 goes to row 48 (label
        // "47") and column 2, since column 0 holds labels.
        const int row = withNumber ? d[0] * 10 + d[1] + 1 : boxPairRow(d[0], d[1]);
        MatrixCell& cell = cells[std::size_t(row * t.cols() + d[2] + 1)];
        ++cell.count;
        // The pointer refers into in.draws, which outlives the writing loop below; the draw
        // counted last in the range is the one kept.
        cell.lastNumber = &dr.number;
    }
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            if (const MatrixCell& cell = cells[std::size_t(r * t.cols() + c)]; cell.count > 0)
                t.setText(r, c,
                          (withNumber ? *cell.lastNumber : QString()) + QLatin1Char('[') + numberText(cell.count) +
                              QLatin1Char(']'));
    return res;
}

// ---- Type 16 单选号码出现次数 ----

std::optional<int> straightCountHeader(HeaderStep& h)
{
    AnalysisTable& t = h.table;
    // No issue and number columns here: a label column and ten digit columns.
    h.issueAndNumber = false;
    h.columns = 11;
    t.format = QStringLiteral("^    ");
    for (int v = 0; v <= 9; ++v)
        t.format += QStringLiteral("|^") + QString::number(v) + QStringLiteral("      ");
    // Rows 1 to 100 carry the first two digits, zero-padded from "00" to "99".
    t.resize(101, 11);
    for (int i = 0; i < 100; ++i)
        t.setText(i + 1, 0, QStringLiteral("%1  ").arg(i, 2, 10, QLatin1Char('0')));
    return 0;
}

// ---- Type 17 组选号码出现次数 ----

std::optional<int> boxCountHeader(HeaderStep& h)
{
    AnalysisTable& t = h.table;
    h.issueAndNumber = false;
    h.columns = 11;
    t.format = QStringLiteral("^          ");
    for (int v = 0; v <= 9; ++v)
        t.format += QStringLiteral("|^") + QString::number(v) + QStringLiteral("    ");
    const QStringList labels = boxPairLabels();
    // One row for each label from boxPairLabels, below the header row.
    t.resize(int(labels.size()) + 1, 11);
    for (int i = 0; i < labels.size(); ++i)
        t.setText(i + 1, 0, labels.at(i));
    return 0;
}

} // namespace

void registerPrimeGapCountAnalyses(AnalysisRegistry& reg)
{
    reg.add(13, rowBuilder({.header = primeHeader, .row = primeRow, .sameForSameNumber = true}));
    reg.add(14, rowBuilder({.header = remainderHeader, .row = remainderRow, .sameForSameNumber = true}));
    reg.add(15, rowBuilder({.header = gapHeader, .row = gapRow, .sameForSameNumber = true}));
    // Types 16 and 17 fill the whole table themselves instead of going row by row.
    reg.add(16, [](const AnalysisInput& in) { return countMatrix(in, straightCountHeader, true); });
    reg.add(17, [](const AnalysisInput& in) { return countMatrix(in, boxCountHeader, false); });
}

} // namespace ana
