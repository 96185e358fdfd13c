#pragma once
// The grid pop-up menu shared by every result grid: copy and export of the
// selected block, the sorts, and on the bet grid the bet-list items.

#include <QMenu>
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

// The main window's hidden menu "弹出式菜单" (mnuPopup). Its items carry the
// names m_copy, m_savetxt, m_deltag, m_deleterow, m_edit, m_undeltag,
// m_sortasc and m_sortdesc and act on gPopupGrid.
class GridPopupMenu : public QMenu
{
    Q_OBJECT
public:
    // The main window makes the one menu; without one it is made on first use.
    explicit GridPopupMenu(QWidget* owner);
    ~GridPopupMenu() override;
    static GridPopupMenu* instance();

    QAction* item(const QString& name) const;
};

// Stores `grid` in gPopupGrid, enables the sorts, enables the four bet-list
// items only for the bet grid, and shows the menu at `globalPos`; the chosen
// command has run when it returns. The bet grid shows it only when it holds
// bets (row 1, column 0 not empty and more than one row). Refused while work
// of the grid's window runs.
void ShowGridPopup(FlexGrid* grid, const QPoint& globalPos, bool betGrid);

// The block text of copy and export: the selected block with its header
// cells, or on an omission-selection grid the header and the yellow rows
// (which leaves the current cell in column 0 of the last row).
QString BlockText(FlexGrid* grid);

// The commands of the menu, acting on gPopupGrid (nothing when it is gone).
void GridCopyCommand();
void GridExportCommand();
void GridDeleteRowsCommand();
void GridSortCommand(bool ascending);
// The pop-up's edit command on the bet grid (also the bet grid's double click).
void GridEditCommand();
