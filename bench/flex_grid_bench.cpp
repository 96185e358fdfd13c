// Filling and sorting the largest grids the system shows: 8,000 rows x 30 columns.
#include "app/gui/flex_grid.h"

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <random>

namespace {
constexpr int kRows = 8000;
constexpr int kCols = 30;

QString cellText(std::mt19937& rng, int col)
{
    std::uniform_int_distribution<int> d(0, 99999);
    const int v = d(rng);
    // The column decides the format. With v = 12345, column 0 gives "12345", column 1 gives
    // "12.45%" (12345 / 1000 = 12, 12345 % 100 = 45) and column 2 gives "和值25" (12345 % 28 = 25).
    switch (col % 3) {
    case 0:
        return QString::number(v);
    case 1:
        return QStringLiteral("%1.%2%").arg(v / 1000).arg(v % 100, 2, 10, QLatin1Char('0'));
    default:
        return QStringLiteral("和值%1").arg(v % 28);
    }
}

void fill(FlexGrid& g)
{
    // A fixed seed gives the same cells on every fill.
    std::mt19937 rng(7);
    // Redraw stays off while the 240,000 cells are written and is turned back on at the end.
    g.setRedraw(false);
    g.setFixedCols(0);
    g.setCols(kCols);
    // Row 0 is left unfilled, and the data rows run from 1 to kRows.
    g.setRows(kRows + 1);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            g.setTextMatrix(r, c, cellText(rng, c));
    g.setRowBackColor(kRows / 2, qRgb(255, 255, 0));
    g.setRedraw(true);
}

void BM_FillGrid(benchmark::State& state)
{
    for (auto _ : state) {
        FlexGrid g;
        fill(g);
        benchmark::DoNotOptimize(g.rows());
    }
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);

void sortBench(benchmark::State& state, int col, FlexGrid::SortOrder up, FlexGrid::SortOrder down)
{
    FlexGrid g;
    fill(g);
    // The direction alternates each iteration, so every sort reorders rows that the previous one
    // left sorted the other way.
    bool ascending = true;
    for (auto _ : state) {
        g.setRedraw(false);
        g.sortRows(1, kRows, col, col, ascending ? up : down);
        g.setRedraw(true);
        ascending = !ascending;
    }
}

void BM_SortNumeric(benchmark::State& state)
{
    // Column 1 holds the percent texts, and column 2, used below, holds the 和值 texts.
    sortBench(state, 1, FlexGrid::SortOrder::NumericAscending, FlexGrid::SortOrder::NumericDescending);
}
BENCHMARK(BM_SortNumeric)->Unit(benchmark::kMillisecond);

void BM_SortText(benchmark::State& state)
{
    sortBench(state, 2, FlexGrid::SortOrder::TextAscending, FlexGrid::SortOrder::TextDescending);
}
BENCHMARK(BM_SortText)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return benchsupport::run(argc, argv);
}
