#pragma once
// The system's text grid. Rows and columns are counted as the system counts
// them: row 0 is the header row, and the fixed rows and columns stay visible
// while the rest scrolls. Each cell has a text, a back colour, a fore colour
// and a bold flag. The current cell (row/col) and the other corner of the
// selection (rowSel/colSel) follow the mouse and the keyboard; a right press
// moves neither and is reported through rightPressed(). A CR inside a header
// text is shown as a line break and kept in the text.

#include "app/core/cell_matrix.h"

#include <QPointer>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <optional>
#include <vector>

class FlexGridModel;

class FlexGrid : public QTableView
{
    Q_OBJECT
public:
    enum class SortOrder
    {
        NumericAscending,
        NumericDescending,
        TextAscending,
        TextDescending
    };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int rows() const;
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // "<序号  |<号码  ": one entry per column, "<" left, "^" centre, ">" right;
    // the texts go into row 0. Sets the column count.
    void setFormatString(const QString& format);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // All texts of a row.
    QStringList rowTexts(int row) const;
    // Every cell (texts, colours, bold) and the grid's size at once, as a
    // table built elsewhere is shown; alignments and widths stay.
    void setCells(const CellMatrix& cells);

    // Back colour of a cell; nothing when it has the grid's own colour.
    std::optional<QRgb> cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, std::optional<QRgb> colour);
    void setCellForeColor(int row, int col, std::optional<QRgb> colour);
    std::optional<QRgb> cellForeColor(int row, int col) const;
    void setCellBold(int row, int col, bool bold);
    bool cellBold(int row, int col) const;
    // Colour of every cell of a row.
    void setRowBackColor(int row, std::optional<QRgb> colour);

    void setColWidth(int col, int pixels);
    int colWidth(int col) const;
    // Height of a row; the fixed rows share one header band.
    void setRowHeight(int row, int pixels);
    // Back colour of the selected cells (the system highlight when unset).
    void setSelectionBackColor(QRgb colour);

    // Current cell and selection corner.
    int row() const { return m_row; }
    int col() const { return m_col; }
    int rowSel() const { return m_rowSel; }
    int colSel() const { return m_colSel; }
    // Moving the current cell collapses the selection onto it.
    void setRow(int row);
    void setCol(int col);
    void setColSel(int col);
    void select(int row, int col, int rowSel, int colSel);
    // Text of the current cell.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString& t) { setTextMatrix(m_row, m_col, t); }

    // With redraw off, changes are not painted until redraw is switched on again.
    void setRedraw(bool on);
    bool redraw() const { return m_redraw; }

    int topRow() const;
    // Set while redraw is off or before the grid is shown, the row comes to
    // the top once the grid draws again and is laid out.
    void setTopRow(int row);

    // Empties every cell (texts and colours); the size stays.
    void clear();
    void removeRow(int row);
    // The system's row removal: a fixed row is never removed (false).
    bool removeItem(int row);

    // Reorders whole rows firstRow..lastRow (with their colours) on the key
    // columns firstCol..lastCol, left to right. Numeric sorts compare the
    // leading number of each text ("3.57%" as 3.57, "16/7" as 16).
    void sortRows(int firstRow, int lastRow, int firstCol, int lastCol, SortOrder order);
    // The grid's own sort: rows row..rowSel (all data rows when they are
    // equal) on the columns col..colSel.
    void sort(SortOrder order);

    // Leading number of a text as the numeric sort reads it; a text without
    // one sorts below every number (-infinity).
    static double numericKey(const QString& text);

signals:
    // Any mouse button pressed over the grid or its header. A left press has
    // already moved the current cell (with Shift: extended the selection to
    // the pressed cell); other buttons move nothing.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& globalPos);
    // Right mouse button pressed over the grid (global position).
    void rightPressed(const QPoint& globalPos);
    void cellDoubleClicked(int row, int col);
    void currentCellChanged(int row, int col);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void updateGeometries() override;
    bool event(QEvent* e) override;

private:
    friend class FlexGridModel;
    std::pair<int, int> cellAt(const QPoint& viewportPos) const;
    void syncView();
    void syncSelection();
    // The user moved to (row, col): with extend the selection's far corner
    // goes there, else the current cell and the selection both do.
    void userMovedTo(int row, int col, bool extend);
    void changed(int row, int col);
    void structureChanged();
    void applyWidths();
    void applyTopRow();
    void paintCorner();

    FlexGridModel* m_model;
    CellMatrix m_cells;
    std::vector<Qt::Alignment> m_align;
    std::vector<int> m_widths;
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1, m_col = 1, m_rowSel = 1, m_colSel = 1;
    bool m_redraw = true;
    int m_pendingTopRow = -1;
    bool m_shown = false;
    bool m_dirty = false;
    bool m_syncing = false;
    QWidget* m_corner = nullptr; // the cell where the fixed row and column meet
};

// The grid the pop-up menu, the cell-edit dialog and print preview act on.
extern QPointer<FlexGrid> gPopupGrid;
