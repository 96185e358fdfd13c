/*
 * Holds no rows itself: the row count and each cell's text come from the two callbacks on every
 * query, the column count from the captions. refresh is called by the owner after its rows change.
 */
#include "store/gui/record_grid_model.h"

RecordGridModel::RecordGridModel(QStringList captions, RowCount rows, CellText cell, QObject* parent)
    : QAbstractTableModel(parent), m_captions(std::move(captions)), m_rows(std::move(rows)), m_cell(std::move(cell))
{}

int RecordGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: an index with a valid parent has no rows or columns.
    return parent.isValid() ? 0 : m_rows();
}

int RecordGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant RecordGridModel::data(const QModelIndex& index, int role) const
{
    // Only display text is served; other roles get an empty value.
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return m_cell(index.row(), index.column());
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_captions.size() ? QVariant(m_captions.at(section)) : QVariant();
    return {};
}

void RecordGridModel::refresh()
{
    // A reset with nothing between begin and end makes attached views drop what they know and
    // query the callbacks again.
    beginResetModel();
    endResetModel();
}
