#pragma once
// "增加玩法": a new play's name and digit count; the play is stored through
// the play-setup dialog's list, where it shows at once.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class XpCmdButton;
class frmSetup;

class frmSetupAdd : public QDialog
{
    Q_OBJECT
public:
    explicit frmSetupAdd(frmSetup& owner);

    void command1_Click(); // 保存
    void command2_Click(); // 退出

private:
    QLabel* Label2;
    QLineEdit* txtTableName;
    QLabel* Label1;
    QComboBox* cboNoNum;
    XpCmdButton* command1;
    XpCmdButton* command2;
    frmSetup& m_owner;
};
