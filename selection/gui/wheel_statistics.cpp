/*
 * Fills the selection window's statistics from its held draws by calling the filterstats
 * functions. For the hot, neighbour and repeat sets it also writes the three results into the
 * window's boxes. Each function returns without a change when its filterstats call gives nothing
 * or false, so the earlier statistics and box texts stay as they were.
 */
#include "selection/gui/wheel_statistics.h"

#include "app/core/globals.h"
#include "selection/gui/frm_wheel.h"
#include "selection/gui/wheel_actions.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// boxes must point at no fewer than three line edits.
void setBoxes(QLineEdit* const boxes[], const QString& a, const QString& b, const QString& c)
{
    boxes[0]->setText(a);
    boxes[1]->setText(b);
    boxes[2]->setText(c);
}

} // namespace

void CalcYiLou(frmWheel& w)
{
    w.statistics().yiLou = filterstats::CalcYiLou(w.heldDraws(), positionCount());
}

void CalcHistoryNo(frmWheel& w)
{
    if (auto h = filterstats::CalcHistoryNo(w.heldDraws(), w.cboLS->currentText(), positionCount()))
        w.statistics().history = *h;
}

void CalcHotNo(frmWheel& w)
{
    const auto sets = filterstats::CalcHotNo(w.heldDraws(), positionCount());
    if (!sets)
        return;
    w.statistics().HotNo = *sets;
    setBoxes(w.txtHot, (*sets)[0], (*sets)[1], (*sets)[2]);
}

void CalcLinNo(frmWheel& w)
{
    const auto sets = filterstats::CalcLinNo(w.heldDraws(), positionCount());
    if (!sets)
        return;
    w.statistics().LinNo = *sets;
    // 邻号, 孤号, then the latest number as 传号.
    setBoxes(w.txtLin, (*sets)[0], (*sets)[2], (*sets)[1]);
}

void CalcFuNo(frmWheel& w)
{
    auto& FuNo = w.statistics().FuNo;
    // CalcFuNo writes straight into the window's statistics. The boxes and the label are updated
    // only when it reports success, and FuNo[0] goes both to the first box and to the last-number
    // label.
    if (!filterstats::CalcFuNo(w.heldDraws(), FuNo))
        return;
    setBoxes(w.txtFu, FuNo[0], FuNo[1], FuNo[2]);
    w.lblLastNo->setText(QStringLiteral("上期奖号：") + FuNo[0]);
}
