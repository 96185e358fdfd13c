#include "tables/gui/analysis_grid.h"

#include "app/gui/flex_grid.h"

#include <QFontMetrics>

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
    for (int c = 0; c < table.cols(); ++c) {
        const QString* longest = nullptr;
        for (int r = 1; r < table.rows(); ++r) {
            const QString& t = table.text(r, c);
            if (!longest || t.size() > longest->size())
                longest = &t;
        }
        if (!longest || longest->isEmpty())
            continue;
        const QString caption = c < int(captions.size()) ? captions[std::size_t(c)] : QString();
        const int captionWidth = grid.fontMetrics().size(0, caption).width() + 10;
        const int textWidth = metrics.horizontalAdvance(*longest) + 14;
        if (textWidth > captionWidth)
            grid.setColWidth(c, textWidth);
    }
}

} // namespace

void fillAnalysisGrid(FlexGrid& grid, const ana::AnalysisTable& table)
{
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    // Starting from one empty row drops every cell format of the last table.
    grid.setRows(1);
    grid.clear();
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setFormatString(table.format);
    grid.setCols(table.cols());
    grid.setRows(table.rows());
    for (int r = 1; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c) {
            const ana::Cell& cell = table.at(r, c);
            if (!cell.text.isEmpty())
                grid.setTextMatrix(r, c, cell.text);
            if (cell.back)
                grid.setCellBackColor(r, c, cell.back);
            if (cell.fore)
                grid.setCellForeColor(r, c, cell.fore);
            if (cell.bold)
                grid.setCellBold(r, c, true);
        }
    }
    widenToTexts(grid, table);
    grid.setRedraw(redraw);
}
