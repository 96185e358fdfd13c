/*
 * Provides one shared context menu for the result grids. ShowGridPopup stores the grid in
 * gPopupGrid, enables items and runs the menu; each item's lambda calls a Grid*Command that reads
 * gPopupGrid again. The bet-list items reach the window through the BetListHost registered by
 * setBetListHost and do nothing while none is set. The menu is the last one constructed, which is
 * normally the main window's. Without one, an ownerless menu is made on first use and deleted by a
 * post routine.
 */
#include "app/gui/grid_popup.h"

#include "app/core/globals.h"
#include "app/core/grid_keys.h"
#include "app/core/runtime.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_grid_edit.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_work.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>

namespace {
// Null until setBetListHost is called; every use checks it first.
BetListHost* g_host = nullptr;
// Turns null when that menu is deleted, so instance() then falls back to its own menu.
QPointer<GridPopupMenu> g_menu;
// The menu made when there is no main window (tests, tools); deleted as the
// application ends, before its widgets go.
QPointer<GridPopupMenu> g_ownMenu;

// Registered with qAddPostRoutine, so it runs while QCoreApplication is being destroyed.
void deleteOwnMenu()
{
    delete g_ownMenu.data();
}

bool isBetGrid(const FlexGrid* grid)
{
    return grid && g_host && g_host->betGrid() == grid;
}

bool isPicked(const FlexGrid* grid, int row)
{
    // Only column 0's colour counts; qRgb rebuilds it opaque, so any alpha stored with it is
    // ignored, and a cell with no colour set is not picked.
    const std::optional<QRgb> c = grid->cellBackColor(row, 0);
    return c && qRgb(qRed(*c), qGreen(*c), qBlue(*c)) == rt::colour::Yellow;
}

void appendLine(QString& out, const FlexGrid* grid, int row, int firstCol, int lastCol)
{
    for (int c = firstCol; c <= lastCol; ++c) {
        if (c > firstCol)
            out += QLatin1Char('\t');
        out += grid->textMatrix(row, c);
    }
    out += QLatin1String("\r\n");
}

// Keeps a dialog placed from the system's twip arithmetic on the screen.
QPoint onScreen(QPoint at, const QSize& size)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // No screen at all (a headless run): the point is kept as given.
    if (!screen)
        return at;
    const QRect area = screen->availableGeometry();
    // The max keeps the upper bound at or above the lower one, which std::clamp requires; a dialog
    // wider than the screen is pinned to its left edge.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    return at;
}
} // namespace

void setBetListHost(BetListHost* host)
{
    g_host = host;
}

BetListHost* betListHost()
{
    return g_host;
}

GridPopupMenu::GridPopupMenu(QWidget* owner) : QMenu(QStringLiteral("弹出式菜单"), owner)
{
    setObjectName(QStringLiteral("mnuPopup"));
    menuAction()->setObjectName(QStringLiteral("mnuPopup"));
    // Hidden, so a menu bar this menu is added to shows no entry for it.
    menuAction()->setVisible(false);
    // The object name set here is what item() looks each action up by.
    auto add = [this](const char* name, const char* caption, auto command) {
        QAction* a = addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, command);
    };
    add("m_copy", "复制选定块(&C)", [] { GridCopyCommand(); });
    add("m_savetxt", "导出选定块(&O)", [] { GridExportCommand(); });
    addSeparator()->setObjectName(QStringLiteral("sp3"));
    add("m_deltag", "清除过滤标记(&G)", [] {
        if (g_host)
            g_host->DelTag();
    });
    add("m_deleterow", "删除选定行(&F)", [] { GridDeleteRowsCommand(); });
    add("m_edit", "编辑数据(&E)", [] { GridEditCommand(); });
    add("m_undeltag", "反向删除(&U)", [] {
        if (g_host)
            g_host->UnDelFilterTag();
    });
    addSeparator()->setObjectName(QStringLiteral("m_sp4"));
    add("m_sortasc", "升序排列(&A)", [] { GridSortCommand(true); });
    add("m_sortdesc", "降序排列(&D)", [] { GridSortCommand(false); });
    // The last constructed menu becomes the instance.
    g_menu = this;
}

GridPopupMenu::~GridPopupMenu() = default;

GridPopupMenu* GridPopupMenu::instance()
{
    // The main window's menu is gone but an own menu was made earlier: reuse it instead of making
    // a second one.
    if (!g_menu && g_ownMenu) {
        g_menu = g_ownMenu;
    } else if (!g_menu) {
        // The static initialiser makes the post routine register once only, however many times the
        // own menu is made.
        static const bool deletedAtExit = (qAddPostRoutine(deleteOwnMenu), true);
        Q_UNUSED(deletedAtExit);
        g_ownMenu = new GridPopupMenu(nullptr);
    }
    return g_menu;
}

