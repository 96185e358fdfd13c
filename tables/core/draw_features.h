#pragma once
// Values the analysis tables derive from one drawn number alone. Digits come
// in position order (百 first); the loops follow the number of digits given.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace ana {

using DigitSpan = std::span<const int>;

// A digit array of up to four digits that hands out the positions in use.
struct DigitArray
{
    std::array<int, 4> v{};
    int n = 0;
    operator DigitSpan() const { return DigitSpan(v.data(), std::size_t(n)); }
};
template <typename T> DigitArray digitArrayOf(const T& digits, int n)
{
    DigitArray a;
    a.n = std::clamp(n, 0, 4);
    for (int i = 0; i < a.n; ++i)
        a.v[std::size_t(i)] = int(digits[std::size_t(i)]);
    return a;
}

// Ascending copy (the order SortNo gives the positions in use).
std::vector<int> sortedDigits(DigitSpan d);

// A split of the digits into classes: per class the digits (each followed by
// a blank), their number and their sum, and the class letter of each position.
struct ClassSplit
{
    QString pattern;            // one letter per position
    std::vector<QString> texts; // per class
    std::vector<int> counts;
    std::vector<int> sums;
    QString ratio;     // counts joined by ":"
    QString tailClass; // class letter of (sum of all digits) mod 10
};
// 大 and 小 (digits::isBig), classes in that order.
ClassSplit bigSmall(DigitSpan d);
// 大, 中 and 小 (digits::bigMiddleSmall).
ClassSplit bigMiddleSmall(DigitSpan d);
// 质 and 合; tailClass stays empty.
ClassSplit primeComposite(DigitSpan d);

// Consecutive digits (features::consecutiveDigits) as the tables list them:
// ascending, a 0 that only the wrap links after its 9. A number of two digits
// never wraps.
std::vector<int> consecutiveDigits(DigitSpan d);
// Groups of equal digits in position order ("1,1|2,2,2") and how many digits they hold.
struct SameDigits
{
    QString text;
    int count = 0;
};
SameDigits sameDigits(DigitSpan d);

// Number of interval columns for width k, and their captions.
int intervalCount(int k);
QStringList intervalCaptions(int k);
// Digits in each interval of width k (the last one reaches up to 9).
std::vector<int> intervalCounts(DigitSpan d, int k);

// features::remainderSum modulo 3, 4, 5, 6 and 7.
std::vector<int> remainderSums(DigitSpan d);

struct Gaps
{
    QString pattern; // each gap followed by a blank
    int smallest = 9;
    int largest = 0;
    int span = 0;     // features::span
    int distinct = 0; // features::distinctGaps
};
Gaps gaps(DigitSpan d);

// The six rows of features::positionSumOrDifference; none for fewer than three digits.
std::vector<int> positionSumsAndDifferences(DigitSpan d);
// features::positionProductSum and reversePositionProductSum; 0 and 0 for fewer than three digits.
std::pair<int, int> positionProducts(DigitSpan d);
// features::amplitude per position.
std::vector<int> amplitudes(DigitSpan d, DigitSpan previous);

// Row of the box-pair matrix (1-based) for the first two digits, 1 to 55.
int boxPairRow(int a, int b);
// The 55 row labels: 00, 01/10, …, 99.
QStringList boxPairLabels();

} // namespace ana
