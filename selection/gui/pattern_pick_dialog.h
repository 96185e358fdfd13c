#pragma once
// What the two pattern pick dialogs share: a row of check boxes chkOp whose
// keys (captions or codes) are ticked from gSelectNo at load, the four
// buttons, and the comma list written back into gSelectNo on "确 定".

#include <QDialog>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QCheckBox;
class XpCmdButton;

class PatternPickDialog : public QDialog
{
    Q_OBJECT
public:
    void cmdAll_Click();
    void cmdClear_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    // The text each check box stands for in a pattern list.
    QStringList keys() const;

protected:
    PatternPickDialog(const QString& objectName, int boxCount, QWidget* parent);
    // The boxes in a grid of `perLine` to a line, down the columns when
    // `downColumns`, and the row of the four buttons at (buttonRow,
    // buttonColumn) spanning three columns.
    void layOut(int perLine, bool downColumns, int buttonRow, int buttonColumn);
    // Titles and captions of the kind (left as designed when `captions` is
    // empty), then the ticks from gSelectNo.
    void load(const QString& title, const QStringList& captions);
    virtual QString keyOf(const QString& caption) const = 0;
    void showEvent(QShowEvent* e) override;

private:
    std::vector<QCheckBox*> chkOp;
    QButtonGroup* chkOpGroup = nullptr;
    XpCmdButton* cmdAll = nullptr;
    XpCmdButton* cmdClear = nullptr;
    XpCmdButton* cmdOk = nullptr;
    XpCmdButton* cmdCancel = nullptr;
};
