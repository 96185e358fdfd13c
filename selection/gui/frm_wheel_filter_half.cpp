/*
 * Builds the filter half as one FilterPages widget and keeps pointers to controls inside it, each
 * looked up by its filter::Arr key and index, so selection code can read and fill them directly.
 * It also connects the two intersection buttons and the ten pattern buttons to their handlers,
 * each passing its own index.
 */
#include "selection/gui/frm_wheel.h"

#include "app/gui/xp_cmd_button.h"
#include "filter/gui/filter_pages.h"
#include "selection/gui/wheel_actions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The filter half: the six pages of the filter engine, and the pointers to
// the controls the selection half fills or reads.

void frmWheel::buildFilterHalf()
{
    using filter::Arr;
    filterPages = new FilterPages(this);
    SSTab2 = filterPages;
    FilterPages* p = filterPages;
    chkError = p->check(Arr::chkError);
    txtMinError = p->combo(Arr::txtMinError);
    txtMaxError = p->combo(Arr::txtMaxError);
    cboLS = p->combo(Arr::cboLS);
    cboLSMin = p->combo(Arr::cboLSMin);
    cboLSMax = p->combo(Arr::cboLSMax);
    chkLS0 = p->check(Arr::chkLS, 0);
    for (int i = 0; i < 3; ++i)
        cboBJ[i] = p->combo(Arr::cboBJ, i);
    for (int i = 0; i < 5; ++i) {
        // Five boxes per digit-set array; recomputeDigitSets writes only the first three.
        txtHot[i] = p->edit(Arr::txtHot, i);
        txtLin[i] = p->edit(Arr::txtLin, i);
        txtFu[i] = p->edit(Arr::txtFu, i);
    }
    for (int i = 0; i < 2; ++i) {
        txtDZ[i] = p->edit(Arr::txtDZ, i);
        txt012[i] = p->edit(Arr::txt012, i);
        txtJJ[i] = p->edit(Arr::txtJJ, i);
        cmdOpen[i] = p->cmdOpen(i);
        // i is captured by value, so each button reports its own index.
        connect(cmdOpen[i], &QPushButton::clicked, this, [this, i] { cmdOpen_Click(*this, i); });
    }
    for (int k = 0; k < 10; ++k) {
        cmdSel[k] = p->cmdSel(k);
        connect(cmdSel[k], &QPushButton::clicked, this, [this, k] { cmdSel_Click(*this, k); });
    }
}
