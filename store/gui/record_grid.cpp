#include "store/gui/record_grid.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>

QTableView* makeRecordGrid(QWidget* parent, const QString& name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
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
    if (QWidget* w = bar->widgetForAction(a))
        w->setObjectName(key + QStringLiteral("Button"));
}
