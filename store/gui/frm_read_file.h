#pragma once

#include "store/core/draw_text_file.h"

#include <QDialog>

#include <vector>

class FlexGrid;
class QAction;
class QLabel;
class QToolBar;

// "数据文件读入": previews a draw-history text file and adds its draws to the
// active play's table.
class frmReadFile : public QDialog
{
    Q_OBJECT
public:
    // Background of a preview row that was stored.
    static constexpr QRgb kStoredColour = qRgb(250, 171, 134);

    explicit frmReadFile(QWidget* parent = nullptr);

    // Runs a toolbar button by its key ("open", "save", "close").
    void buttonClick(const QString& key);
    // Asks for a file and fills the preview.
    void ReadDataFile();
    // Adds the preview rows to the draw table.
    void SaveDraws();

    // Preview rows filled by the last read.
    int rowCount() const { return int(m_rows.size()); }

private:
    QToolBar* Toolbar1;
    FlexGrid* msfg1;
    QLabel* Label1;

    QAction* addButton(const QString& caption, const QString& key, const QString& tooltip, int icon);

    QAction* m_save = nullptr;
    std::vector<drawtext::Cells> m_rows;
};
