#pragma once
// The prize check "兑奖": matches the selection window's bet list against one
// drawn number as straight or as box bets and lists the winners with the
// prize total. It only reads the bet list.

#include "store/core/draw.h"

#include <QDialog>
#include <QPointer>

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class XpCmdButton;
class frmWheel;

class frmCheckOk : public QDialog
{
    Q_OBJECT
public:
    // The bets come from `parent` when it is the selection window, else from
    // the open selection window.
    explicit frmCheckOk(QWidget* parent = nullptr);
    ~frmCheckOk() override;

    // 0 = straight check, 1 = box check.
    void cmdCheck_Click(int index);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QLabel* lblInfo[5] = {};
    QComboBox* cboItem = nullptr;
    QLineEdit* txtNo = nullptr;
    QLineEdit* txtD = nullptr;
    QLineEdit* txtZ3 = nullptr;
    QLineEdit* txtZ6 = nullptr;
    FlexGrid* ms2 = nullptr;
    QProgressBar* pb1 = nullptr;
    XpCmdButton* cmdCheck[2] = {};
    XpCmdButton* cmdClose = nullptr;

    void load();
    void cboItem_Click(int index);

    Draws m_draws; // the active play's draws in issue order
    QPointer<frmWheel> m_wheel;
    bool m_centred = false;
};
