// Each omission list over the full national history (8,690 draws): the
// engine alone, and the engine with the grid fill of the window.

#include "app/gui/flex_grid.h"
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/gui/omission_grid.h"

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

// The lists measured; add a list here when it is registered.
const int kBenchLists[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                           22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};

const Draws& history()
{
    return benchsupport::nationalHistory();
}

omission::ListRequest fullRequest()
{
    omission::ListRequest r;
    r.draws = &history();
    r.period = omission::ListPeriod{1, int(history().size())};
    return r;
}

void BM_Engine(benchmark::State& state)
{
    const int list = int(state.range(0));
    const omission::ListRequest r = fullRequest();
    for (auto _ : state)
        benchmark::DoNotOptimize(omission::ListCatalogue::instance().build(list, r));
    state.SetLabel(omission::listCaption(list).toStdString());
}

void BM_EngineAndGrid(benchmark::State& state)
{
    const int list = int(state.range(0));
    const omission::ListRequest r = fullRequest();
    FlexGrid grid;
    grid.setFixedCols(0);
    for (auto _ : state) {
        grid.setRedraw(false);
        SetUpOmissionGrid(grid);
        FillOmissionGrid(grid, omission::ListCatalogue::instance().build(list, r));
        grid.setRedraw(true);
    }
    state.SetLabel(omission::listCaption(list).toStdString());
}

// The digit-group lists of three to seven digits (三码 … 七码) one after the other.
void BM_DigitGroups3To7(benchmark::State& state)
{
    const omission::ListRequest r = fullRequest();
    for (auto _ : state)
        for (int list = 29; list <= 33; ++list)
            benchmark::DoNotOptimize(omission::ListCatalogue::instance().build(list, r));
}

void lists(benchmark::internal::Benchmark* b)
{
    for (int list : kBenchLists)
        b->Arg(list);
}

BENCHMARK(BM_Engine)->Apply(lists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineAndGrid)->Apply(lists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DigitGroups3To7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::run(argc, argv);
}
