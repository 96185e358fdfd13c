// The data of every chart over the full national history (8,690 draws), and
// drawing one trend chart of 100 draws.

#include "charts/core/chart_description.h"
#include "charts/gui/chart_renderer.h"

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

const Draws& history()
{
    return benchsupport::nationalHistory();
}

// Spans the given draws from first to last issue. The draws must not be empty, since front and
// back are read without a check.
charts::ChartRequest request(int option, const Draws& draws)
{
    charts::ChartRequest r;
    r.play = QStringLiteral("全国3D彩");
    r.typeIndex = option;
    r.startIssue = draws.front().issue;
    r.endIssue = draws.back().issue;
    return r;
}

void BM_ChartData(benchmark::State& state)
{
    // The argument is the chart type, from the DenseRange 0 to kChartTypeCount - 1 below, and its
    // caption becomes the label.
    const int option = int(state.range(0));
    const Draws& draws = history();
    const charts::ChartRequest r = request(option, draws);
    for (auto _ : state)
        benchmark::DoNotOptimize(charts::describeChart(r, draws));
    state.SetLabel(charts::chartCaption(option).toStdString());
}
BENCHMARK(BM_ChartData)->DenseRange(0, charts::kChartTypeCount - 1)->Unit(benchmark::kMillisecond);

// Building the chart and painting it at the window's size, as the screen does.
void BM_RenderTrend100(benchmark::State& state)
{
    const Draws& all = history();
    // Takes the last 100 draws, so the history must hold at least 100.
    const Draws draws(all.end() - 100, all.end());
    const charts::ChartDescription d = charts::describeChart(request(0, draws), draws);
    QChartView view;
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(1100, 680);
    // The painting target has the view's size and is reused by every iteration.
    QImage image(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // setChart hands the new chart to the view and releases the old one, so the old chart is
        // deleted here after the swap.
        QChart* old = view.chart();
        view.setChart(renderChart(d));
        delete old;
        QPainter p(&image);
        view.render(&p);
    }
}
BENCHMARK(BM_RenderTrend100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::run(argc, argv);
}
