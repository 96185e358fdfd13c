#pragma once
// The period row of the omission and follow windows, "分析期数 近 [cboLS] 期",
// and how its text is read before an analysis.

#include "omission_lists/core/omission_period.h"

#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QWidget;

struct PeriodRow
{
    QLabel* Label1_0 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cboLS = nullptr;
    QLabel* Label3 = nullptr;
};

// Adds the four controls to `row`; the box holds "全部", 10 … 100 and 200 … 1000
// and takes typed digits only.
PeriodRow addPeriodRow(QWidget* parent, QBoxLayout* row);

// The period for `drawCount` draws. An empty box is reported, gets the focus
// and gives nothing; a text that is not a period becomes "全部".
std::optional<omission::Period> readPeriod(QWidget* parent, QComboBox* box, int drawCount);
