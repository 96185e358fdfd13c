#pragma once
// The filter run's statistics of the selection window (frmWheel::statistics()),
// computed from its held draws.

class frmWheel;

// The omission arrays from the held draws (called by the filter run).
void CalcYiLou(frmWheel& w);
// The history strings of the latest cboLS draws (called by the filter run).
void CalcHistoryNo(frmWheel& w);
