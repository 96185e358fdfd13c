/*
 * Helpers that give the maintenance dialogs one look: a read-only grid that selects one whole row,
 * toolbar actions found by key, the dialog's window flags with an empty text-only toolbar, the
 * toolbar-over-grid layout, and selecting a row by index. A dialog calls setUpRecordDialog and
 * makeRecordGrid, adds its buttons, then layOutRecordDialog.
 */
#include "store/gui/record_grid.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

QTableView* makeRecordGrid(QWidget* parent, const QString& name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    // Row headers stay a narrow fixed strip of 16 pixels.
    grid->verticalHeader()->setFixedWidth(16);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setTabKeyNavigation(false);
    return grid;
}

void addToolButton(QToolBar* bar, const QString& caption, const QString& key, const QString& tip)
{
    QAction* a = bar->addAction(caption);
    a->setObjectName(key);
    a->setToolTip(tip);
    // The button widget is named key plus "Button" so it can be found apart from its action; a bar
    // may return no widget, and then only the action is named.
    if (QWidget* w = bar->widgetForAction(a))
        w->setObjectName(key + QStringLiteral("Button"));
}

QToolBar* setUpRecordDialog(QDialog* dlg, const QString& name, const QString& title)
{
    dlg->setObjectName(name);
    dlg->setWindowTitle(title);
    dlg->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);

    auto* bar = new QToolBar(dlg);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

QVBoxLayout* layOutRecordDialog(QDialog* dlg, QToolBar* bar, QTableView* grid)
{
    auto* layout = new QVBoxLayout(dlg);
    // The toolbar sits flush with the top and sides; only the grid column below gets side margins
    // of 6.
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(bar);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(6, 0, 6, 0);
    body->addWidget(grid, 1);
    layout->addLayout(body, 1);
    return body;
}

void showGridRow(QTableView* grid, int row)
{
    if (row < 0) {
        grid->clearSelection();
        return;
    }
    grid->selectRow(row);
    // Needs a model on the grid; the row is scrolled to by its first column.
    grid->scrollTo(grid->model()->index(row, 0));
}
