#pragma once
// The draw-history text file: one draw per line, fields at fixed columns.
// With N digits per number: issue 1-7 ("000000#"), number 9..N+8, machine
// N+10, ball set N+12, trial number N+14..2N+13, single blanks between them;
// a missing field is one blank in its place. Every line ends with CR LF.

#include "store/core/draw.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class DrawDatabase;

namespace drawtext {

// The texts of one preview row, cut from a line: issue, number, machine,
// ball set, trial number. Untrimmed; a cut past the line's end is shorter or empty.
using Cells = std::array<QString, 5>;

// One line without its line end.
QString formatLine(const Draw& draw);
// The file's bytes (UTF-8): every line followed by CR LF, the last included.
QByteArray formatFile(const Draws& draws);

// A draw line: the first three characters of the blank-trimmed line are
// numeric text, and the untrimmed line is longer than N + 6 characters.
bool isDrawLine(const QString& line, int noNum);
// Cuts the fields at their columns from the untrimmed line.
Cells cutLine(const QString& line, int noNum);
// The cells of every draw line of a file (UTF-8 or GBK, any line end), in file order.
std::vector<Cells> readPreview(const QByteArray& bytes, int noNum);

// The draw a preview row stores: its issue cell is 1-7 ASCII digits, its
// number exactly N ASCII digits, its trial number blank or N ASCII digits.
// Blank optional cells stay missing; others are kept as cut. Nothing for any
// other row, which the save passes over.
std::optional<Draw> drawFromCells(const Cells& cells, int noNum);

struct SaveResult
{
    // Rows stored, or nothing when the database failed (the table is then unchanged).
    std::optional<int> saved;
    std::vector<bool> stored; // one flag per row
};
// Stores the rows that make a draw, in one transaction, passing over the rest
// and the issues the table already holds.
SaveResult saveRows(DrawDatabase& db, const QString& play, const std::vector<Cells>& rows, int noNum);

} // namespace drawtext
