// "过  滤" and the two mark operations of the pop-up menu: the window's side
// of the filter run (checks, question, statistics, grid and counts); the
// test itself is the filter engine's core.
#include "selection/gui/frm_wheel.h"
#include "selection/gui/frm_wheel_busy_work.h"

#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_wait.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "filter/core/filter_run.h"
#include "filter/core/run_checks.h"
#include "filter/gui/filter_pages.h"
#include "selection/gui/wheel_statistics.h"
#include "store/core/draw_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
const QString kTitle = QStringLiteral("系统提示");

void notice(QWidget* parent, const QString& text)
{
    MessageBox::show(parent, kTitle, text, MessageBox::Icon::Information, MessageBox::Buttons::Ok);
}

QStringList column(const FlexGrid* grid, int col)
{
    QStringList out;
    for (int r = 1; r < grid->rows(); ++r)
        out.append(grid->textMatrix(r, col));
    return out;
}
} // namespace

void frmWheel::selectDrawsBeforeForecast()
{
    bool ok = false;
    const int issue = c_txtItem->text().toInt(&ok);
    if (!ok)
        return;
    if (!m_db)
        m_db = std::make_unique<DrawDatabase>();
    m_held = m_db->drawsBefore(gTableName, issue).value_or(Draws{});
}

void frmWheel::cmdFilter_Click()
{
    using filter::Arr;
    if (BusyGuard::isBusy())
        return;
    if (ms3->rows() < 2 || ms3->textMatrix(1, 1).isEmpty()) {
        notice(this, QStringLiteral("请先生成投注数据!"));
        return;
    }
    const LoopGuard guard(this);
    if (chkError->isChecked()) {
        // A limit that is no whole number would fail every bet: in delete
        // mode a typo would empty the list.
        struct Limit
        {
            QComboBox* box;
            const char* missing;
            const char* notWhole;
        };
        const Limit limits[2] = {{txtMinError, "请先填入允许过滤最小错误数!", "允许过滤最小错误数应为整数!"},
                                 {txtMaxError, "请先填入允许过滤最大错误数!", "允许过滤最大错误数应为整数!"}};
        for (const Limit& l : limits) {
            if (rt::trim(l.box->currentText()).isEmpty()) {
                notice(this, QString::fromUtf8(l.missing));
                if (guard.gone())
                    return;
                l.box->setFocus();
                return;
            }
        }
        for (const Limit& l : limits) {
            if (!filter::wholeLimit(l.box->currentText())) {
                notice(this, QString::fromUtf8(l.notWhole));
                if (guard.gone())
                    return;
                l.box->setFocus();
                return;
            }
        }
    }
    // Conditions that could only reject every bet stop the run here.
    if (const auto refusal = filter::conditionRefusal(filterPages->state(), statistics())) {
        notice(this, refusal->message);
        if (guard.gone())
            return;
        if (refusal->focus != filter::Arr::Count)
            filterPages->control(refusal->focus)->setFocus();
        return;
    }
    const MessageBox::Answer answer = MessageBox::show(this, kTitle, QStringLiteral("过滤过程中是否保留删除标记?"),
                                                       MessageBox::Icon::Question, MessageBox::Buttons::YesNoCancel);
    if (answer == MessageBox::Answer::Cancel || guard.gone())
        return;
    const bool keepMarks = answer == MessageBox::Answer::Yes;
    if (!c_txtItem->text().isEmpty())
        selectDrawsBeforeForecast();

    BusyWork work(*this);
    // The pages take no input while the run yields, so the conditions read
    // now are what the user sees throughout.
    work.block(filterPages);
    const int n = ms3->rows() - 1;
    WaitProgress progress(this);
    progress.start(n);
    ms3->setRedraw(false);
    const filter::FilterState state = filterPages->state();
    for (int i = 0; i <= 10; i += 2)
        if (state.on(Arr::chkYl, i)) {
            CalcYiLou(*this);
            break;
        }
    if (state.on(Arr::chkLS, 0)) {
        if (rt::trim(cboLS->currentText()).isEmpty()) {
            progress.finish();
            ms3->setRedraw(true);
            work.release(filterPages);
            notice(this, QStringLiteral("请输入排除期数"));
            cboLS->setFocus();
            return;
        }
        CalcHistoryNo(*this);
    }

    const filter::FilterProgram program(state, statistics(), positionCount());
    const QStringList bets = betlist::betArray(gResultNo, n);
    const filter::RunOutcome out = filter::runFilter(program, bets, progress);
    if (keepMarks) {
        for (std::size_t i = 0; i < out.passed.size(); ++i) {
            const int row = int(i) + 1;
            const QString serial = ms3->textMatrix(row, 0);
            const QString marked = filter::markedSerial(serial, !out.passed[i]);
            if (marked != serial)
                ms3->setTextMatrix(row, 0, marked);
        }
    }
    // A cancelled run in delete mode leaves the list and the counts as they were.
    if (out.cancelled) {
        progress.finish();
        ms3->setRedraw(true);
        return;
    }
    progress.finish();
    ms3->setRedraw(true);
    setCounts({QString::number(out.failed), QString::number(n - out.failed)});
    if (keepMarks)
        return;

    // Compaction: the passing bets numbered 1..k in their order. Cancel does not stop it.
    const QStringList kept = filter::passedBets(bets, out.passed);
    WaitProgress compaction(this);
    compaction.start(n);
    compaction.setMessage(QStringLiteral("正在删除过滤标记..."));
    ms3->setRedraw(false);
    for (int k = 0; k < kept.size(); ++k) {
        ms3->setTextMatrix(k + 1, 0, QString::number(k + 1));
        ms3->setTextMatrix(k + 1, 1, kept[k]);
        if ((k + 1) % 100 == 0) {
            compaction.setValue(k + 1);
            compaction.yield();
        }
    }
    ms3->setRows(int(kept.size()) + 1);
    ReadGridData();
    compaction.finish();
    ms3->setRedraw(true);
}

