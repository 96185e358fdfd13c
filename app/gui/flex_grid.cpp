/*
 * Shows a CellMatrix in a QTableView. FlexGridModel exposes the non-fixed cells to the view, turns
 * fixed rows into the horizontal header and fixed columns into the vertical header, and cell 0,0
 * is painted into the corner button. FlexGrid keeps the cells, alignments, widths, current cell
 * and selection itself, in grid coordinates that include the fixed rows and columns, and
 * syncSelection mirrors them into the view. While redraw is off, changes only mark the grid dirty,
 * and the model learns the new shape when redraw returns; a requested top row waits until the view
 * can scroll.
 */
#include "app/gui/flex_grid.h"

#include "app/core/grid_keys.h"
#include "app/gui/nested_loop.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QBrush>
#include <QCollator>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

QPointer<FlexGrid> gPopupGrid;

class FlexGridModel : public QAbstractTableModel
{
public:
    // g is the owning grid; the model reads its cells and fixed counts on every call instead of
    // copying them.
    explicit FlexGridModel(FlexGrid* grid) : QAbstractTableModel(grid), g(grid) {}

    // The shape the view was last told about: while redraw is off the grid
    // changes freely and the view learns the new shape when it comes back on.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Model coordinates start after the fixed area, so the fixed counts are added back: with
        // one fixed row, model row 0 is grid row 1.
        return cellData(index.row() + g->m_fixedRows, index.column() + g->m_fixedCols, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // A column's header text is its fixed rows' texts, one per line; colours, font and
        // alignment come from row 0 only.
        if (orientation == Qt::Horizontal) {
            const int col = section + g->m_fixedCols;
            if (role == Qt::DisplayRole) {
                QStringList parts;
                for (int r = 0; r < g->m_fixedRows && r < g->m_cells.rows(); ++r)
                    parts << displayText(g->m_cells.text(r, col));
                return parts.join(QLatin1Char('\n'));
            }
            if (g->m_fixedRows > 0 && g->m_cells.rows() > 0)
                return cellData(0, col, role);
            return {};
        }
        const int row = section + g->m_fixedRows;
        if (row >= g->m_cells.rows())
            return {};
        // A row's header text is its fixed columns' texts joined with blanks.
        if (role == Qt::DisplayRole) {
            QStringList parts;
            for (int c = 0; c < g->m_fixedCols && c < g->m_cols; ++c)
                parts << displayText(g->m_cells.text(row, c));
            return parts.join(QLatin1Char(' '));
        }
        if (g->m_fixedCols > 0 && g->m_cols > 0)
            return cellData(row, 0, role == Qt::TextAlignmentRole ? -1 : role);
        return {};
    }

    void reset()
    {
        // The counts change between begin and end so the view sees the old shape until
        // endResetModel; fixed counts larger than the grid clamp the model to zero.
        beginResetModel();
        m_rows = std::max(0, g->m_cells.rows() - g->m_fixedRows);
        m_cols = std::max(0, g->m_cols - g->m_fixedCols);
        endResetModel();
    }
    void cellChanged(int row, int col)
    {
        // A fixed row is checked first, so a cell in both a fixed row and a fixed column refreshes
        // the horizontal header.
        if (row < g->m_fixedRows) {
            emit headerDataChanged(Qt::Horizontal, col - g->m_fixedCols, col - g->m_fixedCols);
        } else if (col < g->m_fixedCols) {
            emit headerDataChanged(Qt::Vertical, row - g->m_fixedRows, row - g->m_fixedRows);
        } else {
            const QModelIndex i = index(row - g->m_fixedRows, col - g->m_fixedCols);
            emit dataChanged(i, i);
        }
    }

private:
    // CR LF and a lone CR both become LF, so "a\r\nb\rc" shows as three lines.
    static QString displayText(const QString& t)
    {
        if (!t.contains(QLatin1Char('\r')))
            return t;
        QString s = t;
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return s;
    }

