/*
 * Times rt::formatPercent at two decimals, and steps the value on each iteration so no two calls
 * format the same number.
 */
#include "app/core/runtime.h"

#include <benchmark/benchmark.h>

static void BM_FormatPercent(benchmark::State& state)
{
    double v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::formatPercent(v, 2));
        v += 0.0001;
    }
}
BENCHMARK(BM_FormatPercent);

BENCHMARK_MAIN();
