#pragma once
// A read-only table model over rows the owning window holds: the window
// tells it when the rows changed, the model asks for texts as the view paints.

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

class RecordGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using RowCount = std::function<int()>;
    using CellText = std::function<QString(int row, int col)>;

    RecordGridModel(QStringList captions, RowCount rows, CellText cell, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows changed: the view reads them again.
    void refresh();

private:
    QStringList m_captions;
    RowCount m_rows;
    CellText m_cell;
};
