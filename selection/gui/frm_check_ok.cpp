#include "selection/gui/frm_check_ok.h"

frmCheckOk::frmCheckOk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCheckOk"));
    setWindowTitle(QStringLiteral("兑奖"));
}
