#pragma once
// Operations of the number-selection window that live beside it: the filter
// statistics it shows, the bet file and bet sheet, and the pick dialogs.

class frmWheel;

// The digit-set boxes of 热温冷, 邻孤传 and 复隔中 (and lblLastNo), from the held draws.
void CalcHotNo(frmWheel& w);
void CalcLinNo(frmWheel& w);
void CalcFuNo(frmWheel& w);

// "打开投注", "保存投注", "打 印".
void cmdOpenResult_Click(frmWheel& w);
void cmdSaveResult_Click(frmWheel& w);
void cmdPrint_Click(frmWheel& w);

// The "…" pattern buttons cmdSel(index) and intersection buttons cmdOpen(index).
void cmdSel_Click(frmWheel& w, int index);
void cmdOpen_Click(frmWheel& w, int index);
