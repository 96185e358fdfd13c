#pragma once
// The statistics the selection window keeps for its filter run. They live as
// long as the window (held by a child object of it).

#include "filter/core/filter_statistics.h"

class frmWheel;

// The window's statistics: omissions, HotNo/LinNo/FuNo and the history strings.
// FuNo[0] is the latest number that the amplitude conditions compare with.
filterstats::FilterStatistics& wheelStatistics(frmWheel& w);

// The omission arrays from the held draws (called by the filter run).
void CalcYiLou(frmWheel& w);
// The history strings of the latest cboLS draws (called by the filter run).
void CalcHistoryNo(frmWheel& w);
