#pragma once
// The eighteen chart types of the chart window, in the order of its option
// buttons: caption, the routine that draws it and that routine's argument.

#include <QString>

#include <array>

namespace charts {

enum class Routine
{
    Count,    // odd (1), even (0) or prime (2) digits per draw
    Size,     // small (0) or big (other) digits per draw
    Sum,      // digit sum (0) or sum mod 10 (1)
    Dist,     // distribution of sums (0), sums mod 10 (1) or spans (2)
    Freq,     // frequency of each digit
    Interval, // frequency of digit intervals
    AC,       // AC value per draw
    Link,     // digits in a consecutive pair per draw
    Span,     // span per draw
    Pos,      // digit at position 1, 2 or 3
};

struct ChartType
{
    const char* caption; // UTF-8
    Routine routine;
    int argument;
};

inline constexpr int kChartTypeCount = 18;
inline constexpr int kIntervalChart = 9;

const std::array<ChartType, kChartTypeCount>& chartTypes();
QString chartCaption(int index);
// Trend charts plot one value per draw; the others count classes as bars.
bool isTrend(Routine routine);

} // namespace charts
