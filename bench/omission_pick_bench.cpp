// The six omission tables of the straight- and box-omission windows over the
// whole national history: the engine alone, and the engine with the grids
// filled as the windows' analysis buttons do it.
#include "app/core/globals.h"
#include "app/core/program_folder.h"
#include "omission_selection/core/omission_tables.h"
#include "omission_selection/gui/frm_yi_lou.h"
#include "omission_selection/gui/frm_zx_yi_lou.h"
#include "store/core/draw_database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

const Draws& history()
{
    return benchsupport::nationalHistory();
}

// The drawn numbers of the history, oldest first, as the windows hand them to the engine.
QStringList historyNumbers()
{
    QStringList numbers;
    for (const Draw& d : history())
        numbers << d.number;
    return numbers;
}

void BM_SixTablesEngine(benchmark::State& state)
{
    const QStringList numbers = historyNumbers();
    for (auto _ : state)
        for (omissionpick::TableKind k : omissionpick::kAllTables)
            benchmark::DoNotOptimize(omissionpick::buildTable(k, numbers).rows.size());
    state.counters["draws"] = double(numbers.size());
}
BENCHMARK(BM_SixTablesEngine)->Unit(benchmark::kMillisecond);

// The straight one-digit table alone: 百, 十 and 个 by digit with their statistics.
void BM_StraightOneDigitTable(benchmark::State& state)
{
    const QStringList numbers = historyNumbers();
    for (auto _ : state)
        benchmark::DoNotOptimize(omissionpick::buildTable(omissionpick::TableKind::StraightOne, numbers).rows.size());
    state.counters["draws"] = double(numbers.size());
}
BENCHMARK(BM_StraightOneDigitTable)->Unit(benchmark::kMicrosecond);

// The straight and the box one-digit tables: a digit by position and a digit anywhere.
void BM_OneDigitTables(benchmark::State& state)
{
    const QStringList numbers = historyNumbers();
    const omissionpick::TableKind kinds[] = {omissionpick::TableKind::StraightOne, omissionpick::TableKind::BoxOne};
    for (auto _ : state)
        benchmark::DoNotOptimize(omissionpick::buildTables(kinds, numbers).size());
    state.counters["draws"] = double(numbers.size());
}
BENCHMARK(BM_OneDigitTables)->Unit(benchmark::kMicrosecond);

void BM_SixTablesWithGrids(benchmark::State& state)
{
    QTemporaryDir dir;
    setProgramFolderForTesting(dir.path());
    DrawDatabase::ensureCreated();
    gTableName = QStringLiteral("全国3D彩");
    {
        DrawDatabase db;
        db.insertDraws(gTableName, history());
    }
    frmYiLou straight;
    frmZxYiLou box;
    for (auto _ : state)
        for (OmissionPickWindow* w :
             {static_cast<OmissionPickWindow*>(&straight), static_cast<OmissionPickWindow*>(&box)}) {
            w->cmdOne_Click();
            w->cmdTwo_Click();
            w->cmdThree_Click();
        }
}
BENCHMARK(BM_SixTablesWithGrids)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::run(argc, argv);
}
