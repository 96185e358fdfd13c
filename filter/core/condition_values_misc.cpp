/*
 * Computes further per-bet measures: the largest and smallest digits, the rounded average, the
 * group-six type and codes, and the count of the most repeated digit. It also tests occurrence
 * counts against history bounds and parses and applies the comparison operators that test a
 * difference between two positions.
 */
#include "filter/core/condition_values_misc.h"

#include "app/core/number_features.h"

#include <algorithm>
#include <bit>

namespace cond {

int largestDigit(Digits sorted)
{
    // Expects a sorted, non-empty span such as Bet::sorted gives; smallestDigit has the same
    // precondition.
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
    // Digits 1,2,5 have sum 8 and give (16+3)/6 = 3, the nearest whole number to 8/3; digits 1,2,4
    // give (14+3)/6 = 2.
    return (features::sum(d) * 2 + n) / (2 * n);
}

std::optional<int> groupSixType(Digits d)
{
    // The mask has one bit per distinct digit, so any repeated digit yields nullopt.
    if (std::popcount(unsigned(features::digitMask(d))) != int(d.size()))
        return std::nullopt;
    return features::groupSixType(d);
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

int sameDigitCount(Digits d)
{
    // Count of the most frequent digit, or 0 when all digits differ: 5,5,2 gives 2, 5,5,5 gives 3
    // and 1,2,3 gives 0.
    int most = 0;
    for (int v : d)
        most = std::max(most, int(std::count(d.begin(), d.end(), v)));
    return most > 1 ? most : 0;
}

bool historyHolds(int count, double lower, double upper)
{
    // Both bounds are inclusive: a count of 2 holds for bounds 2 and 5.
    return !(count < lower || count > upper);
}

std::optional<Relation> relationFromText(const QString& op)
{
    // Only an exact match counts; any other text, including one with spaces, gives nullopt.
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
    // Row 0, 1 or 2 gives 百−十, 百−个 or 十−个; digits 4,7,2 with row 1 give 4−2 = 2.
    return d[kPairs[row][0]] - d[kPairs[row][1]];
}

} // namespace cond
