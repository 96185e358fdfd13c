#pragma once
// "增加记录" / "修改记录": one draw record of the base-data window, added at
// the end of its records or changed in place (gAddNew: -1 add, 0 modify).

#include <QDialog>

class QLabel;
class QLineEdit;
class XpCmdButton;
class frmBaseData;

class frmBaseDataAdd : public QDialog
{
    Q_OBJECT
public:
    explicit frmBaseDataAdd(frmBaseData& owner);

    void command1_Click(); // 保存
    void command2_Click(); // 退出

private:
    QLineEdit* txtItem;
    QLineEdit* meNo;
    QLineEdit* txtJiNo;
    QLineEdit* txtQiuNo;
    QLineEdit* meTryNo;
    QLabel* Label6;
    XpCmdButton* command1;
    XpCmdButton* command2;
    frmBaseData& m_owner;
};