    QVariant cellData(int row, int col, int role) const
    {
        const CellMatrix& cells = g->m_cells;
        const CellMatrix::Packed* c = cells.cell(row, col);
        // A null cell gives an empty variant for every role.
        if (!c)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return displayText(cells.textOf(c->text));
        case Qt::BackgroundRole:
            // A colour code of 0 means no colour of its own, leaving the view's default.
            if (c->back)
                return QBrush(QColor::fromRgb(*cells.colourOf(c->back)));
            return {};
        case Qt::ForegroundRole:
            if (c->fore)
                return QBrush(QColor::fromRgb(*cells.colourOf(c->fore)));
            return {};
        case Qt::FontRole:
            if (c->bold) {
                QFont f = g->font();
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            // Alignment is set per column and is always centred vertically.
            return QVariant::fromValue(Qt::Alignment(g->m_align[col] | Qt::AlignVCenter));
        default:
            return {};
        }
    }

    FlexGrid* g;
    int m_rows = 0;
    int m_cols = 0;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), m_model(new FlexGridModel(this))
{
    setModel(m_model);
    // The view never selects or edits by itself; syncSelection draws the grid's own range through
    // the selection model.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    // Rows are one font line plus 6 pixels high and cannot be dragged; columns can.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The corner shows the text of row 0, column 0 when there is a fixed column.
    setCornerButtonEnabled(false);
    // The corner button is taken as a direct QAbstractButton child of the view; its paint events
    // go to paintCorner through the event filter.
    m_corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner)
        m_corner->installEventFilter(this);
    // A press on the header reaches the grid's holder as a press on the grid.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    // A width of -1 means none set, and applyWidths leaves such a section alone.
    m_align.assign(m_cols, Qt::AlignLeft);
    m_widths.assign(m_cols, -1);
    setRows(2);
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::rows() const
{
    return m_cells.rows();
}

void FlexGrid::setRows(int n)
{
    n = std::max(n, 0);
    // The column count is kept; structureChanged then clamps the cursor and either resets the
    // model or marks it dirty.
    m_cells.resize(n, m_cols);
    structureChanged();
}

int FlexGrid::cols() const
{
    return m_cols;
}

void FlexGrid::setCols(int n)
{
    n = std::max(n, 0);
    m_cols = n;
    m_cells.resize(m_cells.rows(), n);
    // New columns start left-aligned and without a set width.
    m_align.resize(n, Qt::AlignLeft);
    m_widths.resize(n, -1);
    structureChanged();
}

void FlexGrid::setFixedRows(int n)
{
    m_fixedRows = std::max(n, 0);
    structureChanged();
}

void FlexGrid::setFixedCols(int n)
{
    m_fixedCols = std::max(n, 0);
    structureChanged();
}

void FlexGrid::setFormatString(const QString& format)
{
    // Columns are split at '|', each with an optional prefix: '<' left, '^' centre, '>' right,
    // none left. "^No|>Sum" gives two columns, the first centred with the header text "No".
    const QStringList parts = format.split(QLatin1Char('|'));
    const bool wasRedraw = m_redraw;
    // Redraw is held off so setCols and the header texts lead to one reset, in the final
    // structureChanged, rather than one per step.
    m_redraw = false;
    setCols(int(parts.size()));
    // With no rows the header texts would have nowhere to go, so one row is made for them.
    if (m_cells.rows() == 0)
        m_cells.resize(1, m_cols);
    for (int c = 0; c < int(parts.size()); ++c) {
        QString p = parts[c];
        Qt::Alignment a = Qt::AlignLeft;
        if (p.startsWith(QLatin1Char('<'))) {
            p.remove(0, 1);
        } else if (p.startsWith(QLatin1Char('^'))) {
            a = Qt::AlignHCenter;
            p.remove(0, 1);
        } else if (p.startsWith(QLatin1Char('>'))) {
            a = Qt::AlignRight;
            p.remove(0, 1);
        }
        m_align[c] = a;
        m_cells.setText(0, c, p);
        // As wide as the header text, its blanks included.
        const QString shown = QString(p).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // CR becomes a line break so a multi-line header is measured by its widest line, plus 10
        // pixels.
        m_widths[c] = fontMetrics().size(0, shown).width() + 10;
    }
    m_redraw = wasRedraw;
    structureChanged();
}

