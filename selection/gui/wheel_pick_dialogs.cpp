/*
 * Runs the two kinds of pick dialog behind the pattern and intersection boxes. The pattern dialogs
 * exchange their list through the globals gSelectIndex and gSelectNo, which are set before exec()
 * and read after it. The intersection dialog takes its list as an argument and gives it back
 * through list().
 */
#include "selection/gui/wheel_actions.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/nested_loop.h"
#include "selection/core/pattern_picks.h"
#include "selection/gui/frm_jiao_ji.h"
#include "selection/gui/frm_select_dx.h"
#include "selection/gui/frm_select_zx.h"

namespace wheel {

std::optional<QString> pickPatterns(QWidget* parent, int index, const QString& text)
{
    gSelectIndex = std::int16_t(index);
    gSelectNo = rt::trim(text);
    const LoopGuard guard(parent);
    // isBoxIndex decides which dialog serves the box: frmSelect_Zx for those indices, frmSelect_Dx
    // for all the others.
    if (patterns::isBoxIndex(index)) {
        ModalDialog<frmSelect_Zx> dialog(parent);
        dialog.exec();
    } else {
        ModalDialog<frmSelect_Dx> dialog(parent);
        dialog.exec();
    }
    if (guard.gone())
        return std::nullopt;
    // Whatever the dialog left in gSelectNo is returned, whether it ended with "确 定" or not.
    return gSelectNo;
}

std::optional<QString> editIntersection(QWidget* parent, int index, const QString& list)
{
    gJiaoJiIndex = std::int16_t(index);
    const LoopGuard guard(parent);
    ModalDialog<frmJiaoJi> dialog(list, parent);
    if (dialog.exec() != QDialog::Accepted || guard.gone())
        return std::nullopt;
    return dialog->list();
}

} // namespace wheel