QAction* GridPopupMenu::item(const QString& name) const
{
    // Null when no direct child action carries that name.
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void ShowGridPopup(FlexGrid* grid, const QPoint& globalPos, bool betGrid)
{
    // While the grid's window works, the grid may be half made.
    if (!grid || WindowWork::atWork(grid))
        return;
    // A bet grid holding only its header row, or with row 1, column 0 empty, has no bets to act
    // on.
    if (betGrid && (grid->rows() <= 1 || grid->textMatrix(1, 0).isEmpty()))
        return;
    // Set before exec because the commands, run from inside the menu's loop, read it.
    gPopupGrid = grid;
    GridPopupMenu* menu = GridPopupMenu::instance();
    menu->item(QStringLiteral("m_sortasc"))->setEnabled(true);
    menu->item(QStringLiteral("m_sortdesc"))->setEnabled(true);
    for (const char* name : {"m_deleterow", "m_edit", "m_deltag", "m_undeltag"})
        menu->item(QString::fromLatin1(name))->setEnabled(betGrid);
    // Blocks in the menu's nested loop; a triggered command runs before this returns.
    menu->exec(globalPos);
}

QString BlockText(FlexGrid* grid)
{
    if (!grid)
        return QString();
    // Redraw stays off while the omission branch moves the current cell row by row.
    grid->setRedraw(false);
    QString out;
    if (gridkeys::isOmissionSelectionHeader(grid->textMatrix(0, 0), grid->textMatrix(0, 1))) {
        const int lastCol = grid->cols() - 1;
        appendLine(out, grid, 0, 0, lastCol);
        for (int r = 1; r < grid->rows(); ++r) {
            // The system reads each row's colour through the current cell.
            grid->setRow(r);
            grid->setCol(0);
            if (isPicked(grid, r))
                appendLine(out, grid, r, 0, lastCol);
        }
    } else {
        // The anchor and the selection end can lie in either order: row 5 with rowSel 2 gives rows
        // 2..5.
        const int r1 = std::min(grid->row(), grid->rowSel()), r2 = std::max(grid->row(), grid->rowSel());
        const int c1 = std::min(grid->col(), grid->colSel()), c2 = std::max(grid->col(), grid->colSel());
        // The header row is written first, limited to the selected columns.
        appendLine(out, grid, 0, c1, c2);
        for (int r = r1; r <= r2; ++r)
            appendLine(out, grid, r, c1, c2);
    }
    grid->setRedraw(true);
    return out;
}

void GridCopyCommand()
{
    FlexGrid* grid = gPopupGrid;
    if (!grid)
        return;
    const QString text = BlockText(grid);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared first so no other format of the previous contents remains beside the text.
    clipboard->clear();
    clipboard->setText(text);
}

void GridExportCommand()
{
    // Held as a QPointer because the file dialog's loop can delete the grid.
    QPointer<FlexGrid> grid = gPopupGrid.data();
    if (!grid)
        return;
    const QString text = BlockText(grid);
    // Taken before the dialog, while the grid surely exists.
    QWidget* parent = grid->window();
    const QString name =
        FileDialog::getSaveFileName(parent, QStringLiteral("选择导出的文件"), QString(), QStringLiteral("Text(*.txt)"));
    if (name.isEmpty())
        return;
    // With the grid gone its window may be gone too, so the messages get no parent.
    if (!grid)
        parent = nullptr;
    // An extra CR LF after the block's last line, so the file ends with an empty line.
    const QByteArray bytes = QString(text + QLatin1String("\r\n")).toUtf8();
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        MessageBox::show(parent, QStringLiteral("系统提示"),
                         QStringLiteral("文件 %1 无法写入，导出未完成！").arg(QDir::toNativeSeparators(name)),
                         MessageBox::Icon::Critical);
        return;
    }
    MessageBox::show(parent, QStringLiteral("系统提示"), QStringLiteral("导出完成！"), MessageBox::Icon::Information);
}

void GridDeleteRowsCommand()
{
    FlexGrid* grid = gPopupGrid;
    if (!grid)
        return;
    hourglass::Scope hourglass;
    // Each removal shifts the rows below up, so index first is removed last - first + 1 times:
    // rows 2..4 remove row 2 three times.
    const int first = std::min(grid->row(), grid->rowSel()), last = std::max(grid->row(), grid->rowSel());
    for (int i = first; i <= last; ++i)
        grid->removeItem(first);
    // Keeps the current row where the block was, when a row is left there.
    if (first < grid->rows())
        grid->setRow(first);
    // Counted before ReadGridData leaves its empty row: deleting every bet
    // shows 0 bets, not 1.
    const int bets = std::max(grid->rows() - 1, 0);
    if (isBetGrid(grid)) {
        g_host->ReadGridData();
        g_host->setResultCount(QString::number(bets));
    }
}

void GridEditCommand()
{
    QPointer<FlexGrid> grid = gPopupGrid.data();
    // Nothing on the header row or on an empty current cell.
    if (!grid || grid->row() == 0 || grid->text().isEmpty())
        return;
    // Read before the dialog opens, while the pointer is still over the clicked cell.
    const int cursorY = QCursor::pos().y();
    // The bet grid is measured from the host's frame; other grids from their own top-left corner.
    const QPoint origin = g_host && isBetGrid(grid) ? g_host->editDialogOrigin() : grid->mapToGlobal(QPoint(0, 0));
    ModalDialog<frmGridEdit> dialog(grid->window());
    // 500 twips right of the frame; 10 twips per pixel of the pointer's height.
    const QPoint at(origin.x() + 500 / 15, origin.y() + qRound(cursorY * 10 / 15.0));
    dialog->move(onScreen(at, dialog->size()));
    dialog.exec();
    // The dialog's loop can delete the grid.
    if (!grid)
        return;
    const int r = grid->row();
    // Grid row r is gResultNo[r - 1], since row 0 is the header; the edited column 1 text is
    // copied back only while the index is in range.
    if (r >= 1 && r - 1 < gResultNo.size())
        gResultNo[r - 1] = grid->textMatrix(r, 1);
}

void GridSortCommand(bool ascending)
{
    FlexGrid* grid = gPopupGrid;
    if (!grid)
        return;
    using Order = FlexGrid::SortOrder;
    grid->setRedraw(false);
    // The current cell's text decides between numeric and text order.
    const bool numeric = gridkeys::sortsAsNumber(grid->text());
    grid->sort(numeric ? (ascending ? Order::NumericAscending : Order::NumericDescending)
                       : (ascending ? Order::TextAscending : Order::TextDescending));
    // The host rereads the grid so gResultNo follows the new order.
    if (isBetGrid(grid))
        g_host->ReadGridData();
    grid->setRedraw(true);
}
