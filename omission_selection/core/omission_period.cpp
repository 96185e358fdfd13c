/*
 * Turns the text of the period box into a Period, then a Period into the slice of draws the tables
 * analyse.
 */
#include "omission_selection/core/omission_period.h"

#include "app/core/runtime.h"

#include <algorithm>
#include <limits>

namespace omission {

Period resolvePeriod(const QString& text, int drawCount)
{
    Period p;
    const QString t = rt::trim(text);
    if (t.isEmpty()) {
        p.empty = true;
        return p;
    }
    if (t == QStringLiteral("全部")) {
        p.all = true;
        return p;
    }
    const std::optional<double> v = rt::numericValue(t);
    // Text that is not a number, or that asks for more draws than exist, falls back to every draw
    // and asks the box to show 全部.
    if (!v || *v > double(drawCount)) {
        p.all = true;
        p.showAll = true;
        return p;
    }
    p.latest = rt::toWhole(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value_or(0);
    return p;
}

DrawRange omissionRange(const Period& p, int drawCount)
{
    if (p.empty)
        return {drawCount, 0};
    if (p.all)
        return {0, std::max(drawCount, 0)};
    // E.g. 100 draws and a period of 30 give {70, 30}; a period of -5 clamps to {100, 0}.
    const long long n = std::clamp<long long>(p.latest, 0, drawCount);
    return {int(drawCount - n), int(n)};
}

} // namespace omission
