#pragma once
// What a picking window's hand-over leaves in the number-selection window, as
// the user reads it there: the candidate lists, the bet type and the counts.

#include <QString>

class FlexGrid;
class QLabel;
class frmWheel;

namespace testenv {

// The digit list of candidate box meNo(box).
QString wheelList(const frmWheel& w, int box);
// Whether bet type opType(type) is chosen.
bool wheelType(const frmWheel& w, int type);
// lblInfo(index): 1 the filtered count, 3 the result count.
QLabel* wheelInfo(const frmWheel& w, int index);
// The bet list ms3.
FlexGrid* wheelBets(const frmWheel& w);

} // namespace testenv
