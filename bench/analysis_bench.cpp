// Every built analysis type over the whole national history: the engine alone,
// and the engine with the fill of the window's grid. A type registered with
// the analysis engine is measured without further entries here.
#include "app/gui/flex_grid.h"
#include "tables/core/analysis_engine.h"
#include "tables/gui/analysis_grid.h"

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

// Covers the whole history: start and end issue come from the first and last draw, and stay at
// their defaults when the history is empty. drawByIssue finds no draw for any issue.
ana::AnalysisInput historyInput()
{
    ana::AnalysisInput in;
    in.draws = benchsupport::nationalHistory();
    if (!in.draws.empty()) {
        in.startIssue = in.draws.front().issue;
        in.endIssue = in.draws.back().issue;
    }
    in.playName = QStringLiteral("全国3D彩");
    in.intervalText = QStringLiteral("3");
    in.hotText = QStringLiteral("7");
    in.drawByIssue = [](int) { return std::optional<Draw>(); };
    return in;
}

const ana::AnalysisInput& input()
{
    // Built on first call and shared by every benchmark, so the history is loaded and copied once.
    static const ana::AnalysisInput in = historyInput();
    return in;
}

void engineOnly(benchmark::State& state, int type)
{
    const ana::AnalysisRegistry& reg = ana::AnalysisRegistry::instance();
    for (auto _ : state) {
        ana::AnalysisResult res = reg.run(type, input());
        benchmark::DoNotOptimize(res.table.rows());
    }
    // The counter records the draw count alongside the timings.
    state.counters["draws"] = double(input().draws.size());
}

void engineAndGrid(benchmark::State& state, int type)
{
    const ana::AnalysisRegistry& reg = ana::AnalysisRegistry::instance();
    // One grid, sized once outside the loop, is refilled by fillAnalysisGrid on every iteration.
    FlexGrid grid;
    grid.resize(1280, 800);
    for (auto _ : state) {
        ana::AnalysisResult res = reg.run(type, input());
        fillAnalysisGrid(grid, res.table);
        benchmark::DoNotOptimize(grid.rows());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::run(argc, argv, [] {
        // Type numbers run from 0 to kTypes - 1. Numbers without a registered type are skipped,
        // and each present type gives two benchmarks, for example BM_Engine/type2 and
        // BM_EngineAndGrid/type2.
        for (int type = 0; type < ana::AnalysisRegistry::kTypes; ++type) {
            if (!ana::AnalysisRegistry::instance().has(type))
                continue;
            benchmark::RegisterBenchmark(("BM_Engine/type" + std::to_string(type)).c_str(), engineOnly, type)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_EngineAndGrid/type" + std::to_string(type)).c_str(), engineAndGrid, type)
                ->Unit(benchmark::kMillisecond);
        }
    });
}
