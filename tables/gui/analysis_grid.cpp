#include "tables/gui/analysis_grid.h"

#include "app/gui/flex_grid.h"

#include <QFontMetrics>

namespace {

// The captions size the columns, which fitted their texts in the system's own
// font; in another font a column is widened to its widest text, so that
// nothing is cut off.
void widenToTexts(FlexGrid& grid, const ana::AnalysisTable& table)
{
    QFont boldFont = grid.font();
    boldFont.setBold(true);
    const QFontMetrics plain(grid.font()), bold(boldFont);
    const std::vector<QString> captions = table.headerTexts();
    for (int c = 0; c < table.cols(); ++c) {
        // The text with the most character cells (a Chinese character takes two).
        const QString* widest = nullptr;
        int most = 0;
        bool anyBold = false;
        for (int r = 1; r < table.rows(); ++r) {
            const ana::Cell& cell = table.at(r, c);
            anyBold = anyBold || cell.bold;
            int cells = 0;
            for (QChar ch : cell.text)
                cells += ch.unicode() < 0x2E80 ? 1 : 2;
            if (cells > most) {
                most = cells;
                widest = &cell.text;
            }
        }
        if (!widest)
            continue;
        const QString caption = c < int(captions.size()) ? captions[size_t(c)] : QString();
        const int captionWidth = plain.size(0, caption).width() + 10;
        const int textWidth = (anyBold ? bold : plain).horizontalAdvance(*widest) + 10;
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
