#pragma once
// Everything a chart shows, decided from the chosen chart type and the draws
// of the range; the window's renderer only draws it.

#include "charts/core/chart_data.h"

#include <QString>

namespace charts {

struct ValueScale
{
    double minimum = 0;
    double maximum = 1;
    int divisions = 1; // major divisions between minimum and maximum
};

struct ChartDescription
{
    QString title;
    QString xTitle;
    QString yTitle;
    // Distribution and frequency charts: bars up from the axis, every category
    // labelled. Trend charts: a line through marked points.
    bool bars = false;
    ChartData data;
    int labelStep = 1; // a category label and tick every labelStep categories
    ValueScale yScale;
    bool valueLabels = false; // each point shows its value
};

struct ChartRequest
{
    QString play;      // the active play, the title's first part
    int typeIndex = 0; // 0-17, the window's option
    int startIssue = 0;
    int endIssue = 0;
    int noNum = 3;
    int intervalWidth = 3; // the interval chart only
};

// Points show their values only where there is room for them.
inline constexpr int kMaxValueLabels = 50;

ChartDescription describeChart(const ChartRequest& request, const Draws& draws);

// An automatic value scale from 0: 1, 2 or 5 times a power of ten per
// division, at most ten divisions, the top above the largest value.
ValueScale automaticScale(double largest);

} // namespace charts
