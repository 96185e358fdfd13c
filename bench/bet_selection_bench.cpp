// Bet generation and the straight/box conversions: the core loops alone, and
// the window's buttons with the grid and the progress window.
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "selection/core/bet_generation.h"
#include "selection/core/bet_list.h"
#include "selection/gui/frm_wheel.h"

#include <QRadioButton>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
// Every digit is allowed at each of the three positions, so the straight generation covers 10 × 10
// × 10 = 1000 bets.
const QString kAll = QStringLiteral("0123456789");
}

static void BM_GenerateAllStraightBets(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(generateBets({kAll, kAll, kAll}, BetType::Straight));
}
BENCHMARK(BM_GenerateAllStraightBets);

static void BM_GenerateAllBoxBets(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(generateBets({kAll, kAll, kAll}, BetType::AllBox));
}
BENCHMARK(BM_GenerateAllBoxBets);

static void BM_GenerateGroup6Bets(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(generateBets({kAll, kAll, kAll}, BetType::Group6));
}
BENCHMARK(BM_GenerateGroup6Bets);

static void BM_StraightToBox1000(benchmark::State& state)
{
    // The input list is built once outside the loop, so only the conversion is timed.
    const QStringList straight = generateBets({kAll, kAll, kAll}, BetType::Straight);
    for (auto _ : state)
        benchmark::DoNotOptimize(betlist::straightToBox(straight));
}
BENCHMARK(BM_StraightToBox1000);

static void BM_BoxToStraight220(benchmark::State& state)
{
    // The 220 in the name matches choosing three of ten digits with repetition: C(12, 3) = 220.
    const QStringList box = generateBets({kAll, kAll, kAll}, BetType::AllBox);
    for (auto _ : state)
        benchmark::DoNotOptimize(betlist::boxToStraight(box));
}
BENCHMARK(BM_BoxToStraight220);

// The window: "投  注" for the 1000 straight bets, then "单转组" and "组转单".
static void BM_WindowGenerateAndConvert(benchmark::State& state)
{
    gNoNum = 3;
    frmWheel w;
    w.findChild<QRadioButton*>(QStringLiteral("opType_0"))->setChecked(true);
    w.cmdSelectNo_Click();
    // One generation outside the timing checks the setup: 1001 rows is one more than the 1000
    // straight bets, and any other count skips the benchmark.
    if (w.findChild<FlexGrid*>(QStringLiteral("ms3"))->rows() != 1001) {
        state.SkipWithError("generation did not run");
        return;
    }
    // Each iteration generates the list again before converting it to box and back.
    for (auto _ : state) {
        w.cmdSelectNo_Click();
        w.cmdDxToZx_Click();
        w.cmdZxToDx_Click();
    }
}
BENCHMARK(BM_WindowGenerateAndConvert)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchsupport::run(argc, argv);
}
