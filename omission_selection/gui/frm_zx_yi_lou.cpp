/*
 * Box omission window: the shared frame built with box table kinds.
 */
#include "omission_selection/gui/frm_zx_yi_lou.h"

frmZxYiLou::frmZxYiLou(QWidget* parent)
    : OmissionPickWindow(false, QStringLiteral("frmZxYiLou"), QStringLiteral("组选遗漏选号"), parent)
{}