QString FlexGrid::textMatrix(int row, int col) const
{
    return m_cells.text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    // Writes outside the matrix are ignored.
    if (m_cells.contains(row, col)) {
        m_cells.storeText(row, col, text);
        changed(row, col);
    }
}

QStringList FlexGrid::rowTexts(int row) const
{
    QStringList out;
    for (int c = 0; c < m_cols; ++c)
        out << textMatrix(row, c);
    return out;
}

void FlexGrid::setCells(const CellMatrix& cells)
{
    m_cells = cells;
    // setCols takes the new column count, sizing m_align and m_widths and refreshing the view; the
    // row count comes with the copied matrix.
    setCols(cells.cols());
}

std::optional<QRgb> FlexGrid::cellBackColor(int row, int col) const
{
    return m_cells.back(row, col);
}

void FlexGrid::setCellBackColor(int row, int col, std::optional<QRgb> colour)
{
    if (m_cells.contains(row, col)) {
        m_cells.setBack(row, col, colour);
        changed(row, col);
    }
}

void FlexGrid::setCellForeColor(int row, int col, std::optional<QRgb> colour)
{
    if (m_cells.contains(row, col)) {
        m_cells.setFore(row, col, colour);
        changed(row, col);
    }
}

std::optional<QRgb> FlexGrid::cellForeColor(int row, int col) const
{
    return m_cells.fore(row, col);
}

void FlexGrid::setCellBold(int row, int col, bool bold)
{
    if (m_cells.contains(row, col)) {
        m_cells.setBold(row, col, bold);
        changed(row, col);
    }
}

bool FlexGrid::cellBold(int row, int col) const
{
    return m_cells.bold(row, col);
}

void FlexGrid::setRowBackColor(int row, std::optional<QRgb> colour)
{
    // Each cell is set on its own, so each refreshes separately while redraw is on.
    for (int c = 0; c < m_cols; ++c)
        setCellBackColor(row, c, colour);
}

void FlexGrid::setColWidth(int col, int pixels)
{
    if (col < 0 || col >= m_cols)
        return;
    m_widths[col] = pixels;
    applyWidths();
}

int FlexGrid::colWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    // A fixed column reports its set width or, without one, the whole vertical header's width;
    // other columns report the live section size, which includes widths the user dragged.
    if (col < m_fixedCols)
        return m_widths[col] >= 0 ? m_widths[col] : verticalHeader()->width();
    const int w = horizontalHeader()->sectionSize(col - m_fixedCols);
    return w > 0 ? w : (m_widths[col] >= 0 ? m_widths[col] : horizontalHeader()->defaultSectionSize());
}

void FlexGrid::applyWidths()
{
    // Fixed columns have no sections of their own, so their set widths add up to the vertical
    // header's width: 40 and 30 make it 70.
    int fixedWidth = 0;
    for (int c = 0; c < m_cols; ++c) {
        if (m_widths[c] < 0)
            continue;
        if (c < m_fixedCols)
            fixedWidth += m_widths[c];
        else
            horizontalHeader()->resizeSection(c - m_fixedCols, m_widths[c]);
    }
    // Without set fixed widths the header only gets a minimum width: the corner text's width plus
    // 12.
    if (m_fixedCols > 0 && fixedWidth > 0) {
        verticalHeader()->setFixedWidth(fixedWidth);
    } else if (m_fixedCols > 0 && m_fixedRows > 0 && m_cells.rows() > 0 && m_cols > 0) {
        // Wide enough for the corner text too.
        const QString corner = m_cells.text(0, 0).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        verticalHeader()->setMinimumWidth(fontMetrics().size(0, corner).width() + 12);
    }
}

