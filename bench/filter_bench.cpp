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

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <algorithm>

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
    // A history window of 100 draws.
    for (int i = 0; i < 100; ++i) {
        const QString n = QStringLiteral("%1").arg((i * 37 + 11) % 1000, 3, 10, QLatin1Char('0'));
        QString sorted = n;
        std::sort(sorted.begin(), sorted.end());
        s.history.HisDxNo += n + QLatin1Char(',');
        s.history.HisZxNo += sorted + QLatin1Char(',');
    }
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

    auto text = [&s](Arr a, int i, const char* t) { s.setText(a, i, QString::fromUtf8(t)); };
    // 和值与合值
    tick(s, Arr::chkHe, {0, 1, 2, 3, 14, 15, 4, 5, 6, 8, 9, 10, 11, 13});
    text(Arr::txtHe, 0, "10-17");
    text(Arr::txtHe, 1, "0-4");
    text(Arr::txtHe, 2, "0-6");
    // 特码和
    for (int i = 0; i < 4; ++i) {
        tick(s, Arr::chkQTH, {2 * i, 2 * i + 1});
        text(Arr::txtQTH, i, "0-8");
    }
    // 012路 and 大中小: counts 0 and 1, half the codes and patterns, the first option.
    for (Arr a : {Arr::chk012, Arr::chkDZ})
        tick(s, a, {0, 1, 2, 5, 6, 7, 8, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23});
    text(Arr::txt012, 0, "300,210,201,120,102");
    text(Arr::txt012, 1, "000,001,002,010,011,012,020,021,022,100,101,102,110,111");
    text(Arr::txtDZ, 0, "300,210,201,120,102");
    text(Arr::txtDZ, 1,
         "大大大,大大中,大大小,大中大,大中中,大中小,大小大,大小中,大小小,中大大,中大中,中大小,中中大,中中中");
    // 质合
    tick(s, Arr::chkZH, {0, 1, 2, 14, 5, 6, 7, 8, 9, 15, 16, 17});
    // 余数和
    const char* yh[5] = {"0-3", "0-4", "0-5", "0-7", "0-8"};
    for (int i = 0; i < 5; ++i) {
        tick(s, Arr::chkYH, {2 * i, 2 * i + 1});
        text(Arr::txtYH, i, yh[i]);
    }
    // 热温冷, 邻孤传, 复隔中: counts 0 and 1 of each set, half the codes and patterns.
    const char* sets[3][3] = {{"135", "79", "02468"}, {"2469", "07", "358"}, {"358", "12", "04679"}};
    const Arr setArrays[3][2] = {{Arr::chkHot, Arr::txtHot}, {Arr::chkLin, Arr::txtLin}, {Arr::chkFu, Arr::txtFu}};
    const char* straight[3] = {
        "热热热,热热温,热热冷,热温热,热温温,热温冷,热冷热,热冷温,热冷冷,温热热,温热温,温热冷,温温热",
        "LLL,LLG,LLC,LGL,LGG,LGC,LCL,LCG,LCC,GLL,GLG,GLC,GGL",
        "复复复,复复隔,复复中,复隔复,复隔隔,复隔中,复中复,复中隔,复中中,隔复复,隔复隔,隔复中,隔隔复"};
    for (int g = 0; g < 3; ++g) {
        tick(s, setArrays[g][0], {0, 1, 2, 5, 6, 7, 8, 11, 12, 13, 14, 17, 18, 19, 20, 21});
        for (int i = 0; i < 3; ++i)
            text(setArrays[g][1], i, sets[g][i]);
        text(setArrays[g][1], 3, "003,012,021,102,111");
        text(setArrays[g][1], 4, straight[g]);
    }
    // 胆码 with all nine digit rows.
    tick(s, Arr::chkDan, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    text(Arr::txtDan, 0, "01234");
    text(Arr::txtDan, 1, "01,12,23,34,45,56,67,78,89,90,13,24,35,46,57,68,79");
    for (int r = 0; r < 9; ++r) {
        tick(s, Arr::chkDan, {6 * r + 10, 6 * r + 11, 6 * r + 12, 6 * r + 15});
        s.setText(Arr::txtDan, r + 2, QString::number(r) + QString::number(r + 1));
    }
    // 位和与位差, 位积和与反位积和, 振幅
    const char* wei[6] = {"5-13", "5-13", "5-13", "0-3", "0-3", "0-3"};
    for (int i = 0; i < 6; ++i) {
        tick(s, Arr::chkWei, {2 * i, 2 * i + 1});
        text(Arr::txtWei, i, wei[i]);
    }
    for (int i = 0; i < 2; ++i) {
        tick(s, Arr::chkWj, {2 * i, 2 * i + 1});
        text(Arr::txtWj, i, "20-34");
    }
    for (int i = 0; i < 4; ++i) {
        tick(s, Arr::chkZf, {2 * i, 2 * i + 1});
        text(Arr::txtZf, i, "0-4");
    }
    // 杂项
    tick(s, Arr::chkZX, {0, 1, 2, 3, 4, 5, 25, 26, 6, 8, 10, 11, 12, 13, 15, 21, 22, 24, 16, 17, 20});
    text(Arr::txtZX, 0, "5-9");
    text(Arr::txtZX, 1, "0-4");
    text(Arr::txtZX, 2, "3-6");
    text(Arr::txtZX, 3, "4-9");
    // 历史开奖, 大小比较, 交集
    tick(s, Arr::chkLS, {0, 1});
    s.select(Arr::opLS, 1);
    text(Arr::cboLSMin, 0, "0");
    text(Arr::cboLSMax, 0, "0");
    tick(s, Arr::chkBJ, {0, 1, 2, 3, 4, 5});
    text(Arr::cboBJ, 0, ">=");
    text(Arr::cboBJ, 1, "<");
    text(Arr::cboBJ, 2, "<=");
    tick(s, Arr::chkJJ, {0, 1, 2, 3});
    QString keep, remove;
    for (int i = 0; i < 1000; i += 2)
        keep += QStringLiteral("%1,").arg(i, 3, 10, QLatin1Char('0'));
    for (int i = 1; i < 1000; i += 4)
        remove += QStringLiteral("%1,").arg(i, 3, 10, QLatin1Char('0'));
    s.setText(Arr::txtJJ, 0, keep);
    s.setText(Arr::txtJJ, 1, remove);
    // 自定义公式
    const char* formulas[10] = {"#1+#2+#3>=10", "#1-#2>-1", "#1%2=1",  "#1+#2*2>10", "#12>50",
                                "#123<>123",    "#3/2=2",   "#1/#2>0", "#2*#3<30",   "#13=0,1,2,3,4"};
    for (int i = 0; i < 10; ++i) {
        tick(s, Arr::chkDefine, {i});
        tick(s, Arr::chkDefineCu, {i});
        text(Arr::txtFml, i, formulas[i]);
    }
    return s;
}

