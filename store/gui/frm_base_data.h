#pragma once
// "基本数据": every draw record of the active play, with add, modify, delete,
// delete all and export.

#include "store/core/draw_database.h"
#include "store/core/draw_record_set.h"

#include <QDialog>

class QLabel;
class QTableView;
class QToolBar;
class RecordGridModel;

class frmBaseData : public QDialog
{
    Q_OBJECT
public:
    explicit frmBaseData(QWidget* parent = nullptr);
    ~frmBaseData() override;

    // A toolbar button by its key: add, modify, del, delall, export, close.
    void toolbarClick(const QString& key);
    void DeleteRecord();
    void DeleteAllRecords();

    // The window's records; the record dialog reads and writes through them.
    DrawRecordSet& records() { return m_records; }
    // The records changed or the current row moved: the grid and the count follow.
    void recordsChanged();

private:
    QToolBar* Toolbar1;
    QTableView* DataGrid1;
    QLabel* lblNum;

    void ShowRecordCount();
    void showCurrent();

    DrawDatabase m_db;
    DrawRecordSet m_records;
    RecordGridModel* m_model;
};
