#pragma once
// "打印/页面设置": edits the page settings of section "Printer" on a page
// setup of its own, shows the effect on a sample page at once, and edits the
// bet-sheet layout. "确定" writes the section; "取消" writes nothing.

#include "app/core/page_setup.h"

#include <QDialog>
#include <QFont>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class PageView;
class XpCmdButton;

class frmPrintSetup : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintSetup(QWidget* parent = nullptr);
    // With a given device list (tests).
    frmPrintSetup(std::vector<print::Device> devices, QWidget* parent);

    static QString ToInches(double twips) { return print::ToInches(twips); }
    void UpdatePreview();
    void ClearPreview();

    const print::PageSetup& component() const { return m_vp; }

    // User actions, as the controls raise them.
    void cmbDevice_Click();
    void cmbPaperSizes_Click();
    void opOrient_Click(int index);
    void cmbBorders_Click();
    void cmbColumns_Click();
    void txtMargin_Commit(int index);
    void txtColSpace_Commit();
    void txtPaperSize_Commit(int index);
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    QComboBox* cmbDevice = nullptr;
    QComboBox* cmbBorders = nullptr;
    QComboBox* cmbColumns = nullptr;
    QLineEdit* txtColSpace = nullptr;
    QScrollBar* scrlColSpace = nullptr;
    std::array<QLineEdit*, 4> txtMargin{};
    std::array<QScrollBar*, 4> scrlMargin{};
    QComboBox* cmbPaperSizes = nullptr;
    std::array<QLineEdit*, 2> txtPaperSize{};
    std::array<QScrollBar*, 2> scrlPaperSize{};
    std::array<QRadioButton*, 2> opOrient{};
    std::array<QLabel*, 2> imgOrient{};
    QComboBox* cboZhu = nullptr;
    QComboBox* cboGe = nullptr;
    QCheckBox* chkZuNo = nullptr;
    PageView* vp = nullptr;
    XpCmdButton* cmdOK = nullptr;
    XpCmdButton* cmdCancel = nullptr;

    void buildControls();
    void load();
    void enablePaperSizeBoxes(bool on);
    void commitBox(QLineEdit* box);
    // An arrow of a box's step bar: up adds 0.1, down takes 0.1, then the box commits.
    void stepBox(QScrollBar* bar, QLineEdit* box, int position);
    static void setTextIfDiffers(QLineEdit* box, const QString& text);

    print::PageSetup m_vp;
    QFont m_font;
    QString m_paperListDevice;
    bool m_paperListBuilt = false;
    bool m_centred = false;
};