// Seven conditions a player commonly sets together: 和值 8-19, 跨度 3-8, no
// 豹子 (相同号个数 0 or 2), 奇数个数 1 or 2, 大数个数 1 or 2, 百位 0-7 (单码
// on 百位) and 个位 neither 0 nor 9 (两码 on 十个: every pair whose second
// digit is 1-8). No total tolerance: a bet leaves at its first failure.
FilterState sevenConditions()
{
    FilterState s;
    tick(s, Arr::chkHe, {0});
    s.setText(Arr::txtHe, 0, QStringLiteral("8-19"));
    tick(s, Arr::chkZX, {25, 16, 17, 18});
    s.setText(Arr::txtZX, 3, QStringLiteral("3-8"));
    for (Arr a : {Arr::chkOdd, Arr::chkDX})
        tick(s, a, {0, 2, 3});
    tick(s, Arr::chkDan, {0, 1, 5, 8});
    s.setText(Arr::txtDan, 0, QStringLiteral("01234567"));
    QString units;
    for (int ten = 0; ten < 10; ++ten)
        for (int unit = 1; unit <= 8; ++unit)
            units += QString::number(ten) + QString::number(unit) + QLatin1Char(',');
    s.setText(Arr::txtDan, 1, units);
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

static void BM_FilterSevenPeerConditions(benchmark::State& state)
{
    const QStringList bets = allStraight();
    const FilterState s = sevenConditions();
    const filterstats::FilterStatistics stats;
    {
        const FilterProgram program(s, stats, 3);
        const int kept = 1000 - runFilter(program, bets, noProgress()).failed;
        if (program.conditions().size() != 7 || kept != 318) {
            state.SkipWithError("the seven conditions do not keep the 318 bets");
            return;
        }
    }
    for (auto _ : state) {
        const FilterProgram program(s, stats, 3);
        benchmark::DoNotOptimize(runFilter(program, bets, noProgress()));
    }
    state.counters["kept"] = 318;
}
BENCHMARK(BM_FilterSevenPeerConditions)->Unit(benchmark::kMicrosecond);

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
    // No draws here: the amplitudes need a latest draw, or the run refuses to start.
    w.statistics().FuNo = statistics().FuNo;
    w.findChild<FilterPages*>(QStringLiteral("SSTab2"))->setState(everyCondition());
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
    return benchsupport::run(argc, argv);
}