void FlexGrid::setRow(int row)
{
    // Setting the row also collapses the selection onto it, whereas setColSel moves only the
    // selection's far end.
    m_row = m_rowSel = row;
    syncSelection();
}

void FlexGrid::setCol(int col)
{
    m_col = m_colSel = col;
    syncSelection();
}

void FlexGrid::setColSel(int col)
{
    m_colSel = col;
    syncSelection();
}

void FlexGrid::select(int row, int col, int rowSel, int colSel)
{
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    syncSelection();
}

void FlexGrid::syncSelection()
{
    // With redraw off nothing is mirrored yet, and setRedraw syncs later; m_syncing keeps a nested
    // call from running during the update.
    if (!m_redraw || m_syncing)
        return;
    m_syncing = true;
    auto* sm = selectionModel();
    // Grid coordinates lose the fixed counts; a range reaching into the fixed area starts at model
    // 0, so grid rows 0..3 with one fixed row select model rows 0..2.
    const int r1 = std::min(m_row, m_rowSel) - m_fixedRows, r2 = std::max(m_row, m_rowSel) - m_fixedRows;
    const int c1 = std::min(m_col, m_colSel) - m_fixedCols, c2 = std::max(m_col, m_colSel) - m_fixedCols;
    const QModelIndex tl = m_model->index(std::max(r1, 0), std::max(c1, 0));
    const QModelIndex br = m_model->index(r2, c2);
    sm->clearSelection();
    // A range lying wholly in the fixed area gives an invalid bottom-right index and selects
    // nothing.
    if (tl.isValid() && br.isValid())
        sm->select(QItemSelection(tl, br), QItemSelectionModel::Select);
    // The current cell shows its own colours inside a focus frame, as the
    // system's grid draws it, so a yellow pick stays visible under it.
    const QModelIndex cur = m_model->index(m_row - m_fixedRows, m_col - m_fixedCols);
    if (cur.isValid()) {
        sm->select(cur, QItemSelectionModel::Deselect);
        // NoUpdate moves the focus frame without touching the selection just built.
        sm->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
    }
    viewport()->update();
    m_syncing = false;
}

void FlexGrid::setRedraw(bool on)
{
    // The new rows' layout and the current cell move the view; a top row set
    // meanwhile comes last.
    const int pendingTop = m_pendingTopRow;
    m_redraw = on;
    // Updates stay off for the whole widget while redraw is off, so nothing repaints halfway
    // through a change.
    setUpdatesEnabled(on);
    if (on && m_dirty) {
        m_dirty = false;
        m_model->reset();
        applyWidths();
    }
    if (on) {
        syncSelection();
        m_pendingTopRow = pendingTop;
        applyTopRow();
        viewport()->update();
    }
}

void FlexGrid::changed(int row, int col)
{
    // Cell 0,0 is the corner text, which also sets the vertical header's minimum width, so the
    // width is measured again and the corner repainted.
    if (m_redraw && row == 0 && col == 0 && m_fixedCols > 0) {
        applyWidths();
        if (m_corner)
            m_corner->update();
    }
    if (m_redraw)
        m_model->cellChanged(row, col);
    else
        m_dirty = true;
}

void FlexGrid::structureChanged()
{
    // The current cell and the selection stay inside the grid, and off the
    // fixed rows and columns while there are others.
    auto keepIn = [](int& v, int fixed, int count) {
        const int last = std::max(count - 1, 0);
        v = std::clamp(v, std::min(fixed, last), last);
    };
    keepIn(m_row, m_fixedRows, rows());
    keepIn(m_rowSel, m_fixedRows, rows());
    keepIn(m_col, m_fixedCols, m_cols);
    keepIn(m_colSel, m_fixedCols, m_cols);
    if (m_redraw) {
        m_model->reset();
        // A header shows only when there are fixed rows or columns to put in it.
        verticalHeader()->setVisible(m_fixedCols > 0);
        horizontalHeader()->setVisible(m_fixedRows > 0);
        applyWidths();
        syncSelection();
    } else {
        m_dirty = true;
    }
}

