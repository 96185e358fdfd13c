#include "tables/core/analysis_table.h"

#include "app/core/runtime.h"

#include <algorithm>
#include <unordered_map>

namespace ana {

using Packed = CellMatrix::Packed;

Cell AnalysisTable::at(int row, int col) const
{
    const Packed* p = m_cells.cell(row, col);
    if (!p)
        return {};
    return {m_cells.textOf(p->text), m_cells.colourOf(p->back), m_cells.colourOf(p->fore), p->bold != 0};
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

// The whole number a count cell shows; nothing for any other text.
std::optional<int> countValue(const CellMatrix& m, std::uint32_t code)
{
    if (CellMatrix::isNumber(code)) {
        const int v = CellMatrix::numberOf(code);
        return v <= 999999999 ? std::optional<int>(v) : std::nullopt;
    }
    return CellMatrix::digitsValue(m.textOf(code));
}

// A palette entry no cell has.
constexpr std::uint16_t kNoEntry = 0xffff;

} // namespace

void writeCountCells(AnalysisTable& t, int r, const TrendBlock& block)
{
    const int first = std::max(block.first, 0);
    const int last = std::min(block.first + block.count, t.cols());
    if (first >= last || r <= 0 || r >= t.rows())
        return;
    CellMatrix& m = t.cells();
    const std::uint16_t grey = m.colourCode(CountGrey);
    const std::uint16_t band = block.bandFirst >= 0 && block.bandCount > 0 ? m.colourCode(BandBlue) : 0;
    // A hit colour that is not in the palette yet marks no cell.
    const std::uint16_t red = m.findColour(HitRed).value_or(kNoEntry);
    const std::uint16_t green = block.threeKind ? m.findColour(HitGreen).value_or(kNoEntry) : kNoEntry;
    const std::uint16_t blue = block.threeKind ? m.findColour(HitBlue).value_or(kNoEntry) : kNoEntry;
    // A row's cells lie side by side, so the block and the one above are two runs.
    Packed* cells = m.row(r) + first;
    const Packed* above = r > block.firstRow ? m.row(r - 1) + first : nullptr;
    for (int i = 0; i < last - first; ++i) {
        std::uint32_t text = CellMatrix::kNumber | 1;
        if (above) {
            const std::uint16_t b = above[i].back;
            const std::uint32_t code = above[i].text;
            if (b == red || b == green || b == blue)
                text = CellMatrix::kNumber | 1;
            else if (CellMatrix::isNumber(code) && CellMatrix::numberOf(code) <= 999999999)
                text = code + 1;
            else if (const std::optional<int> n = countValue(m, code))
                text = m.numberCode(*n + 1);
            else
                text = CellMatrix::kEmpty;
        }
        const int c = first + i;
        const bool inBand = c >= block.bandFirst && c < block.bandFirst + block.bandCount;
        // One store per cell.
        cells[i] = Packed{text, inBand ? band : std::uint16_t(0), grey, 0};
    }
}

void writeHitCell(AnalysisTable& t, int r, int col, int value, QRgb colour)
{
    CellMatrix& m = t.cells();
    if (!m.contains(r, col))
        return;
    const std::uint32_t text = m.numberCode(value);
    const std::uint16_t back = m.colourCode(colour);
    const std::uint16_t fore = m.colourCode(White);
    Packed& cell = m.row(r)[col];
    cell.text = text;
    cell.back = back;
    cell.fore = fore;
    cell.bold = 1;
}

void CountColumnValues(AnalysisTable& t, int keyCol, int targetCol)
{
    const int n = t.dataRows();
    if (n == 0 || !t.contains(0, keyCol) || !t.contains(0, targetCol))
        return;
    CellMatrix& m = t.cells();
    // Equal texts have equal codes (a number is never also a pool text), so
    // grouping by the code gives the counts the sort-and-scan gives.
    std::unordered_map<std::uint32_t, std::uint32_t> counts;
    counts.reserve(64);
    for (int r = 1; r <= n; ++r)
        ++counts[m.row(r)[keyCol].text];
    for (auto& [code, count] : counts)
        count = m.textCode(numberText(int(count)) + QLatin1Char('(') + rt::formatRatioPercent(int(count), n, 2) +
                           QLatin1Char(')'));
    for (int r = 1; r <= n; ++r) {
        Packed* row = m.row(r);
        row[targetCol].text = counts.find(row[keyCol].text)->second;
    }
}

} // namespace ana
