#pragma once
// The frame the straight- and box-omission windows share: three omission
// tables over a chosen period, rows picked in yellow with the mouse, the grid
// pop-up menu, and the buttons that build a table or hand its picked rows to
// the number-selection window.

#include "omission_selection/core/bet_handover.h"
#include "omission_selection/core/omission_tables.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class FlexGrid;
class PeriodRow;
class QFrame;
class QHBoxLayout;
class XpCmdButton;

class OmissionPickWindow : public QWidget
{
    Q_OBJECT
public:
    ~OmissionPickWindow() override;

    // Builds the one-, two- or three-digit table for the chosen period.
    void cmdOne_Click() { buildTable(0); }
    void cmdTwo_Click() { buildTable(1); }
    void cmdThree_Click() { buildTable(2); }
    // Hands the picked rows of ms1, ms2 or ms3 to the number-selection window.
    void cmdOne1_Click();
    void cmdTwo1_Click();
    void cmdThree1_Click();
    void cmdClose_Click();

    omissionpick::TableKind tableKind(int index) const { return m_kinds[std::size_t(index)]; }
    // The row of the last plain left press in a grid; 0 before the first.
    int anchorRow(int index) const { return m_anchor[std::size_t(index)]; }
    // The picked rows of a grid, top to bottom in its current order.
    std::vector<handover::PickedRow> pickedRows(int index) const;

protected:
    OmissionPickWindow(bool straight, const QString& name, const QString& caption, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildStrip();
    FlexGrid* grid(int index) const;
    void load();
    void buildTable(int index);
    void fitColumns(FlexGrid* g, int index);
    void shareWidth(int index);
    void gridPressed(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& globalPos);

    FlexGrid* ms1 = nullptr;
    FlexGrid* ms2 = nullptr;
    FlexGrid* ms3 = nullptr;
    QFrame* Frame1 = nullptr;
    std::unique_ptr<PeriodRow> m_period;
    XpCmdButton* cmdOne = nullptr;
    XpCmdButton* cmdOne1 = nullptr;
    XpCmdButton* cmdTwo = nullptr;
    XpCmdButton* cmdTwo1 = nullptr;
    XpCmdButton* cmdThree = nullptr;
    XpCmdButton* cmdThree1 = nullptr;
    XpCmdButton* cmdClose = nullptr;

    bool m_straight;
    QString m_name;
    std::array<omissionpick::TableKind, 3> m_kinds;
    std::array<int, 3> m_anchor{};
    std::array<int, 3> m_scrollAtPress{}; // where each grid stood sideways before the last press
    QHBoxLayout* m_grids = nullptr;
    QStringList m_numbers; // every drawn number of the play, oldest first
};
