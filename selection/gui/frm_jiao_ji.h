#pragma once
// The intersection list dialog: edits the list of txtJJ(gJiaoJiIndex) in a
// larger editor and can append the bets of a bet file.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class XpCmdButton;

class frmJiaoJi : public QDialog
{
    Q_OBJECT
public:
    // box: the intersection box txtJJ(gJiaoJiIndex) it edits.
    explicit frmJiaoJi(QLineEdit* box, QWidget* parent = nullptr);

    QPlainTextEdit* txtNo = nullptr;
    QLabel* Label1 = nullptr;
    XpCmdButton* cmdImport = nullptr;
    XpCmdButton* xpcmdbutton1 = nullptr;
    XpCmdButton* cmdOk = nullptr;
    XpCmdButton* cmdCancel = nullptr;

    void cmdImport_Click();
    void xpcmdbutton1_Click();
    void cmdOk_Click();

private:
    QLineEdit* m_box;
};
