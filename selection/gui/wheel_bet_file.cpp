#include "selection/gui/wheel_actions.h"

void cmdOpenResult_Click(frmWheel&) {}
void cmdSaveResult_Click(frmWheel&) {}
void cmdPrint_Click(frmWheel&) {}
