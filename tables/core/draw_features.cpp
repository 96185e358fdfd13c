/*
 * Derives values from one drawn number: a sorted copy, class splits with their pattern, ratio and
 * tail class, consecutive and repeated digits, interval counts, remainder sums, gaps, position
 * sums, products and amplitudes, and the box-pair row. Most values come from the features:: and
 * digits:: routines and are formatted here into the texts the tables show. Each function reads
 * only the digits handed in, in position order.
 */
#include "tables/core/draw_features.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"
#include "app/core/shared_routines.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace ana {

std::vector<int> sortedDigits(DigitSpan d)
{
    // SortNo over the digits plus its spare element.
    std::vector<int> s(d.begin(), d.end());
    // The spare element is popped again after sorting, so the copy keeps d.size() values.
    s.push_back(0);
    SortNo(s);
    s.pop_back();
    return s;
}

namespace {

ClassSplit split(DigitSpan d, const QStringList& letters, int (*classOf)(int))
{
    ClassSplit r;
    // The number of classes comes from the letters; classOf must give an index below it.
    const auto n = size_t(letters.size());
    r.texts.assign(n, QString());
    r.counts.assign(n, 0);
    r.sums.assign(n, 0);
    int total = 0;
    for (int v : d) {
        const auto k = size_t(classOf(v));
        r.pattern += letters.at(int(k));
        // Each class's digit text keeps position order, every digit followed by a blank.
        r.texts[k] += QString::number(v) + QLatin1Char(' ');
        ++r.counts[k];
        r.sums[k] += v;
        total += v;
    }
    QStringList parts;
    for (int c : r.counts)
        parts << QString::number(c);
    // Counts {2, 1} read "2:1".
    r.ratio = parts.join(QLatin1Char(':'));
    // The tail of the digit sum is classified with the same classOf, so e.g. a sum of 16 takes the
    // class of digit 6.
    r.tailClass = letters.at(classOf(features::tail(total)));
    return r;
}

} // namespace

ClassSplit bigSmall(DigitSpan d)
{
    return split(d, {QStringLiteral("大"), QStringLiteral("小")}, [](int v) { return digits::isBig(v) ? 0 : 1; });
}

ClassSplit bigMiddleSmall(DigitSpan d)
{
    return split(d, {QStringLiteral("大"), QStringLiteral("中"), QStringLiteral("小")}, digits::bigMiddleSmall);
}

ClassSplit primeComposite(DigitSpan d)
{
    ClassSplit r =
        split(d, {QStringLiteral("质"), QStringLiteral("合")}, [](int v) { return digits::isPrime(v) ? 0 : 1; });
    r.tailClass.clear();
    return r;
}

std::vector<int> consecutiveDigits(DigitSpan d)
{
    // Only numbers of three or more digits may link 9 and 0.
    const features::Wrap wrap = d.size() >= 3 ? features::Wrap::NineAndZero : features::Wrap::None;
    const unsigned linked = features::consecutiveDigits(d, wrap);
    // A 0 linked only across the wrap is written after the 9, as the pair reads.
    const bool zeroLast = ((linked & ~unsigned(features::consecutiveDigits(d, features::Wrap::None))) & 1u) != 0;
    std::vector<int> list;
    for (int v = zeroLast ? 1 : 0; v <= 9; ++v)
        if ((linked >> v) & 1u)
            list.push_back(v);
    if (zeroLast)
        list.push_back(0);
    return list;
}

SameDigits sameDigits(DigitSpan d)
{
    QString list;
    // The last digit cannot start a group; a group starting at a later repeat is skipped when the
    // list already holds it, so 1, 1, 1 gives "1,1,1" only.
    for (size_t j = 0; j + 1 < d.size(); ++j) {
        QString group = QString::number(d[j]);
        for (size_t k = j + 1; k < d.size(); ++k)
            if (d[k] == d[j])
                group += QLatin1Char(',') + QString::number(d[k]);
        if (group.size() > 1 && !list.contains(group))
            list += group + QLatin1Char('|');
    }
    if (!list.isEmpty())
        list.chop(1);
    SameDigits r;
    r.text = list;
    // The count is the number of digit characters, so "1,1|2,2,2" counts 5.
    r.count = int(std::count_if(list.begin(), list.end(), [](QChar c) { return c.isDigit(); }));
    return r;
}

int intervalCount(int k)
{
    if (k <= 0)
        return 0;
    // Rounds 10 / k up: k = 3 gives 4 intervals, 0-2, 3-5, 6-8 and 9-9.
    return 10 / k + (10 % k ? 1 : 0);
}

QStringList intervalCaptions(int k)
{
    QStringList c;
    if (k <= 0)
        return c;
    for (int b = 0; b < 10 / k; ++b)
        c << QStringLiteral("%1-%2").arg(b * k).arg(b * k + k - 1);
    if (10 % k)
        c << QStringLiteral("%1-9").arg(k * (10 / k));
    return c;
}

std::vector<int> intervalCounts(DigitSpan d, int k)
{
    std::vector<int> counts(size_t(intervalCount(k)), 0);
    for (int v : d) {
        // The min keeps every digit within the last interval.
        const int b = std::min(v / k, int(counts.size()) - 1);
        if (b >= 0)
            ++counts[size_t(b)];
    }
    return counts;
}

std::vector<int> remainderSums(DigitSpan d)
{
    std::vector<int> r;
    for (int m = 3; m <= 7; ++m)
        r.push_back(features::remainderSum(d, m));
    return r;
}

Gaps gaps(DigitSpan d)
{
    Gaps g;
    // Gaps between adjacent positions; with fewer than two digits smallest stays 9, largest 0 and
    // the pattern empty.
    for (size_t j = 1; j < d.size(); ++j) {
        const int gap = features::pairDifference(d[j - 1], d[j]);
        g.smallest = std::min(g.smallest, gap);
        g.largest = std::max(g.largest, gap);
        g.pattern += QString::number(gap) + QLatin1Char(' ');
    }
    g.span = features::span(d);
    g.distinct = features::distinctGaps(d);
    return g;
}

std::vector<int> positionSumsAndDifferences(DigitSpan d)
{
    if (d.size() < 3)
        return {};
    std::vector<int> v(6);
    for (int row = 0; row < 6; ++row)
        v[size_t(row)] = features::positionSumOrDifference(d, row);
    return v;
}

std::pair<int, int> positionProducts(DigitSpan d)
{
    if (d.size() < 3)
        return {0, 0};
    return {features::positionProductSum(d), features::reversePositionProductSum(d)};
}

std::vector<int> amplitudes(DigitSpan d, DigitSpan previous)
{
    std::vector<int> a;
    // Only positions both numbers have.
    for (size_t p = 0; p < d.size() && p < previous.size(); ++p)
        a.push_back(features::amplitude(d[p], previous[p]));
    return a;
}

int boxPairRow(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    // The rows before first digit a add up to 10a - a(a-1)/2; a = 1, b = 3 gives 10 + 2 + 1 = 13,
    // and a = b = 9 gives 55.
    return 10 * a - a * (a - 1) / 2 + (b - a) + 1;
}

QStringList boxPairLabels()
{
    QStringList labels;
    // The same order as boxPairRow, so the label of row r is at index r - 1.
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b) {
            const QString ab = QString::number(a) + QString::number(b);
            const QString ba = QString::number(b) + QString::number(a);
            labels << (a == b ? ab : ab + QLatin1Char('/') + ba);
        }
    return labels;
}

} // namespace ana
