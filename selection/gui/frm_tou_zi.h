#pragma once
// The investment plan "投资计划": for a run of issues with the same bets, the
// smallest multiple per issue that keeps the return of a win above a target
// rate, as a grid.

#include <QWidget>

class FlexGrid;
class QLabel;
class QLineEdit;
class XpCmdButton;

class frmTouZi : public QWidget
{
    Q_OBJECT
public:
    explicit frmTouZi(QWidget* parent = nullptr);
    ~frmTouZi() override;

    void cmdMake_Click();
    void cmdClose_Click();

private:
    QLineEdit* txtItem = nullptr;
    QLineEdit* txtZhu = nullptr;
    QLineEdit* txtStartBei = nullptr;
    QLineEdit* txtJiang = nullptr;
    QLineEdit* txtShouYi = nullptr;
    XpCmdButton* cmdMake = nullptr;
    XpCmdButton* cmdClose = nullptr;
    FlexGrid* MSFG1 = nullptr;
};
