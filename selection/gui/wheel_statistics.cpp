#include "selection/gui/wheel_actions.h"

void CalcHotNo(frmWheel&) {}
void CalcLinNo(frmWheel&) {}
void CalcFuNo(frmWheel&) {}
