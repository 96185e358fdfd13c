#pragma once
// The find dialog of the analysis tables: finds the next row below the last
// hit whose drawn number (column 1) matches a pattern, straight with "?" as a
// wildcard or box, and offers to start again from the top at the end.

#include <QDialog>

class FlexGrid;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class XpCmdButton;

class frmAndGridFind : public QDialog
{
    Q_OBJECT
public:
    explicit frmAndGridFind(FlexGrid* grid, QWidget* parent = nullptr);

    // Grid row of the last hit; 0 = the next search starts at row 1.
    int LastFoundRow = 0;

    void command1_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QRadioButton* Option1[2] = {};
    QButtonGroup* Option1Group = nullptr;
    XpCmdButton* command1 = nullptr;
    XpCmdButton* command2 = nullptr;

    bool matches(const QString& pattern, const QString& cell) const;

    FlexGrid* m_grid;
};