int FlexGrid::topRow() const
{
    // rowAt(0) is -1 on an empty view, which reads as the first non-fixed row.
    const int r = rowAt(0);
    return (r < 0 ? 0 : r) + m_fixedRows;
}

void FlexGrid::setTopRow(int row)
{
    m_pendingTopRow = row;
    applyTopRow();
}

void FlexGrid::applyTopRow()
{
    // With redraw off the view does not know the new rows yet, and before the
    // grid is shown and laid out it cannot scroll: the row waits until it can.
    if (m_pendingTopRow < 0 || !m_redraw)
        return;
    // A row in the fixed area or past the last row gives an invalid index and drops the request.
    const QModelIndex i = m_model->index(m_pendingTopRow - m_fixedRows, 0);
    if (!i.isValid()) {
        m_pendingTopRow = -1;
        return;
    }
    scrollTo(i, QAbstractItemView::PositionAtTop);
    // Showing scrolls to the current cell, so the row holds until that is past.
    if (m_shown && viewport()->height() > 0)
        m_pendingTopRow = -1;
}

bool FlexGrid::event(QEvent* e)
{
    const bool done = QTableView::event(e);
    if (e->type() == QEvent::Show) {
        m_shown = true;
        applyTopRow();
    } else if (e->type() == QEvent::Hide) {
        m_shown = false;
    }
    return done;
}

// Every layout pass retries the top row; this is how a row set before the grid was laid out
// finally takes effect.
void FlexGrid::updateGeometries()
{
    QTableView::updateGeometries();
    applyTopRow();
}

void FlexGrid::clear()
{
    // Unlike removeRow, this skips structureChanged, so the cursor and header visibility stay as
    // they were.
    m_cells.clear();
    if (m_redraw)
        m_model->reset();
    else
        m_dirty = true;
}

void FlexGrid::removeRow(int row)
{
    if (row < 0 || row >= m_cells.rows())
        return;
    m_cells.removeRow(row);
    structureChanged();
}

bool FlexGrid::removeItem(int row)
{
    // Fixed rows cannot be removed this way; the result tells whether a row went.
    if (row < m_fixedRows || row >= m_cells.rows())
        return false;
    removeRow(row);
    return true;
}

void FlexGrid::setRowHeight(int row, int pixels)
{
    if (row < 0 || row >= rows())
        return;
    // All fixed rows share the one horizontal header, so any of them sets that header's height.
    if (row < m_fixedRows)
        horizontalHeader()->setFixedHeight(pixels);
    else
        verticalHeader()->resizeSection(row - m_fixedRows, pixels);
}

void FlexGrid::setSelectionBackColor(QRgb colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Highlight, QColor::fromRgb(colour));
    // The inactive group is set too, so the selection keeps its colour when the grid loses focus.
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor::fromRgb(colour));
    setPalette(p);
}

double FlexGrid::numericKey(const QString& text)
{
    // Text without a leading number becomes minus infinity and sorts before every number in
    // ascending order.
    return gridkeys::leadingNumber(text).value_or(-std::numeric_limits<double>::infinity());
}

