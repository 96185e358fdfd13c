#include "filter/core/condition_values.h"

#include <algorithm>
#include <cstdlib>

namespace cond {

namespace {

template <typename Pred> int sumWhere(Digits d, Pred keep)
{
    int s = 0;
    for (int v : d)
        if (keep(v))
            s += v;
    return s;
}

} // namespace

int digitSum(Digits d)
{
    return sumWhere(d, [](int) { return true; });
}

int sumTail(Digits d)
{
    return digitSum(d) % 10;
}

int evenSum(Digits d)
{
    return sumWhere(d, [](int v) { return v % 2 == 0; });
}

int oddSum(Digits d)
{
    return sumWhere(d, [](int v) { return v % 2 == 1; });
}

int bigSum(Digits d)
{
    return sumWhere(d, [](int v) { return v >= 5; });
}

int smallSum(Digits d)
{
    return sumWhere(d, [](int v) { return v <= 4; });
}

int roadCount(Digits d, int road)
{
    return int(std::count_if(d.begin(), d.end(), [road](int v) { return v % 3 == road; }));
}

int bigMiddleSmall(int digit)
{
    return digit >= 7 ? 0 : (digit >= 3 ? 1 : 2);
}

int remainderSum(Digits d, int k)
{
    int s = 0;
    for (int v : d)
        s += v % k;
    return s;
}

bool fixedDigitHolds(Digits d, unsigned positions, std::uint16_t valueDigits)
{
    if ((positions & 7u) == 0)
        return true;
    for (int p = 0; p < 3 && p < int(d.size()); ++p)
        if (((positions >> p) & 1u) && ((valueDigits >> d[p]) & 1u))
            return true;
    return false;
}

bool fixedPairHolds(Digits d, unsigned pairs, const std::vector<int>& pairCounts)
{
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    if ((pairs & 7u) == 0)
        return true;
    for (int i = 0; i < 3; ++i) {
        const auto [a, b] = kPairs[i];
        if (!((pairs >> i) & 1u) || b >= int(d.size()))
            continue;
        if (pairCounts[std::size_t(d[a] * 10 + d[b])] > 0)
            return true;
    }
    return false;
}

int positionSumOrDifference(Digits d, int row)
{
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const auto [a, b] = kPairs[row % 3];
    return row < 3 ? d[a] + d[b] : std::abs(d[a] - d[b]);
}

int positionProductSum(Digits d)
{
    return d[0] + d[1] * 2 + d[2] * 3;
}

int reversePositionProductSum(Digits d)
{
    return d[0] * 3 + d[1] * 2 + d[2];
}

std::optional<std::array<int, 3>> latestDigits(const QString& latest, int count)
{
    std::array<int, 3> l{};
    if (count < 0 || count > 3 || latest.size() < count)
        return std::nullopt;
    for (int p = 0; p < count; ++p) {
        const QChar c = latest.at(p);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        l[p] = c.unicode() - u'0';
    }
    return l;
}

std::optional<int> latestDigitAt(const QString& latest, int position)
{
    if (position < 0 || position >= latest.size())
        return std::nullopt;
    const QChar c = latest.at(position);
    if (c < u'0' || c > u'9')
        return std::nullopt;
    return c.unicode() - u'0';
}

int sumAmplitude(Digits d, const std::array<int, 3>& latest)
{
    return std::abs(digitSum(d) - latest[0] - latest[1] - latest[2]);
}

int positionAmplitude(Digits d, int latestDigit, int position)
{
    return std::abs(d[position] - latestDigit);
}

int minAmplitude(Digits d, const std::array<int, 3>& latest)
{
    int m = 9;
    for (int p = 0; p < int(d.size()) && p < 3; ++p)
        m = std::min(m, positionAmplitude(d, latest[p], p));
    return m;
}

} // namespace cond
