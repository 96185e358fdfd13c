#include "omission_lists/core/omission_period.h"

#include "app/core/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace omission {

namespace {

enum class Asks
{
    Nothing,  // blank text
    AllWord,  // "全部"
    AllDraws, // no number, or more than the draws
    Latest,   // a number of latest draws, not yet rounded
};

struct Asked
{
    Asks what = Asks::Nothing;
    double latest = 0;
};

// What both readings of a period text share.
Asked readPeriodText(const QString& text, int drawCount)
{
    const QString t = rt::trim(text);
    if (t.isEmpty())
        return {Asks::Nothing};
    if (t == QStringLiteral("全部"))
        return {Asks::AllWord};
    const std::optional<double> v = rt::numericValue(t);
    if (!v || *v > double(drawCount))
        return {Asks::AllDraws};
    return {Asks::Latest, *v};
}

} // namespace

PeriodChoice periodBelowOneMeansAll(const QString& text, int drawCount)
{
    PeriodChoice c;
    const int d = std::max(drawCount, 0);
    const Asked a = readPeriodText(text, d);
    if (a.what == Asks::Nothing) {
        c.empty = true;
        return c;
    }
    c.bounds = ListPeriod{1, d};
    // A period that rounds below one draw has nothing to analyse: it is
    // taken like a text that is not a number, and so is "全部".
    const double p = std::nearbyint(a.latest);
    if (a.what != Asks::Latest || !(p >= 1)) {
        c.showAll = true;
        return c;
    }
    c.bounds.first = d - int(p) + 1;
    return c;
}

Period periodBelowOneMeansNone(const QString& text, int drawCount)
{
    Period p;
    const Asked a = readPeriodText(text, drawCount);
    switch (a.what) {
    case Asks::Nothing:
        p.empty = true;
        break;
    case Asks::AllWord:
        p.all = true;
        break;
    case Asks::AllDraws:
        p.all = true;
        p.showAll = true;
        break;
    case Asks::Latest:
        p.latest = rt::toWhole(a.latest, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value_or(0);
        break;
    }
    return p;
}

DrawRange omissionRange(const Period& p, int drawCount)
{
    if (p.empty)
        return {drawCount, 0};
    if (p.all)
        return {0, std::max(drawCount, 0)};
    const long long n = std::clamp<long long>(p.latest, 0, drawCount);
    return {int(drawCount - n), int(n)};
}

} // namespace omission
