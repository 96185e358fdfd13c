#pragma once
// The intersection list dialog: edits the list of txtJJ(gJiaoJiIndex) in a
// larger editor and can append the bets of a bet file. The selection window
// writes the list back when the dialog is accepted.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class XpCmdButton;

class frmJiaoJi : public QDialog
{
    Q_OBJECT
public:
    // list: the text of the intersection box txtJJ(gJiaoJiIndex) it edits.
    explicit frmJiaoJi(const QString& list, QWidget* parent = nullptr);

    // The list as edited.
    QString list() const;

    void cmdImport_Click();
    void xpcmdbutton1_Click();
    void cmdOk_Click();

private:
    QPlainTextEdit* txtNo = nullptr;
    QLabel* Label1 = nullptr;
    XpCmdButton* cmdImport = nullptr;
    XpCmdButton* xpcmdbutton1 = nullptr;
    XpCmdButton* cmdOk = nullptr;
    XpCmdButton* cmdCancel = nullptr;
};
