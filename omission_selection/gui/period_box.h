#pragma once
// The period row of the omission and follow windows, "分析期数 近 [cboLS] 期",
// and how its text is read before an analysis.

#include "omission_lists/core/omission_period.h"

#include <optional>

class QBoxLayout;
class QComboBox;
class QWidget;

class PeriodRow
{
public:
    // Adds the row's controls to `row`; the box holds "全部", 10 … 100 and
    // 200 … 1000 and takes typed digits only.
    PeriodRow(QWidget* parent, QBoxLayout* row);

    // Shows entry `index` of the box's list.
    void choose(int index);

    // The period for `drawCount` draws. An empty box is reported over
    // `window`, gets the focus and gives nothing; a text that is not a period
    // becomes "全部".
    std::optional<omission::Period> read(QWidget* window, int drawCount);

private:
    QComboBox* m_box;
};
