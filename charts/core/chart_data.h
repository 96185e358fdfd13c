#pragma once
// The data of every chart of the chart window as pure functions of the draws
// of a range: category labels, one value per category and the mean the chart
// draws as a line.

#include "charts/core/chart_types.h"
#include "store/core/draw.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace charts {

struct ChartData
{
    QStringList labels;                     // one per category, in order
    std::vector<std::optional<int>> values; // a category without a value has none
    std::optional<double> mean;             // of the values present; none draws no mean line
};

// The first noNum digits of a drawn number; none when one of them is not a digit.
std::optional<std::vector<int>> drawDigits(const Draw& draw, int noNum);

// The value a trend chart plots for one draw; none when the number cannot be valued.
std::optional<int> trendValue(Routine routine, int argument, const Draw& draw, int noNum);

// One category per draw, labelled by issueLabel.
ChartData trendData(Routine routine, int argument, const Draws& draws, int noNum);
// Sums (kind 0, classes 0-27), sums mod 10 (1) or spans (2), one count per
// draw, then one blank category without a value.
ChartData distributionData(int kind, const Draws& draws, int noNum);
// How many digit places hold each digit 0-9, then one blank category.
ChartData frequencyData(const Draws& draws, int noNum);

struct DigitInterval
{
    int low = 0;
    int high = 0;
    QString label;
};
// Intervals of `width` digits from 0; a short last one ends at 9.
std::vector<DigitInterval> digitIntervals(int width);
// How many digit places fall into each interval, then one blank category.
ChartData intervalData(int width, const Draws& draws, int noNum);

// A blank and the last five digits of the issue, zero-padded: " 02001".
QString issueLabel(int issue);
// A trend chart labels every k-th draw: k = N / 10, halves to even, at least 1.
int labelStep(int drawCount);
// The interval box's width 2-5; none for any other text.
std::optional<int> intervalWidth(const QString& boxText);

} // namespace charts
