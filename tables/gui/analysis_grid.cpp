#include "tables/gui/analysis_grid.h"

#include "app/gui/flex_grid.h"

#include <QFontMetrics>

#include <climits>
#include <cstdint>

namespace {

// Columns are as wide as their captions; where this font draws a cell's text
// wider (an issue under "期 数", a bold count), the column grows to it. Only
// the longest text of a column is measured, so a big table costs one pass.
void widenToTexts(FlexGrid& grid, const ana::AnalysisTable& table)
{
    QFont bold = grid.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const std::vector<QString> captions = table.headerTexts();
    const CellMatrix& cells = table.cells();
    for (int c = 0; c < table.cols(); ++c) {
        // The first longest text. A number is longer than the longest so far
        // exactly when it exceeds `limit`, so most cells cost one comparison.
        std::uint32_t longest = CellMatrix::kEmpty;
        int longestLength = 0;
        std::int64_t limit = -1; // the largest number no longer than the longest text
        for (int r = 1; r < table.rows(); ++r) {
            const std::uint32_t code = cells.row(r)[c].text;
            if (CellMatrix::isNumber(code) ? CellMatrix::numberOf(code) <= limit
                                           : cells.textLength(code) <= longestLength)
                continue;
            longest = code;
            longestLength = cells.textLength(code);
            limit = 1;
            for (int i = 0; i < longestLength && limit <= INT_MAX; ++i)
                limit *= 10;
            --limit;
        }
        if (longestLength == 0)
            continue;
        const QString caption = c < int(captions.size()) ? captions[std::size_t(c)] : QString();
        const int captionWidth = grid.fontMetrics().size(0, caption).width() + 10;
        const int textWidth = metrics.horizontalAdvance(cells.textOf(longest)) + 14;
        if (textWidth > captionWidth)
            grid.setColWidth(c, textWidth);
    }
}

} // namespace

void fillAnalysisGrid(FlexGrid& grid, const ana::AnalysisTable& table)
{
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    // Starting from one empty row puts the current cell back on the first row.
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // Every cell and format of the last table goes; row 0 takes the captions.
    grid.setCells(table.cells());
    grid.setFormatString(table.format);
    grid.setCols(table.cols());
    widenToTexts(grid, table);
    grid.setRedraw(redraw);
}
