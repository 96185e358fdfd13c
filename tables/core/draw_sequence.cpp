#include "tables/core/draw_sequence.h"

#include <algorithm>

namespace ana {

DigitRows digitRows(const Draws& draws, int noNum)
{
    DigitRows rows;
    rows.reserve(draws.size());
    for (const Draw& d : draws)
        rows.push_back(digitsOf(d.number, noNum).value_or(std::vector<int>(size_t(std::max(noNum, 0)), 0)));
    return rows;
}

QString ThreeClasses::combination() const
{
    return QString::number(counts[0]) + QString::number(counts[1]) + QString::number(counts[2]);
}

namespace {

bool holds(DigitSpan digits, int v)
{
    return std::find(digits.begin(), digits.end(), v) != digits.end();
}

ThreeClasses classify(DigitSpan digits, const std::array<QString, 3>& letters, auto classOf)
{
    ThreeClasses t;
    for (int v : digits) {
        const int k = classOf(v);
        t.pattern += letters[size_t(k)];
        ++t.counts[size_t(k)];
    }
    return t;
}

} // namespace

ThreeClasses hotWarmColdOf(DigitSpan current, const std::array<int, 10>& windowCounts)
{
    static const std::array<QString, 3> letters{QStringLiteral("热"), QStringLiteral("温"), QStringLiteral("冷")};
    return classify(current, letters, [&windowCounts](int v) {
        const int c = windowCounts[size_t(v)];
        return c >= 3 ? 0 : (c == 2 ? 1 : 2);
    });
}

ThreeClasses neighbourIsolatedPassedOf(DigitSpan current, DigitSpan previous)
{
    static const std::array<QString, 3> letters{QStringLiteral("邻"), QStringLiteral("孤"), QStringLiteral("传")};
    std::array<int, 10> neighbours{};
    int count = 0;
    for (int e : previous)
        for (int c : {(e + 9) % 10, (e + 1) % 10})
            if (!holds(previous, c) && !holds(DigitSpan(neighbours.data(), size_t(count)), c))
                neighbours[size_t(count++)] = c;
    const DigitSpan set(neighbours.data(), size_t(count));
    return classify(current, letters, [&](int v) { return holds(set, v) ? 0 : (holds(previous, v) ? 2 : 1); });
}

ThreeClasses repeatSkipMiddleOf(DigitSpan current, DigitSpan previous, DigitSpan beforePrevious)
{
    static const std::array<QString, 3> letters{QStringLiteral("复"), QStringLiteral("隔"), QStringLiteral("中")};
    return classify(current, letters,
                    [&](int v) { return holds(previous, v) ? 0 : (holds(beforePrevious, v) ? 1 : 2); });
}

std::vector<std::optional<ThreeClasses>> hotWarmCold(const DigitRows& rows, int period)
{
    std::vector<std::optional<ThreeClasses>> out(rows.size());
    if (period <= 0)
        return out;
    // A sliding count over the window of rows above.
    std::array<int, 10> count{};
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= size_t(period)) {
            out[i] = hotWarmColdOf(rows[i], count);
            for (int v : rows[i - size_t(period)])
                --count[size_t(v)];
        }
        for (int v : rows[i])
            ++count[size_t(v)];
    }
    return out;
}

std::vector<std::optional<ThreeClasses>> neighbourIsolatedPassed(const DigitRows& rows)
{
    std::vector<std::optional<ThreeClasses>> out(rows.size());
    for (size_t i = 1; i < rows.size(); ++i)
        out[i] = neighbourIsolatedPassedOf(rows[i], rows[i - 1]);
    return out;
}

std::vector<std::optional<ThreeClasses>> repeatSkipMiddle(const DigitRows& rows)
{
    std::vector<std::optional<ThreeClasses>> out(rows.size());
    for (size_t i = 2; i < rows.size(); ++i)
        out[i] = repeatSkipMiddleOf(rows[i], rows[i - 1], rows[i - 2]);
    return out;
}

std::vector<OmissionRow> omissionRows(const DigitRows& rows, bool box)
{
    std::vector<OmissionRow> out;
    out.reserve(rows.size());
    // Row (1-based) where each digit last stood anywhere / at each position; 0 = not yet.
    std::array<int, 10> lastAny{};
    std::vector<std::array<int, 10>> lastAt;
    struct Seen
    {
        int lastRow = 0;
        int times = 0;
    };
    // Indexed by the number read as decimal digits: a flat table, not a hash.
    std::vector<Seen> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = int(i) + 1;
        const std::vector<int>& d = rows[i];
        if (lastAt.size() < d.size())
            lastAt.resize(d.size(), std::array<int, 10>{});
        OmissionRow o;
        for (size_t p = 0; p < d.size(); ++p) {
            const int j = box ? lastAny[size_t(d[p])] : lastAt[p][size_t(d[p])];
            o.positions.push_back(r - j - 1);
        }
        if (!o.positions.empty())
            o.smallest = *std::min_element(o.positions.begin(), o.positions.end());
        for (int v : o.positions)
            o.total += v;
        size_t key = 0, keys = 1;
        for (int v : box ? sortedDigits(d) : d) {
            key = key * 10 + size_t(v);
            keys *= 10;
        }
        if (seen.size() < keys)
            seen.resize(keys);
        Seen& s = seen[key];
        o.sinceSame = r - s.lastRow - 1;
        o.timesBefore = s.times;
        s.lastRow = r;
        ++s.times;
        for (size_t p = 0; p < d.size(); ++p) {
            lastAny[size_t(d[p])] = r;
            lastAt[p][size_t(d[p])] = r;
        }
        out.push_back(std::move(o));
    }
    return out;
}

} // namespace ana
