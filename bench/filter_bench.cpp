// The filter engine: all 1,000 straight bets through every condition, each
// enabled with values that keep about half of the bets. Every tolerance box
// is ticked and the total tolerance is 0 to 200, so no bet leaves the test
// early: each one is tested by every condition.
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "filter/core/filter_run.h"
#include "filter/core/filter_test.h"
#include "filter/gui/filter_pages.h"
#include "selection/gui/frm_wheel.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace filter;

namespace {

QStringList allStraight()
{
    QStringList bets;
    for (int i = 0; i < 1000; ++i)
        bets.append(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    return bets;
}

// Omissions equal to the digit at every position, so the lists below keep about half.
filterstats::FilterStatistics statistics()
{
    filterstats::FilterStatistics s;
    for (int d = 0; d < 10; ++d) {
        for (int p = 0; p < 3; ++p)
            s.yiLou.DxYiLou[std::size_t(p)][std::size_t(d)] = d;
        s.yiLou.ZxYiLou[std::size_t(d)] = d;
    }
    s.FuNo[0] = QStringLiteral("358");
    return s;
}

void tick(FilterState& s, Arr a, std::initializer_list<int> indexes)
{
    for (int i : indexes)
        s.setOn(a, i, true);
}

// Each condition of the system with values that keep about half of the bets.
FilterState everyCondition()
{
    FilterState s;
    s.setOn(Arr::chkError, 0, true);
    s.setText(Arr::txtMinError, QStringLiteral("0"));
    s.setText(Arr::txtMaxError, QStringLiteral("200"));

    // 遗漏
    const char* yl[6] = {"0-4", "0-4", "0-4", "0,1", "0-13", "0-13"};
    for (int i = 0; i < 6; ++i) {
        tick(s, Arr::chkYl, {2 * i, 2 * i + 1});
        s.setText(Arr::txtYl, i, QString::fromLatin1(yl[i]));
    }
    // 奇偶, 大小: counts 0 and 1, four of eight patterns, the first option.
    for (Arr a : {Arr::chkOdd, Arr::chkDX})
        tick(s, a, {0, 1, 2, 14, 5, 6, 7, 8, 9, 15, 16, 17});
    return s;
}

} // namespace

static void BM_FilterCore1000Bets(benchmark::State& state)
{
    const QStringList bets = allStraight();
    const FilterState s = everyCondition();
    const filterstats::FilterStatistics stats = statistics();
    int kept = 0;
    for (auto _ : state) {
        const FilterProgram program(s, stats, 3);
        const RunOutcome out = runFilter(program, bets, noProgress());
        kept = 1000 - out.failed;
        benchmark::DoNotOptimize(out);
    }
    state.counters["conditions"] = double(FilterProgram(s, stats, 3).conditions().size());
    state.counters["kept"] = kept;
}
BENCHMARK(BM_FilterCore1000Bets)->Unit(benchmark::kMicrosecond);

// The test alone, once per condition and bet: the per-bet cost without the
// reading of the controls.
static void BM_PassFilterPerBet(benchmark::State& state)
{
    const QStringList bets = allStraight();
    const FilterProgram program(everyCondition(), statistics(), 3);
    for (auto _ : state)
        for (const QString& b : bets)
            benchmark::DoNotOptimize(program.passes(b));
    state.SetItemsProcessed(state.iterations() * bets.size());
}
BENCHMARK(BM_PassFilterPerBet)->Unit(benchmark::kMicrosecond);

// "过  滤" through the window over the 1,000 straight bets: keep-marks mode,
// and delete mode (the list generated again, untimed, before each run).
static void BM_FilterWindow1000Bets(benchmark::State& state)
{
    gNoNum = 3;
    frmWheel w;
    w.filterPages->setState(everyCondition());
    w.cmdSelectNo_Click();
    const bool deleteMode = state.range(0) == 1;
    for (auto _ : state) {
        if (deleteMode) {
            state.PauseTiming();
            w.cmdSelectNo_Click();
            state.ResumeTiming();
        }
        MessageBox::setNextAnswer(deleteMode ? MessageBox::Answer::No : MessageBox::Answer::Yes);
        w.cmdFilter_Click();
    }
    if (w.counts().filtered.isEmpty())
        state.SkipWithError("the filter did not run");
}
BENCHMARK(BM_FilterWindow1000Bets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("QUORVANE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    MessageBox::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
