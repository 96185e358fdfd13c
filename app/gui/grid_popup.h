#pragma once
// The grid pop-up menu shared by every result grid: copy and export of the
// selected block, the sorts, and on the bet grid the bet-list items.

#include <QPoint>
#include <QString>

class FlexGrid;

// What the window holding the bet grid offers the pop-up's bet-list items.
class BetListHost
{
public:
    virtual ~BetListHost() = default;
    virtual FlexGrid* betGrid() const = 0;
    virtual void DelTag() = 0;
    virtual void UnDelFilterTag() = 0;
    // Rebuilds gResultNo from the grid (leaves one empty data row when none is left).
    virtual void ReadGridData() = 0;
    // The result count "结果注数：" (lblInfo(3)).
    virtual void setResultCount(const QString& text) = 0;
    // Where the cell-edit dialog's left edge and top are measured from
    // (the bet-result frame's top-left, global coordinates).
    virtual QPoint editDialogOrigin() const = 0;
};

void setBetListHost(BetListHost* host);
BetListHost* betListHost();

// Stores `grid` in gPopupGrid, enables the four bet-list items only for the
// bet grid, and shows the menu at `globalPos`.
void ShowGridPopup(FlexGrid* grid, const QPoint& globalPos, bool betGrid);

// The block text of copy and export: the selected block with its header
// cells, or on an omission-selection grid the header and the yellow rows.
QString BlockText(FlexGrid* grid);

// The pop-up's edit command on the bet grid (also the bet grid's double click).
void GridEditCommand();
