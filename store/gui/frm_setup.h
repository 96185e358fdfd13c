#pragma once
// "玩法设置": the plays of the draw database, the active play and the option
// that shows machine, ball-set and trial numbers in the summary table.

#include "store/core/draw_database.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QTableView;
class QToolBar;
class RecordGridModel;

class frmSetup : public QDialog
{
    Q_OBJECT
public:
    explicit frmSetup(QWidget* parent = nullptr);
    ~frmSetup() override;

    // A toolbar button by its key: add, del, active, close.
    void toolbarClick(const QString& key);
    void ActivatePlay();
    void DeletePlay();

    const std::vector<Play>& plays() const { return m_plays; }
    // The selected row of the list, -1 when none.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    // Stores a new play (its list row and its draw table together) and makes
    // it the last, current row of the list.
    DrawDatabase::WriteResult addPlay(const QString& name, int noNum);
    QString lastError() const { return m_db.lastError(); }

signals:
    // The active play changed: the main window rewrites its caption and panel.
    void playActivated();

protected:
    void done(int result) override;

private:
    QToolBar* Toolbar1;
    QTableView* DataGrid1;
    QLabel* Label1;
    QLabel* lblActive;
    QCheckBox* chkShowTry;

    void showCurrent();

    DrawDatabase m_db;
    std::vector<Play> m_plays;
    int m_current = -1;
    RecordGridModel* m_model;
};