// Rows firstRow..lastRow are ordered by columns firstCol..lastCol in turn, the leftmost deciding
// first; bounds may come in either order and are clipped to the grid.
void FlexGrid::sortRows(int firstRow, int lastRow, int firstCol, int lastCol, SortOrder order)
{
    if (firstRow > lastRow)
        std::swap(firstRow, lastRow);
    if (firstCol > lastCol)
        std::swap(firstCol, lastCol);
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, m_cells.rows() - 1);
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, m_cols - 1);
    // A single row or an empty column range leaves nothing to sort.
    if (firstRow >= lastRow || firstCol > lastCol)
        return;
    const bool numeric = order == SortOrder::NumericAscending || order == SortOrder::NumericDescending;
    const bool descending = order == SortOrder::NumericDescending || order == SortOrder::TextDescending;
    const int n = lastRow - firstRow + 1;
    const int k = lastCol - firstCol + 1;
    std::vector<int> perm(n);
    std::iota(perm.begin(), perm.end(), 0);
    // Keys are computed once per cell, texts once per distinct text: reading
    // a number or a collation key inside the comparison would redo it log(n) times.
    std::vector<double> keys(std::size_t(n) * k);
    if (numeric) {
        for (int r = 0; r < n; ++r) {
            const CellMatrix::Packed* row = m_cells.row(firstRow + r) + firstCol;
            for (int c = 0; c < k; ++c) {
                const std::uint32_t code = row[c].text;
                // A cell stored as a number gives its number directly; a text cell goes through
                // numericKey.
                keys[std::size_t(r) * k + c] =
                    CellMatrix::isNumber(code) ? CellMatrix::numberOf(code) : numericKey(m_cells.textOf(code));
            }
        }
    } else {
        // Each distinct text gets its rank in collation order; texts the
        // collator finds equal share a rank.
        QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::unordered_map<std::uint32_t, int> distinct;
        std::vector<QCollatorSortKey> sortKeys;
        std::vector<int> index(std::size_t(n) * k);
        for (int r = 0; r < n; ++r) {
            const CellMatrix::Packed* row = m_cells.row(firstRow + r) + firstCol;
            for (int c = 0; c < k; ++c) {
                // A text code seen for the first time gets the next key slot; repeats reuse it, so
                // each distinct text is given one collation key.
                const auto [it, added] = distinct.try_emplace(row[c].text, int(sortKeys.size()));
                if (added)
                    sortKeys.push_back(collator.sortKey(m_cells.textOf(row[c].text)));
                index[std::size_t(r) * k + c] = it->second;
            }
        }
        std::vector<int> byKey(sortKeys.size());
        std::iota(byKey.begin(), byKey.end(), 0);
        std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
        std::vector<double> rank(sortKeys.size());
        for (std::size_t i = 0; i < byKey.size(); ++i)
            rank[byKey[i]] =
                i > 0 && sortKeys[byKey[i - 1]].compare(sortKeys[byKey[i]]) == 0 ? rank[byKey[i - 1]] : double(i);
        for (std::size_t i = 0; i < index.size(); ++i)
            keys[i] = rank[index[i]];
    }
    // The stable sort keeps rows with equal keys in their old order, descending too, since only
    // the comparison flips.
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        for (int c = 0; c < k; ++c) {
            const double x = keys[std::size_t(a) * k + c], y = keys[std::size_t(b) * k + c];
            if (x != y)
                return descending ? x > y : x < y;
        }
        return false;
    });
    // perm lists the rows' offsets from firstRow in their new order.
    m_cells.reorderRows(firstRow, perm);
    if (m_redraw)
        m_model->reset();
    else
        m_dirty = true;
    // The cursor keeps its grid position while the cells under it have changed.
    syncSelection();
}

void FlexGrid::sort(SortOrder order)
{
    int r1 = std::min(m_row, m_rowSel), r2 = std::max(m_row, m_rowSel);
    // A one-row selection sorts all non-fixed rows on the selected columns: with one fixed row,
    // the cursor alone on row 3 sorts rows 1 to the last.
    if (r1 == r2) {
        r1 = m_fixedRows;
        r2 = rows() - 1;
    }
    sortRows(r1, r2, std::min(m_col, m_colSel), std::max(m_col, m_colSel), order);
}

