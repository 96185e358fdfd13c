/*
 * Decides everything a chart shows from a request and the draws of its range. describeChart looks
 * up the chart type and builds its data with the chart_data functions. It then picks the titles,
 * bars or line, the label step and a value scale. Count, size, AC, link and position charts get
 * fixed scales, and every other chart gets an automatic one.
 */
#include "charts/core/chart_description.h"

#include <cmath>

namespace charts {

namespace {

// A fixed scale from 0 to top, with one division per unit.
ValueScale manualScale(int top)
{
    return {0, double(top), top};
}

// The maximum starts at 0, so data with no positive value gives 0, and automaticScale then falls
// back to a 0-1 scale.
double largestValue(const ChartData& data)
{
    double m = 0;
    for (const auto& v : data.values)
        if (v && *v > m)
            m = *v;
    return m;
}

QString rangeText(const ChartRequest& r)
{
    return QString::number(r.startIssue) + QStringLiteral("期至第") + QString::number(r.endIssue) +
           QStringLiteral("期)");
}

} // namespace

ValueScale automaticScale(double largest)
{
    // Zero, negative and NaN maxima get a 0-1 scale.
    if (!(largest > 0))
        return manualScale(1);
    // Steps of 1, 2, 5, 10, 20, 50 and so on are tried in turn, and the first step that reaches
    // above largest in at most ten divisions is taken. Example: for 37, steps 1 and 2 need 38 and
    // 19 divisions, so step 5 wins with a top of 40 in 8 divisions.
    for (double power = 1;; power *= 10)
        for (double m : {1.0, 2.0, 5.0}) {
            const double step = m * power;
            const double n = std::floor(largest / step) + 1;
            if (n <= 10)
                return {0, n * step, int(n)};
        }
}

ChartDescription describeChart(const ChartRequest& r, const Draws& draws)
{
    // at throws for a type index outside the table.
    const ChartType& type = chartTypes().at(std::size_t(r.typeIndex));
    const QString caption = QString::fromUtf8(type.caption);
    ChartDescription d;
    d.title = r.play + caption;
    // The y title keeps the caption's first characters: 3 for AC charts, 4 for all others.
    d.yTitle = caption.left(type.routine == Routine::AC ? 3 : 4);

    if (isTrend(type.routine)) {
        d.data = trendData(type.routine, type.argument, draws, r.noNum);
        d.xTitle = QStringLiteral("期数(第") + rangeText(r);
        d.labelStep = labelStep(int(draws.size()));
        switch (type.routine) {
        case Routine::Count:
        case Routine::Size:
            d.yScale = manualScale(r.noNum + 1);
            break;
        case Routine::AC:
            d.yScale = manualScale(r.noNum + 4);
            break;
        case Routine::Link:
            d.yScale = manualScale(4);
            break;
        case Routine::Pos:
            d.yScale = manualScale(10);
            break;
        default:
            d.yScale = automaticScale(largestValue(d.data));
            break;
        }
    } else {
        // Indexed by the distribution routine's argument, 0, 1 or 2.
        static const char* const distTitles[] = {"和值(第", "合值(第", "跨度(第"};
        QString xPrefix;
        if (type.routine == Routine::Dist) {
            d.data = distributionData(type.argument, draws, r.noNum);
            xPrefix = QString::fromUtf8(distTitles[type.argument]);
        } else if (type.routine == Routine::Freq) {
            d.data = frequencyData(draws, r.noNum);
            xPrefix = QStringLiteral("号码(第");
        } else {
            d.data = intervalData(r.intervalWidth, draws, r.noNum);
            xPrefix = QStringLiteral("号码分布区间(第");
        }
        d.bars = true;
        d.xTitle = xPrefix + rangeText(r);
        d.labelStep = 1;
        d.yScale = automaticScale(largestValue(d.data));
    }
    // The closing blank category counts toward the limit, so a counting chart shows value labels
    // with at most 49 real categories.
    d.valueLabels = d.data.labels.size() <= kMaxValueLabels;
    return d;
}

} // namespace charts
