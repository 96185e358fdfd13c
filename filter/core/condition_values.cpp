/*
 * Computes per-bet digit measures for the condition rows, mostly by handing off to digits:: and
 * features::. It adds the 单码 and 两码 checks, which test position bits against a digit mask or
 * against pair counts taken from a box text.
 */
#include "filter/core/condition_values.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"

#include <algorithm>

namespace cond {

int evenSum(Digits d)
{
    return features::classSum(d, digits::kEvenDigits);
}

int oddSum(Digits d)
{
    return features::classSum(d, digits::kOddDigits);
}

int bigSum(Digits d)
{
    return features::classSum(d, digits::kBigDigits);
}

int smallSum(Digits d)
{
    return features::classSum(d, digits::kSmallDigits);
}

int roadCount(Digits d, int road)
{
    return int(std::count_if(d.begin(), d.end(), [road](int v) { return digits::road(v) == road; }));
}

bool fixedDigitHolds(Digits d, unsigned positions, std::uint16_t valueDigits)
{
    // Only bits 0..2 are read, and positions beyond the span are skipped.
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
        // d[a]*10+d[b] is the ordered pair's keyIndex, so pairCounts needs 100 entries; digits
        // 4,7,2 with bit 1 (百个) look up key 42.
        if (pairCounts[std::size_t(d[a] * 10 + d[b])] > 0)
            return true;
    }
    return false;
}

std::optional<std::array<int, 3>> latestDigits(const QString& latest, int count)
{
    return digits::readLeading<std::array<int, 3>>(latest, count);
}

std::optional<int> latestDigitAt(const QString& latest, int position)
{
    return digits::digitOrNone(latest, position);
}

} // namespace cond
