/*
 * Straight omission window: the shared frame built with straight table kinds.
 */
#include "omission_selection/gui/frm_yi_lou.h"

frmYiLou::frmYiLou(QWidget* parent)
    : OmissionPickWindow(true, QStringLiteral("frmYiLou"), QStringLiteral("单选遗漏选号"), parent)
{}
