#include "app/gui/grid_popup.h"

#include "app/gui/flex_grid.h"

#include <QMenu>

namespace {
BetListHost* g_host = nullptr;
}

void setBetListHost(BetListHost* host)
{
    g_host = host;
}

BetListHost* betListHost()
{
    return g_host;
}

void ShowGridPopup(FlexGrid* grid, const QPoint& globalPos, bool betGrid)
{
    gPopupGrid = grid;
    Q_UNUSED(globalPos);
    Q_UNUSED(betGrid);
}

QString BlockText(FlexGrid* grid)
{
    Q_UNUSED(grid);
    return QString();
}

void GridEditCommand() {}
