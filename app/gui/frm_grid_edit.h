#pragma once
// "编辑表格数据": edits the serial and the bet of the current row of the
// grid in gPopupGrid.

#include <QDialog>

class QLineEdit;
class XpCmdButton;

class frmGridEdit : public QDialog
{
    Q_OBJECT
public:
    explicit frmGridEdit(QWidget* parent = nullptr);

private:
    QLineEdit* Text1;      // column 1: the bet
    QLineEdit* Text2;      // column 0: the serial
    XpCmdButton* command1; // 保存
    XpCmdButton* command2; // 取消

    void save();
};
