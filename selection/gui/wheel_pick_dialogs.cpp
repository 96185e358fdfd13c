#include "selection/gui/wheel_actions.h"

void cmdSel_Click(frmWheel&, int) {}
void cmdOpen_Click(frmWheel&, int) {}
