#pragma once
// An analysis table as data: the grid's format string (row 0) and one cell per
// row and column with its text, back colour, text colour and bold flag, kept
// compact (cell_matrix.h). The builders fill it; the window hands its cells
// to the grid.
//
// The cell colours carry meaning: a count cell reads the back colour of the
// cell above to tell a hit from a count, so the values below are behaviour.

#include "app/core/cell_matrix.h"

#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

namespace ana {

// Back colour of every hit of a one-kind block, and of the first kind in a three-kind block.
inline constexpr QRgb HitRed = qRgb(255, 0, 0);
// Back colour of the second kind in a three-kind block.
inline constexpr QRgb HitGreen = qRgb(0, 255, 0);
// Back colour of the third kind in a three-kind block.
inline constexpr QRgb HitBlue = qRgb(128, 128, 255);
// Text of hit cells.
inline constexpr QRgb White = qRgb(255, 255, 255);
// Text of count cells.
inline constexpr QRgb CountGrey = qRgb(128, 128, 128);
// Back colour of the count cells of the middle (十) group of the 30-column position blocks.
inline constexpr QRgb BandBlue = qRgb(192, 192, 255);
// Text of value cells a type sets to black explicitly.
inline constexpr QRgb Black = qRgb(0, 0, 0);
// Text of value cells a type marks red.
inline constexpr QRgb RedText = qRgb(255, 0, 0);

// "No colour": the grid's own colour.
inline constexpr std::optional<QRgb> NoColour = std::nullopt;

// One cell as the tests and the grid read it.
struct Cell
{
    QString text;
    std::optional<QRgb> back; // NoColour: the grid's own back colour
    std::optional<QRgb> fore; // NoColour: the grid's own text colour
    bool bold = false;

    friend bool operator==(const Cell&, const Cell&) = default;
};

class AnalysisTable
{
public:
    // Row 0 is the header row: its texts come from the format string
    // ("<" left, "^" centre, sections joined by "|").
    QString format;

    AnalysisTable() = default;
    AnalysisTable(int rows, int cols) { resize(rows, cols); }

    int rows() const { return m_cells.rows(); }
    int cols() const { return m_cells.cols(); }
    // Rows 1 .. rows() - 1.
    int dataRows() const { return rows() > 0 ? rows() - 1 : 0; }
    // Keeps the cells that stay inside the new size; new cells are empty.
    void resize(int rows, int cols) { m_cells.resize(rows, cols); }
    void setRows(int rows) { resize(rows, cols()); }
    void setCols(int cols) { resize(rows(), cols); }

    bool contains(int row, int col) const { return m_cells.contains(row, col); }
    // Cells outside the table: writes are dropped, reads give an empty cell.
    Cell at(int row, int col) const;

    QString text(int row, int col) const { return m_cells.text(row, col); }
    void setText(int row, int col, const QString& text) { m_cells.setText(row, col, text); }
    void setNumber(int row, int col, int value) { m_cells.setNumber(row, col, value); }
    void setFore(int row, int col, std::optional<QRgb> colour) { m_cells.setFore(row, col, colour); }
    void setBack(int row, int col, std::optional<QRgb> colour) { m_cells.setBack(row, col, colour); }
    void setBold(int row, int col, bool bold) { m_cells.setBold(row, col, bold); }

    // The compact cells, as the grid takes them over.
    const CellMatrix& cells() const { return m_cells; }
    CellMatrix& cells() { return m_cells; }

    // The captions of the format string without their alignment characters.
    std::vector<QString> headerTexts() const;

private:
    CellMatrix m_cells;
};

// Decimal text of a number; small numbers come from one shared table, so a
// table of thousands of counts does not make thousands of strings.
inline QString numberText(int value)
{
    return CellMatrix::numberText(value);
}

// A trend block: `count` adjacent columns from `first`, one per value.
struct TrendBlock
{
    int first = 2;
    int count = 0;
    // The block's first row (row 1 unless the value needs earlier draws).
    int firstRow = 1;
    // A three-kind block ends a count at a hit red, hit green or hit blue cell;
    // a one-kind block at hit red only.
    bool threeKind = false;
    // Columns whose count cells also get the band blue back colour (-1: none).
    int bandFirst = -1;
    int bandCount = 0;
};

// First pass of a trend block in row r: every column gets a count cell, 1 in
// the block's first row or below a hit, else the number above plus one (empty
// when the cell above holds no number), in count grey.
void writeCountCells(AnalysisTable& t, int r, const TrendBlock& block);
// Second pass: the cell becomes a hit: the value as text, bold, white on `colour`.
void writeHitCell(AnalysisTable& t, int r, int col, int value, QRgb colour);

// The occurrence count of the key column's text, written into the target
// column of every data row: n, "(", n / data rows as "0.00%", ")". Rows stay
// in issue order.
void CountColumnValues(AnalysisTable& t, int keyCol, int targetCol);

} // namespace ana
