#pragma once
// Filling a FlexGrid from plain rows and reading a column back, for the tests
// of the grid and of the windows that hold one.

#include <QList>
#include <QStringList>

class FlexGrid;

namespace testgrid {

// A grid with one header row, no fixed column, and the given rows below it.
void fill(FlexGrid& g, const QStringList& header, const QList<QStringList>& rows);

// The texts of a column below the header row.
QStringList column(const FlexGrid& g, int col);
QStringList column(const FlexGrid* g, int col);

// Every row of the grid, fixed rows too, as its cells joined by tabs.
QStringList lines(const FlexGrid& g);

// A bet list: the header row kept, one row per bet with its serial in column 0
// and the bet in column 1.
void setBetRows(FlexGrid& g, const QStringList& serials, const QStringList& bets);
// The same with the serials 1, 2, 3, ...
void setBetRows(FlexGrid& g, const QStringList& bets);

} // namespace testgrid
