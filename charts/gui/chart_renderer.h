#pragma once
// Draws a chart description with Qt Charts: the chart is built anew for every
// description, so nothing of an earlier chart carries over.

#include "charts/core/chart_description.h"

#include <QColor>

class QChart;

namespace chartstyle {
inline const QColor Line(0, 0, 160);
inline const QColor Marker(255, 0, 0);
inline const QColor Mean(255, 0, 0);
inline const QColor Bar(128, 128, 255);
// 15 twips to a pixel.
inline constexpr double LineWidth = 16 / 15.0;
inline constexpr double MeanWidth = 20 / 15.0;
inline constexpr double BarWidth = 150 / 15.0;
inline constexpr double MarkerSize = 6;
} // namespace chartstyle

// A new chart for the description; the caller owns it.
QChart* renderChart(const charts::ChartDescription& description);
