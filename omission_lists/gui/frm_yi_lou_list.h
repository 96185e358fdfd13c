#pragma once
// "遗漏列表": one of 44 omission lists over the latest draws of the active play
// (all of them, or a number typed or chosen in the period box), optionally
// only for one number type. Each list's rows come from the omission engine;
// the window only reads its controls and fills the grid.

#include "store/core/draw.h"

#include <QWidget>

#include <array>

class FlexGrid;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolBar;

class frmYiLouList : public QWidget
{
    Q_OBJECT
public:
    explicit frmYiLouList(QWidget* parent = nullptr);
    ~frmYiLouList() override;

    // The list request for list type index (0-43).
    void Option1_Click(int index);
    // "refresh", "export", "print" or "close".
    void Toolbar1_ButtonClick(const QString& key);
    void ExportGrid();

    // The selected list type.
    int selectedList() const;
    const Draws& draws() const { return m_draws; }

private:
    QToolBar* Toolbar1 = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label1_0 = nullptr;
    QComboBox* cboLS = nullptr;
    std::array<QRadioButton*, 4> opType{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QRadioButton*, 44> Option1{};
    std::array<QLabel*, 3> Label3{};
    std::array<QComboBox*, 3> cboYL{};
    FlexGrid* MSFG1 = nullptr;

    void buildToolbar();
    void buildFrame();
    void buildTabs();
    int typeIndex() const;

    QButtonGroup* m_typeGroup = nullptr;
    QButtonGroup* m_listGroup = nullptr;
    Draws m_draws;
    int m_building = -1; // the list being built
};
