#include "omission_lists/gui/omission_grid.h"

#include "app/core/runtime.h"
#include "app/gui/flex_grid.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

const QString kHeader =
    QStringLiteral("<类  别    |<出现次数|<出现概率|<平均遗漏|<最大遗漏|<上期遗漏|<本期遗漏|<欲出几率|"
                   "^最大遗漏时间    |<当前连续两期遗漏和/\r最大连续两期遗漏和");

// Twips at 96 dpi.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

} // namespace

void SetUpOmissionGrid(FlexGrid& grid)
{
    grid.setCols(10);
    grid.setFormatString(kHeader);
    if (grid.rows() < 1)
        grid.setRows(1);
    // The header row holds two lines and the span column a span of two
    // issues in full; both are at least as large as designed.
    const QFontMetrics fm(grid.font());
    grid.setRowHeight(0, std::max(px(450), 2 * fm.lineSpacing() + 8));
    for (int c = 0; c < 9; ++c)
        grid.setColWidth(c, fm.horizontalAdvance(grid.textMatrix(0, c)) + 12);
    grid.setColWidth(8, std::max(grid.colWidth(8), fm.horizontalAdvance(QStringLiteral("0000000-0000000")) + 12));
    grid.setColWidth(9, std::max(px(1800), fm.horizontalAdvance(QStringLiteral("当前连续两期遗漏和/")) + 12));
}

void FillOmissionGrid(FlexGrid& grid, const omission::YiLouRows& rows)
{
    grid.setRows(int(rows.size()) + 1);
    // Labels such as 组6(杂六) or 2复1隔0中 are wider than the header: the
    // label column widens to show them whole.
    const QFontMetrics fm(grid.font());
    int labelWidth = grid.colWidth(0);
    for (const omission::YiLouRow& row : rows)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(row.cells[0]) + 12);
    grid.setColWidth(0, labelWidth);
    for (int r = 0; r < int(rows.size()); ++r) {
        const omission::YiLouRow& row = rows[std::size_t(r)];
        for (int c = 0; c < 10; ++c)
            grid.setTextMatrix(r + 1, c, row.cells[std::size_t(c)]);
        const QRgb colour = row.red ? rt::colour::Red : rt::colour::Black;
        grid.setCellForeColor(r + 1, 0, colour);
        grid.setCellForeColor(r + 1, 7, colour);
    }
}
