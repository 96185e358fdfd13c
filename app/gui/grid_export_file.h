#pragma once
// The grid export file of the analysis tables and the omission lists: one
// line per grid row from the header row down, every cell's text trimmed of
// blanks and followed by a tab (the last one too), CR LF after every line.

#include <QByteArray>

class FlexGrid;
class QWidget;

QByteArray GridExportText(const FlexGrid& grid);

// Asks for a ".txt" file under data/ ("选择导出的文件") and writes the grid
// into it; "导出完成！" only once the file is written. False when cancelled
// or when the file could not be written (then the user was told).
bool ExportGridFile(QWidget* parent, const FlexGrid& grid);