std::pair<int, int> FlexGrid::cellAt(const QPoint& pos) const
{
    const QModelIndex i = indexAt(pos);
    if (!i.isValid())
        return {-1, -1};
    // Grid coordinates, or -1,-1 where no cell lies.
    return {i.row() + m_fixedRows, i.column() + m_fixedCols};
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint global = e->globalPosition().toPoint();
    e->accept();
    // A handler may run a menu or a box in which the window closes.
    const LoopGuard guard(this);
    // LoopGuard tells whether this grid was deleted while a handler ran; after that nothing
    // touches the grid.
    if (e->button() != Qt::LeftButton) {
        // Neither the current cell nor the selection moves.
        emit mousePressed(e->button(), e->modifiers(), global);
        if (e->button() == Qt::RightButton && !guard.gone())
            emit rightPressed(global);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const auto [r, c] = cellAt(e->position().toPoint());
    // Shift moves only the selection's far end and leaves the current cell in place.
    if (r >= 0)
        userMovedTo(r, c, e->modifiers() & Qt::ShiftModifier);
    if (guard.gone())
        return;
    emit mousePressed(e->button(), e->modifiers(), global);
}

void FlexGrid::paintCorner()
{
    QPainter p(m_corner);
    QStyleOptionHeader opt;
    opt.initFrom(m_corner);
    // The corner takes no clicks but is not greyed.
    opt.state |= QStyle::State_Enabled;
    opt.palette.setCurrentColorGroup(QPalette::Active);
    opt.rect = m_corner->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.orientation = Qt::Horizontal;
    // Without a fixed row and a fixed column the corner is drawn as a blank header.
    if (m_fixedCols > 0 && m_fixedRows > 0 && m_cells.rows() > 0 && m_cols > 0) {
        opt.text = m_cells.text(0, 0).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        opt.textAlignment = m_align[0] | Qt::AlignVCenter;
        if (const std::optional<QRgb> back = m_cells.back(0, 0)) {
            opt.palette.setColor(QPalette::Button, QColor::fromRgb(*back));
            opt.palette.setColor(QPalette::Window, QColor::fromRgb(*back));
        }
        if (const std::optional<QRgb> fore = m_cells.fore(0, 0))
            opt.palette.setColor(QPalette::ButtonText, QColor::fromRgb(*fore));
    }
    style()->drawControl(QStyle::CE_Header, &opt, &p, m_corner);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_corner && e->type() == QEvent::Paint) {
        paintCorner();
        // Returning true replaces the button's own painting.
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress &&
        (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport())) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint global = me->globalPosition().toPoint();
        const LoopGuard guard(this);
        emit mousePressed(me->button(), me->modifiers(), global);
        if (me->button() == Qt::RightButton && !guard.gone())
            emit rightPressed(global);
        // A left press still resizes the columns; a header that went with its
        // window takes nothing more.
        return guard.gone() || me->button() != Qt::LeftButton;
    }
    return QTableView::eventFilter(watched, e);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    // Only a left drag extends the selection; the current cell stays where the press put it.
    if (!(e->buttons() & Qt::LeftButton))
        return;
    const auto [r, c] = cellAt(e->position().toPoint());
    // Moving within the same cell does not resync.
    if (r < 0 || (r == m_rowSel && c == m_colSel))
        return;
    m_rowSel = r;
    m_colSel = c;
    syncSelection();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const auto [r, c] = cellAt(e->position().toPoint());
    if (r >= 0)
        emit cellDoubleClicked(r, c);
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const QModelIndex before = currentIndex();
    // The view moves its current index on navigation keys; the grid then copies the move into its
    // own state and ignores keys that did not move it.
    QTableView::keyPressEvent(e);
    const QModelIndex now = currentIndex();
    if (!now.isValid() || now == before)
        return;
    // Shift, read before the base handler, extends the selection as a shift-click does.
    userMovedTo(now.row() + m_fixedRows, now.column() + m_fixedCols, shift);
}

void FlexGrid::userMovedTo(int row, int col, bool extend)
{
    if (extend) {
        m_rowSel = row;
        m_colSel = col;
    } else {
        m_row = m_rowSel = row;
        m_col = m_colSel = col;
    }
    syncSelection();
    // The signal fires also when only the selection grew, carrying the unchanged current cell.
    emit currentCellChanged(m_row, m_col);
}
