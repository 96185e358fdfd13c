/*
 * Turns the draws of a range into chart data: trend values per draw, labelled by issue, or class
 * counts for sums, tails, spans, digits and digit intervals. Every path reads a draw's leading
 * noNum digits through drawDigits and values them with the digits and features helpers. The
 * counting charts pass their counts to classCounts, which adds the mean and the closing blank
 * category. The remaining helpers derive issue labels, the label step and the interval width from
 * box text.
 */
#include "charts/core/chart_data.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"
#include "app/core/runtime.h"

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// Only the present values are averaged, and with none present there is no mean. Example: {2, none,
// 4} gives 3.
std::optional<double> meanOf(const std::vector<std::optional<int>>& values)
{
    double sum = 0;
    int n = 0;
    for (const auto& v : values) {
        if (v) {
            sum += *v;
            ++n;
        }
    }
    if (n == 0)
        return std::nullopt;
    return sum / n;
}

// The mean is taken before the blank category is appended, so the trailing empty value never
// counts toward it.
ChartData classCounts(const QStringList& labels, const std::vector<int>& counts)
{
    ChartData data;
    data.labels = labels;
    for (int c : counts)
        data.values.emplace_back(c);
    data.mean = meanOf(data.values);
    // The chart closes with one blank category.
    data.labels << QStringLiteral(" ");
    data.values.emplace_back(std::nullopt);
    return data;
}

QStringList numberLabels(int count)
{
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << QString::number(i);
    return labels;
}

} // namespace

// A negative noNum asks for zero digits instead of a negative count.
std::optional<std::vector<int>> drawDigits(const Draw& draw, int noNum)
{
    return digits::readLeading(draw.number, std::max(noNum, 0));
}

std::optional<int> trendValue(Routine routine, int argument, const Draw& draw, int noNum)
{
    // Positions are 1-based, so argument 1 reads digit index 0; an argument of 0 or above noNum
    // has no value.
    if (routine == Routine::Pos) {
        if (argument < 1 || argument > noNum)
            return std::nullopt;
        return digits::digitOrNone(draw.number, argument - 1);
    }
    auto read = drawDigits(draw, noNum);
    if (!read)
        return std::nullopt;
    switch (routine) {
    case Routine::Count:
        // 1 counts the odd digits, 0 the even ones, 2 the prime ones.
        return int(std::count_if(read->begin(), read->end(), [&](int d) {
            if (argument == 2)
                return digits::isPrime(d);
            // Any argument other than 0, 1 or 2 matches no digit and gives 0.
            return argument == 1 ? digits::isOdd(d) : argument == 0 && !digits::isOdd(d);
        }));
    case Routine::Size:
        // Argument 0 counts the digits that are not big, and any other argument counts the big
        // ones.
        return int(std::count_if(read->begin(), read->end(),
                                 [&](int d) { return argument == 0 ? !digits::isBig(d) : digits::isBig(d); }));
    case Routine::Sum:
        // Argument 1 plots the tail of the sum; any other argument plots the full sum.
        return argument == 1 ? features::sumTail(*read) : features::sum(*read);
    case Routine::Span:
        return features::span(*read);
    case Routine::AC:
        return features::acValue(*read);
    case Routine::Link:
        // Unlike the tables and the filter, the chart does not link 9 and 0.
        return features::consecutiveCount(*read, features::Wrap::None);
    default:
        return std::nullopt;
    }
}

ChartData trendData(Routine routine, int argument, const Draws& draws, int noNum)
{
    ChartData data;
    data.labels.reserve(qsizetype(draws.size()));
    data.values.reserve(draws.size());
    for (const Draw& d : draws) {
        data.labels << issueLabel(d.issue);
        data.values.push_back(trendValue(routine, argument, d, noNum));
    }
    // Position charts get no mean line; every other trend chart does.
    if (routine != Routine::Pos)
        data.mean = meanOf(data.values);
    return data;
}

ChartData distributionData(int kind, const Draws& draws, int noNum)
{
    // Sum charts use 28 classes, 0 to 27, the sums three digits can reach; tail and span charts
    // use 10.
    std::vector<int> counts(kind == 0 ? 28 : 10, 0);
    for (const Draw& d : draws) {
        auto digits = drawDigits(d, noNum);
        if (!digits)
            continue;
        const int sum = features::sum(*digits);
        // Kind 0 classes a draw by its sum, kind 1 by the sum's tail, and any other kind by its
        // span.
        const int cls = kind == 0 ? sum : kind == 1 ? features::tail(sum) : features::span(*digits);
        // Sums of longer numbers have no class.
        if (cls >= 0 && cls < int(counts.size()))
            ++counts[std::size_t(cls)];
    }
    return classCounts(numberLabels(int(counts.size())), counts);
}

ChartData frequencyData(const Draws& draws, int noNum)
{
    std::vector<int> counts(10, 0);
    // Each digit place counts once, so a draw of 3 3 5 adds two to digit 3 and one to digit 5.
    for (const Draw& d : draws)
        if (const auto digits = drawDigits(d, noNum))
            for (int digit : *digits)
                ++counts[std::size_t(digit)];
    return classCounts(numberLabels(10), counts);
}

std::vector<DigitInterval> digitIntervals(int width)
{
    std::vector<DigitInterval> out;
    // A width below 1 gives no intervals, which also keeps the loop below from stepping by zero.
    if (width < 1)
        return out;
    for (int low = 0; low <= 9; low += width) {
        // The last interval is clipped at 9. Example: width 3 gives 0-2, 3-5, 6-8 and 9-9.
        const int high = std::min(low + width - 1, 9);
        out.push_back({low, high, QString::number(low) + QLatin1Char('-') + QString::number(high)});
    }
    return out;
}

ChartData intervalData(int width, const Draws& draws, int noNum)
{
    const std::vector<DigitInterval> intervals = digitIntervals(width);
    std::vector<int> counts(intervals.size(), 0);
    for (const Draw& d : draws)
        if (const auto digits = drawDigits(d, noNum))
            for (int digit : *digits)
                ++counts[std::size_t(digit / width)];
    QStringList labels;
    for (const DigitInterval& i : intervals)
        labels << i.label;
    return classCounts(labels, counts);
}

QString issueLabel(int issue)
{
    // A negative issue falls back to a blank and the last five characters of the formatted issue.
    if (issue < 0)
        return QLatin1Char(' ') + rt::formatIssue(issue).right(5);
    // The last five digits of the zero-padded issue.
    QString label(6, QLatin1Char(' '));
    // Five digits are kept and written from index 5 leftward, which zero-pads short issues.
    // Example: 2001 becomes " 02001" and 1234567 becomes " 34567".
    int v = issue % 100000;
    for (int i = 5; i >= 1; --i, v /= 10)
        label[i] = QLatin1Char(char('0' + v % 10));
    return label;
}

int labelStep(int drawCount)
{
    // drawCount / 10 is turned into a whole number by rt::toWhole. When that gives no value the
    // step is 1, and a result of 0 is raised to 1. Example: 250 draws label every 25th draw.
    const auto k = rt::toWhole(drawCount / 10.0, 0, 1 << 30);
    return std::max<int>(1, int(k.value_or(1)));
}

std::optional<int> intervalWidth(const QString& boxText)
{
    const QString t = rt::trim(boxText);
    if (t.isEmpty())
        return std::nullopt;
    // Empty text, text that is not numeric, and values outside 2-5 all give no width.
    const auto v = rt::numericValue(t);
    if (!v || *v < 2 || *v > 5)
        return std::nullopt;
    return int(rt::toInt16(*v).value_or(0));
}

} // namespace charts