void frmWheel::markOperation(MarkOperation op)
{
    if (BusyGuard::isBusy())
        return;
    if (ms3->rows() <= 1) {
        notice(this, QStringLiteral("请先组合生成投注数据!"));
        return;
    }
    const bool keepMarked = op == MarkOperation::KeepMarked;
    const QString question =
        keepMarked ? QStringLiteral("确认反向删除吗?（只保留带×的投注)") : QStringLiteral("确认删除全部过滤标记吗?");
    const LoopGuard guard(this);
    if (MessageBox::show(this, kTitle, question, MessageBox::Icon::Question, MessageBox::Buttons::OkCancel) !=
            MessageBox::Answer::Ok ||
        guard.gone())
        return;
    // An unfiltered list has nothing to cut; otherwise the marks in the
    // serial column decide, never the counts alone.
    const betlist::Counts before = counts();
    if (before.filtered.isEmpty())
        return;
    const QStringList serials = column(ms3, 0);
    const QStringList bets = column(ms3, 1);
    const int marked = filter::markedCount(serials);
    if (marked == 0)
        return;

    BusyWork work(*this);
    // The bar only shows that work runs; it never advances and Cancel does not stop it.
    WaitProgress progress(this);
    progress.start(betlist::countValue(before.result) + 1);
    const QStringList kept = filter::rowsAfterMarkOperation(serials, bets, keepMarked);
    ms3->setRedraw(false);
    ms3->setRows(int(kept.size()) + 1);
    for (int r = 0; r < kept.size(); ++r)
        ms3->setTextMatrix(r + 1, 1, kept[r]);
    ReadGridData1();
    progress.finish();
    if (keepMarked)
        setCounts({QString(), QString::number(kept.size())});
    else
        setCounts({QString::number(bets.size() - kept.size()), QString::number(kept.size())});
}
