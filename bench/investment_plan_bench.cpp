#include "selection/core/investment_plan.h"

#include <benchmark/benchmark.h>

// The longest searches: a target just below what the prize can return, so the
// multiple climbs to the million stop, and the longest plan the inputs allow.
static void BM_PlanToTheMillionStop(benchmark::State& state)
{
    const investplan::Inputs in{32767, 1, 1, 3, 49};
    for (auto _ : state)
        benchmark::DoNotOptimize(investplan::makePlan(in));
}
BENCHMARK(BM_PlanToTheMillionStop)->Unit(benchmark::kMillisecond);

static void BM_LongestPlan(benchmark::State& state)
{
    const investplan::Inputs in{32767, 1, 1, 32767, 50};
    for (auto _ : state)
        benchmark::DoNotOptimize(investplan::makePlan(in));
}
BENCHMARK(BM_LongestPlan)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
