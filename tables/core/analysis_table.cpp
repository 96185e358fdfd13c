#include "tables/core/analysis_table.h"

#include "app/core/runtime.h"

#include <QHash>

#include <algorithm>

namespace ana {

void AnalysisTable::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (cols == m_cols) {
        m_cells.resize(std::size_t(rows) * std::size_t(cols));
    } else {
        std::vector<Cell> cells(std::size_t(rows) * std::size_t(cols));
        for (int r = 0; r < std::min(rows, m_rows); ++r)
            for (int c = 0; c < std::min(cols, m_cols); ++c)
                cells[std::size_t(r) * cols + c] = std::move(m_cells[std::size_t(r) * m_cols + c]);
        m_cells = std::move(cells);
    }
    m_rows = rows;
    m_cols = cols;
}

Cell& AnalysisTable::at(int row, int col)
{
    if (!contains(row, col)) {
        m_outside = Cell();
        return m_outside;
    }
    return m_cells[std::size_t(row) * m_cols + col];
}

const Cell& AnalysisTable::at(int row, int col) const
{
    if (!contains(row, col)) {
        static const Cell empty;
        return empty;
    }
    return m_cells[std::size_t(row) * m_cols + col];
}

void AnalysisTable::setNumber(int row, int col, int value)
{
    at(row, col).text = numberText(value);
}

std::vector<QString> AnalysisTable::headerTexts() const
{
    std::vector<QString> out;
    for (const QString& part : format.split(QLatin1Char('|'))) {
        if (part.startsWith(QLatin1Char('<')) || part.startsWith(QLatin1Char('^')) || part.startsWith(QLatin1Char('>')))
            out.push_back(part.mid(1));
        else
            out.push_back(part);
    }
    return out;
}

namespace {
constexpr int kShared = 20000;
const std::vector<QString>& sharedNumbers()
{
    static const std::vector<QString> shared = [] {
        std::vector<QString> v;
        v.reserve(kShared);
        for (int i = 0; i < kShared; ++i)
            v.push_back(QString::number(i));
        return v;
    }();
    return shared;
}
} // namespace

QString numberText(int value)
{
    if (value >= 0 && value < kShared)
        return sharedNumbers()[std::size_t(value)];
    return QString::number(value);
}

bool isHitColour(std::optional<QRgb> back, bool threeKind)
{
    if (!back)
        return false;
    if (*back == HitRed)
        return true;
    return threeKind && (*back == HitGreen || *back == HitBlue);
}

namespace {
// The whole number a count cell shows; nothing for any other text.
std::optional<int> countValue(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int v = 0;
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (ch.unicode() - '0');
    }
    return v;
}
} // namespace

void writeCountCells(AnalysisTable& t, int r, const TrendBlock& block)
{
    const int first = std::max(block.first, 0);
    const int last = std::min(block.first + block.count, t.cols());
    if (first >= last || r <= 0 || r >= t.rows())
        return;
    // A row's cells lie side by side, so the block and the one above are two runs.
    Cell* cells = &t.at(r, first);
    const Cell* above = r > block.firstRow ? &t.at(r - 1, first) : nullptr;
    for (int i = 0; i < last - first; ++i) {
        Cell& cell = cells[i];
        const int c = first + i;
        if (!above || isHitColour(above[i].back, block.threeKind)) {
            cell.text = numberText(1);
        } else if (const std::optional<int> n = countValue(above[i].text)) {
            cell.text = numberText(*n + 1);
        } else {
            cell.text.clear();
        }
        cell.fore = CountGrey;
        cell.bold = false;
        const bool band = block.bandFirst >= 0 && c >= block.bandFirst && c < block.bandFirst + block.bandCount;
        cell.back = band ? std::optional<QRgb>(BandBlue) : NoColour;
    }
}

void writeHitCell(AnalysisTable& t, int r, int col, int value, QRgb colour)
{
    Cell& cell = t.at(r, col);
    cell.text = numberText(value);
    cell.back = colour;
    cell.fore = White;
    cell.bold = true;
}

void CountColumnValues(AnalysisTable& t, int keyCol, int targetCol)
{
    const int n = t.dataRows();
    if (n == 0 || !t.contains(0, keyCol) || !t.contains(0, targetCol))
        return;
    // Grouping by the exact text gives the counts the sort-and-scan gives:
    // the key texts of these tables never hold one number in two spellings.
    QHash<QString, int> counts;
    counts.reserve(64);
    for (int r = 1; r <= n; ++r)
        ++counts[t.text(r, keyCol)];
    QHash<QString, QString> texts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        texts.insert(it.key(), numberText(it.value()) + QLatin1Char('(') + rt::formatRatioPercent(it.value(), n, 2) +
                                   QLatin1Char(')'));
    for (int r = 1; r <= n; ++r)
        t.setText(r, targetCol, texts.value(t.text(r, keyCol)));
}

} // namespace ana
