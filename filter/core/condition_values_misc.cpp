#include "filter/core/condition_values_misc.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace cond {

namespace {

int distinctCount(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return int(std::unique(values.begin(), values.end()) - values.begin());
}

} // namespace

int largestDigit(Digits sorted)
{
    return sorted.back();
}

int smallestDigit(Digits sorted)
{
    return sorted.front();
}

int averageDigit(Digits d)
{
    // A remainder below half rounds down, above half up; a half cannot occur
    // for three digits.
    const int n = int(d.size());
    return (digitSum(d) * 2 + n) / (2 * n);
}

int digitSpan(Digits sorted)
{
    return sorted.back() - sorted.front();
}

int acValue(Digits sorted)
{
    std::vector<int> diffs;
    for (size_t j = 0; j < sorted.size(); ++j)
        for (size_t k = j + 1; k < sorted.size(); ++k)
            diffs.push_back(sorted[k] - sorted[j]);
    return distinctCount(std::move(diffs));
}

std::optional<int> groupSixType(Digits sorted)
{
    const size_t n = sorted.size();
    for (size_t i = 0; i + 1 < n; ++i)
        if (sorted[i] == sorted[i + 1])
            return std::nullopt;
    std::vector<bool> linked(n, false);
    for (size_t i = 0; i + 1 < n; ++i)
        if (sorted[i + 1] - sorted[i] == 1)
            linked[i] = linked[i + 1] = true;
    if (n > 1 && sorted.front() == 0 && sorted.back() == 9)
        linked.front() = linked.back() = true;
    return int(std::count(linked.begin(), linked.end(), true));
}

QString groupSixCodes(const std::array<bool, 3>& ticked)
{
    static constexpr char16_t kCodes[3] = {u'0', u'2', u'3'};
    QString codes;
    for (int i = 0; i < 3; ++i)
        if (ticked[i])
            codes += QChar(kCodes[i]);
    return codes;
}

int gapCount(Digits d)
{
    std::vector<int> gaps;
    for (size_t k = 1; k < d.size(); ++k)
        gaps.push_back(std::abs(d[k] - d[k - 1]));
    return distinctCount(std::move(gaps));
}

int sameDigitCount(Digits d)
{
    int most = 0;
    for (int v : d)
        most = std::max(most, int(std::count(d.begin(), d.end(), v)));
    return most > 1 ? most : 0;
}

bool historyHolds(int count, double lower, double upper)
{
    return !(count < lower || count > upper);
}

std::optional<Relation> relationFromText(const QString& op)
{
    if (op == u">")
        return Relation::Greater;
    if (op == u">=")
        return Relation::GreaterEqual;
    if (op == u"=")
        return Relation::Equal;
    if (op == u"<")
        return Relation::Less;
    if (op == u"<=")
        return Relation::LessEqual;
    return std::nullopt;
}

bool relationHolds(int difference, Relation r)
{
    switch (r) {
    case Relation::Greater:
        return difference > 0;
    case Relation::GreaterEqual:
        return difference >= 0;
    case Relation::Equal:
        return difference == 0;
    case Relation::Less:
        return difference < 0;
    case Relation::LessEqual:
        return difference <= 0;
    }
    return false;
}

int positionDifference(Digits d, int row)
{
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    return d[kPairs[row][0]] - d[kPairs[row][1]];
}

} // namespace cond
