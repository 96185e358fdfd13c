/*
 * Holds the table of the eighteen chart types in option order, built once on first use.
 * chartCaption decodes an entry's UTF-8 caption. isTrend separates the per-draw trend routines
 * from the class-counting ones.
 */
#include "charts/core/chart_types.h"

namespace charts {

const std::array<ChartType, kChartTypeCount>& chartTypes()
{
    // The position in this table is the window's option id and ChartRequest::typeIndex.
    // kIntervalChart must stay the index of the Interval entry.
    static const std::array<ChartType, kChartTypeCount> types{{
        {"奇数个数走势图", Routine::Count, 1},
        {"偶数个数走势图", Routine::Count, 0},
        {"小数个数走势图", Routine::Size, 0},
        {"大数个数走势图", Routine::Size, 1},
        {"和值走势图", Routine::Sum, 0},
        {"合值走势图", Routine::Sum, 1},
        {"和值分布图", Routine::Dist, 0},
        {"合值分布图", Routine::Dist, 1},
        {"号码频率直方图", Routine::Freq, 0},
        {"区间频率", Routine::Interval, 0},
        {"AC值走势图", Routine::AC, 0},
        {"连号个数走势图", Routine::Link, 0},
        {"跨度走势图", Routine::Span, 0},
        {"跨度分布图", Routine::Dist, 2},
        {"质数个数走势图", Routine::Count, 2},
        {"百位号码走势图", Routine::Pos, 1},
        {"十位号码走势图", Routine::Pos, 2},
        {"个位号码走势图", Routine::Pos, 3},
    }};
    return types;
}

QString chartCaption(int index)
{
    return QString::fromUtf8(chartTypes().at(std::size_t(index)).caption);
}

bool isTrend(Routine routine)
{
    return routine != Routine::Dist && routine != Routine::Freq && routine != Routine::Interval;
}

} // namespace charts
