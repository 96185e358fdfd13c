/*
 * Reads the number-selection window's candidate boxes, bet type, labels and bet grid by object
 * name. Each call stops the test when the named control is missing or not unique.
 */
#include "selection_window.h"

#include "app/gui/flex_grid.h"
#include "controls.h"
#include "selection/gui/digit_list_edit.h"
#include "selection/gui/frm_wheel.h"

#include <QLabel>
#include <QRadioButton>

namespace testenv {

QString wheelList(const frmWheel& w, int box)
{
    return control<DigitListEdit>(w, "meNo", box)->digitList();
}

bool wheelType(const frmWheel& w, int type)
{
    return control<QRadioButton>(w, "opType", type)->isChecked();
}

QLabel* wheelInfo(const frmWheel& w, int index)
{
    return control<QLabel>(w, "lblInfo", index);
}

FlexGrid* wheelBets(const frmWheel& w)
{
    return control<FlexGrid>(w, "ms3");
}

} // namespace testenv
