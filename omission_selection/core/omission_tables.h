#pragma once
// The six omission tables of the straight- and box-omission windows: for each
// row (a digit by position, a digit anywhere, a position pair, a box pair, a
// number, a box triple) its hits over the period, its gap list and the seven
// statistics columns 出现次数 … 欲出几率 (omission_statistics.h) as the grids
// show them.

#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace omissionpick {

enum class TableKind
{
    StraightOne,   // 30 rows: 百/十/个 × 0-9
    BoxOne,        // 10 rows: 0-9 anywhere in the number
    StraightTwo,   // 300 rows: 百十/百个/十个 × 00-99
    BoxTwo,        // 55 rows: unordered pairs, doubles included
    StraightThree, // 1000 rows: 000-999
    BoxThree,      // 220 rows: digits in non-decreasing order
};
inline constexpr TableKind kAllTables[] = {TableKind::StraightOne, TableKind::StraightTwo, TableKind::StraightThree,
                                           TableKind::BoxOne,      TableKind::BoxTwo,      TableKind::BoxThree};

struct TableRow
{
    QStringList cells;           // every column of the grid row
    std::optional<QRgb> band;    // back colour of the whole row (straight one- and two-digit)
    std::optional<bool> overdue; // colour of column 0 and 欲出几率
    std::vector<int> gaps;       // leading gap, gaps between hits, current omission
};

struct Table
{
    TableKind kind;
    std::vector<TableRow> rows; // grid rows 1..n
};

// The period's drawn numbers, oldest first. A number that is not made of
// digits where a table reads it counts for no row of that table.
Table buildTable(TableKind kind, const QStringList& numbers);
// Several tables over the same draws, which are read once for all of them.
std::vector<Table> buildTables(std::span<const TableKind> kinds, const QStringList& numbers);

// Grid shape of a table: the format string (two-line headers), the number of
// label columns before the statistics, and the grid's columns and rows as the
// window's load sets them (header row included).
QString formatString(TableKind kind);
int labelColumns(TableKind kind);
int gridCols(TableKind kind);
int gridRowsAtLoad(TableKind kind);
int rowCount(TableKind kind);
bool isStraight(TableKind kind);

// The band colours of the straight tables, by position (百, 十, 个) or position pair (百十, 百个, 十个).
inline constexpr QRgb kBandColours[3] = {qRgb(200, 255, 255), qRgb(255, 255, 255), qRgb(210, 210, 255)};

// What a cell of a picked row gets back when the row is unpicked, chosen by
// the text in column 0; nothing means the cell is left as it is.
std::optional<QRgb> deselectionColour(TableKind kind, const QString& column0);

} // namespace omissionpick
