/*
 * Computes the statistics from the held draws, oldest first. Omissions scan back from the newest
 * draw, hot digits count over the latest seven, and the neighbour and skip sets use the latest one
 * or two numbers. Digit sets are QStrings of digit characters. updateDigitSets stores the three
 * set results in the caller's FilterStatistics, and CalcHistoryNo joins the numbers of a window of
 * the latest draws with commas.
 */
#include "filter/core/filter_statistics.h"

#include "app/core/digits.h"
#include "app/core/runtime.h"
#include "app/core/shared_routines.h"

#include <cmath>
#include <limits>
#include <vector>

namespace filterstats {

namespace {

QChar digitChar(int d)
{
    return QChar(u'0' + d);
}

// Counts draws back from the latest until one shows the digit.
template <typename Shows> int omission(const Draws& held, Shows shows)
{
    // Held draws 123, 456, 789 (newest last) give 1 for digit 4: 789 misses it and 456 shows it.
    int count = 0;
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        if (shows(*it))
            return count;
        ++count;
    }
    // When no draw shows the digit the answer is 0, the same as when the latest draw shows it.
    return 0;
}

// Digits 0..9 ascending that occur in none of the texts.
QString digitsNotIn(std::initializer_list<const QString*> texts)
{
    QString out;
    for (int d = 0; d < 10; ++d) {
        bool found = false;
        for (const QString* t : texts)
            found = found || t->contains(digitChar(d));
        if (!found)
            out += digitChar(d);
    }
    return out;
}

std::optional<qint64> wholeNumber(const QString& text)
{
    const auto v = rt::numericValue(text);
    // Fractions such as "2.5" are refused, and so are values outside the 32-bit int range.
    if (!v || std::floor(*v) != *v)
        return std::nullopt;
    if (*v < double(std::numeric_limits<std::int32_t>::min()) || *v > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return qint64(*v);
}

} // namespace

YiLou CalcYiLou(const Draws& held, int noNum)
{
    YiLou y;
    for (int d = 0; d < 10; ++d) {
        y.ZxYiLou[d] = omission(held, [&](const Draw& draw) {
            for (int p = 0; p < noNum; ++p)
                if (digits::digitOrMinusOne(draw.number, p) == d)
                    return true;
            return false;
        });
    }
    // Always the three positions of a 3D number, whatever the play's digit count.
    for (int p = 0; p < 3; ++p)
        for (int d = 0; d < 10; ++d)
            y.DxYiLou[p][d] =
                omission(held, [&](const Draw& draw) { return digits::digitOrMinusOne(draw.number, p) == d; });
    return y;
}

std::optional<DigitSets> CalcHotNo(const Draws& held, int noNum)
{
    if (held.empty())
        return std::nullopt;
    // Ten rows (count, digit) and the spare row the sort leaves alone.
    std::array<std::array<int, 2>, 11> table{};
    for (int d = 0; d < 10; ++d)
        table[d] = {0, d};
    // With ten held draws, first is 3 and draws 3..9 are counted.
    const std::size_t first = held.size() > 7 ? held.size() - 7 : 0;
    for (std::size_t i = first; i < held.size(); ++i)
        for (int p = 0; p < noNum; ++p)
            if (const int d = digits::digitOrMinusOne(held[i].number, p); d >= 0)
                ++table[d][0];
    SortNoDesc(table);
    DigitSets sets;
    for (int r = 0; r < 10; ++r) {
        const int count = table[r][0];
        // Rows come in the order SortNoDesc leaves, so each set lists its digits in that order;
        // digits::hotWarmCold picks the set from the count.
        sets[std::size_t(digits::hotWarmCold(count))] += digitChar(table[r][1]);
    }
    return sets;
}

std::optional<DigitSets> CalcLinNo(const Draws& held, int noNum)
{
    if (held.empty())
        return std::nullopt;
    const QString& n = held.back().number;
    DigitSets sets;
    for (int p = 0; p < noNum; ++p) {
        const int d = digits::digitOrMinusOne(n, p);
        if (d < 0)
            continue;
        for (int neighbour : digits::neighbours(d)) {
            const QChar c = digitChar(neighbour);
            // A neighbour joins set 0 only if the latest number lacks it and it is not there
            // already.
            if (!n.contains(c) && !sets[0].contains(c))
                sets[0] += c;
        }
    }
    sets[1] = n;
    sets[2] = digitsNotIn({&sets[0], &n});
    return sets;
}

bool CalcFuNo(const Draws& held, DigitSets& FuNo)
{
    if (held.empty())
        return false;
    const QString& latest = held.back().number;
    // FuNo[0] is written before the size check, so one held draw still updates it even though
    // false comes back.
    FuNo[0] = latest;
    if (held.size() < 2)
        return false;
    const QString& previous = held[held.size() - 2].number;
    FuNo[2] = digitsNotIn({&latest, &previous});
    // With latest 123 and previous 345, the middle digits are those in neither, "06789"; the skip
    // digits are those in neither 123 nor 06789, "45", that is, the previous number's digits
    // missing from the latest.
    FuNo[1] = digitsNotIn({&latest, &FuNo[2]});
    return true;
}

std::optional<History> CalcHistoryNo(const Draws& held, const QString& period, int noNum)
{
    if (held.empty())
        return std::nullopt;
    const qint64 k = qint64(held.size());
    qint64 start = 1; // place of the first draw of the window, 1 = oldest
    if (rt::trim(period) != QStringLiteral("全部")) {
        const auto n = wholeNumber(period);
        if (!n)
            return std::nullopt;
        // A period of 0 or less leaves an empty window.
        start = std::max<qint64>(1, k - *n + 1);
    }
    History h;
    std::vector<int> sorted(std::size_t(noNum) + 1);
    for (qint64 place = start; place <= k; ++place) {
        const Draw& draw = held[std::size_t(place - 1)];
        h.HisDxNo += draw.number + QLatin1Char(',');
        for (int p = 0; p < noNum; ++p)
            sorted[p] = digits::digitOrZero(draw.number, p);
        sorted[noNum] = 0;
        SortNo(sorted);
        for (int p = 0; p < noNum; ++p)
            h.HisZxNo += digitChar(sorted[p]);
        h.HisZxNo += QLatin1Char(',');
    }
    return h;
}

DigitSetBoxes updateDigitSets(const Draws& held, int noNum, FilterStatistics& stats)
{
    DigitSetBoxes boxes;
    if (const auto hot = CalcHotNo(held, noNum)) {
        stats.HotNo = *hot;
        boxes.hot = *hot;
    }
    if (const auto lin = CalcLinNo(held, noNum)) {
        stats.LinNo = *lin;
        // The box order 邻号, 孤号, 传号 swaps LinNo's last two sets.
        boxes.lin = DigitSets{(*lin)[0], (*lin)[2], (*lin)[1]};
    }
    // stats.FuNo is written in place, so with one held draw its first set changes while boxes.fu
    // stays empty.
    if (CalcFuNo(held, stats.FuNo))
        boxes.fu = stats.FuNo;
    return boxes;
}

} // namespace filterstats
