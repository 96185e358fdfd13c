#include "selection/gui/wheel_actions.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/nested_loop.h"
#include "selection/core/pattern_picks.h"
#include "selection/gui/frm_jiao_ji.h"
#include "selection/gui/frm_select_dx.h"
#include "selection/gui/frm_select_zx.h"
#include "selection/gui/frm_wheel.h"

#include <QLineEdit>

void cmdSel_Click(frmWheel& w, int index)
{
    QLineEdit* box = w.patternBox(index);
    if (!box)
        return;
    gSelectIndex = std::int16_t(index);
    gSelectNo = rt::trim(box->text());
    const LoopGuard guard(box);
    if (patterns::isBoxIndex(index)) {
        ModalDialog<frmSelect_Zx> dialog(&w);
        dialog.exec();
    } else {
        ModalDialog<frmSelect_Dx> dialog(&w);
        dialog.exec();
    }
    if (guard.gone())
        return;
    // After "取 消" this gives the box back its own text, trimmed.
    box->setText(gSelectNo);
}

void cmdOpen_Click(frmWheel& w, int index)
{
    if (index < 0 || index > 1)
        return;
    gJiaoJiIndex = std::int16_t(index);
    QLineEdit* box = w.txtJJ[index];
    const LoopGuard guard(box);
    ModalDialog<frmJiaoJi> dialog(box->text(), &w);
    if (dialog.exec() == QDialog::Accepted && !guard.gone())
        box->setText(dialog->list());
}
