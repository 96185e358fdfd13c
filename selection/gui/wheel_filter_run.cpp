// "过  滤" and the two mark operations of the pop-up menu: the window's side
// of the filter run (checks, question, statistics, grid and counts); the
// test itself is the filter engine's core.
#include "selection/gui/frm_wheel.h"

#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_wait.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_work.h"
#include "filter/core/filter_run.h"
#include "filter/core/run_checks.h"
#include "filter/gui/filter_pages.h"
#include "store/core/draw_database.h"

#include <QLineEdit>

namespace {
const QString kTitle = QStringLiteral("系统提示");

void notice(QWidget* parent, const QString& text)
{
    MessageBox::show(parent, kTitle, text, MessageBox::Icon::Information, MessageBox::Buttons::Ok);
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
    if (BusyGuard::isBusy())
        return;
    if (ms3->rows() < 2 || ms3->textMatrix(1, 1).isEmpty()) {
        notice(this, QStringLiteral("请先生成投注数据!"));
        return;
    }
    const LoopGuard guard(this);
    {
        // Settings that could only reject every bet stop the run here.
        const filter::FilterState asSet = filterPages->state();
        auto refusal = filter::toleranceRefusal(asSet);
        if (!refusal)
            refusal = filter::conditionRefusal(asSet, statistics());
        if (refusal) {
            notice(this, refusal->message);
            if (guard.gone())
                return;
            if (refusal->focus != filter::Arr::Count)
                filterPages->focusControl(refusal->focus);
            return;
        }
    }
    const MessageBox::Answer answer = MessageBox::show(this, kTitle, QStringLiteral("过滤过程中是否保留删除标记?"),
                                                       MessageBox::Icon::Question, MessageBox::Buttons::YesNoCancel);
    if (answer == MessageBox::Answer::Cancel || guard.gone())
        return;
    const bool keepMarks = answer == MessageBox::Answer::Yes;
    if (!c_txtItem->text().isEmpty())
        selectDrawsBeforeForecast();

    WindowWork work(this);
    // The pages take no input while the run yields, so the conditions read
    // now are what the user sees throughout.
    work.block(filterPages);
    const int n = ms3->rows() - 1;
    WaitProgress progress(this);
    progress.start(n);
    ms3->setRedraw(false);
    const filter::FilterState state = filterPages->state();
    // Only what the enabled conditions read is computed from the held draws.
    if (filter::needsOmissions(state))
        m_stats.yiLou = filterstats::CalcYiLou(m_held, positionCount());
    if (filter::needsHistory(state)) {
        if (const auto refusal = filter::periodRefusal(state)) {
            progress.finish();
            ms3->setRedraw(true);
            work.release(filterPages);
            notice(this, refusal->message);
            filterPages->focusControl(refusal->focus);
            return;
        }
        if (auto h = filterstats::CalcHistoryNo(m_held, state.text(filter::Arr::cboLS), positionCount()))
            m_stats.history = *h;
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
    const QStringList serials = gridColumn(0);
    const QStringList bets = gridColumn(1);
    const int marked = filter::markedCount(serials);
    if (marked == 0)
        return;

    WindowWork work(this);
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
