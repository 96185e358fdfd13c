#pragma once
// The grid export file of the result windows (analysis tables, omission
// lists): every row from the header down, each cell without surrounding
// blanks followed by a Tab, CR LF after every line.

#include <QByteArray>

class FlexGrid;
class QWidget;

// The file's bytes for the grid as it stands.
QByteArray GridExportBytes(const FlexGrid& grid);

// Asks for a ".txt" file in the program's data folder and writes the grid
// there in one piece; "导出完成！" only once the file is written, a message
// naming the file when it cannot be. The grid ends with its last cell current.
void ExportGrid(QWidget* parent, FlexGrid* grid);
