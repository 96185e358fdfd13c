#include "tables/gui/analysis_grid.h"

#include "app/gui/flex_grid.h"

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
    grid.setRedraw(redraw);
}
