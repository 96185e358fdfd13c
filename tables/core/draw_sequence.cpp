/*
 * Turns draws into rows of digits and classes each row into three kinds (hot/warm/cold over a
 * window of earlier rows, neighbour/isolated/passed against the draw before, repeat/skip/middle
 * against the two before). The sequence functions return one optional per row, empty for the first
 * rows that lack the earlier draws they need. Pattern and combination texts of short numbers come
 * from tables built once and shared, so thousands of rows hold few strings. omissionRows walks the
 * rows once, keeping where each digit and each number last stood.
 */
#include "tables/core/draw_sequence.h"

#include "app/core/digits.h"

#include <algorithm>

namespace ana {

DigitRows digitRows(const Draws& draws, int noNum)
{
    DigitRows rows;
    rows.reserve(draws.size());
    for (const Draw& d : draws)
        rows.push_back(digits::readAll(d.number, noNum).value_or(std::vector<int>(size_t(std::max(noNum, 0)), 0)));
    return rows;
}

QString ThreeClasses::combination() const
{
    // Counts of up to four digits: one shared text per combination.
    static const std::vector<QString> shared = [] {
        std::vector<QString> v;
        // 125 = 5 × 5 × 5 entries; counts {2, 1, 0} map to index 55, text "210".
        for (int i = 0; i < 125; ++i)
            v.push_back(QString::number(i / 25) + QString::number(i / 5 % 5) + QString::number(i % 5));
        return v;
    }();
    if (std::all_of(counts.begin(), counts.end(), [](int c) { return c >= 0 && c < 5; }))
        return shared[size_t(counts[0] * 25 + counts[1] * 5 + counts[2])];
    // A count outside 0 to 4 gets its own text.
    return QString::number(counts[0]) + QString::number(counts[1]) + QString::number(counts[2]);
}

namespace {

bool holds(DigitSpan digits, int v)
{
    return std::find(digits.begin(), digits.end(), v) != digits.end();
}

// The class letters of one family and every pattern of up to four digits
// they spell, made once: a table of thousands of rows shares these texts.
class ClassLetters
{
public:
    explicit ClassLetters(std::array<QString, 3> letters) : m_letters(std::move(letters))
    {
        // Patterns of length 0 to 4 in order, 1 + 3 + 9 + 27 + 81 = 121 texts.
        for (size_t length = 0, count = 1; length <= kLongest; ++length, count *= 3)
            for (size_t code = 0; code < count; ++code)
                m_patterns.push_back(spell(length, code));
    }

    static constexpr size_t kLongest = 4;

    const QString& letter(int k) const { return m_letters[size_t(k)]; }
    // The pattern of `length` <= kLongest classes, the first class the most
    // significant base-3 digit of `code`.
    const QString& pattern(size_t length, size_t code) const
    {
        size_t first = 0;
        // Skips the blocks of shorter patterns: length 2 starts at 1 + 3 = 4.
        for (size_t l = 0, count = 1; l < length; ++l, count *= 3)
            first += count;
        return m_patterns[first + code];
    }

private:
    QString spell(size_t length, size_t code) const
    {
        QString text;
        // Prepending puts the most significant base-3 digit first: code 5 (1 × 3 + 2) of length 2
        // spells letter 1 then letter 2.
        for (size_t i = 0, place = 1; i < length; ++i, place *= 3)
            text.prepend(m_letters[code / place % 3]);
        return text;
    }

    std::array<QString, 3> m_letters;
    std::vector<QString> m_patterns;
};

ThreeClasses classify(DigitSpan digits, const ClassLetters& letters, auto classOf)
{
    ThreeClasses t;
    size_t code = 0;
    // The code builds the same base-3 number pattern() reads, first digit most significant.
    for (int v : digits) {
        const int k = classOf(v);
        code = code * 3 + size_t(k);
        ++t.counts[size_t(k)];
        // Numbers longer than kLongest are spelt letter by letter, outside the shared table.
        if (digits.size() > ClassLetters::kLongest)
            t.pattern += letters.letter(k);
    }
    if (digits.size() <= ClassLetters::kLongest)
        t.pattern = letters.pattern(digits.size(), code);
    return t;
}

} // namespace

ThreeClasses hotWarmColdOf(DigitSpan current, const std::array<int, 10>& windowCounts)
{
    static const ClassLetters letters({QStringLiteral("热"), QStringLiteral("温"), QStringLiteral("冷")});
    return classify(current, letters, [&windowCounts](int v) { return digits::hotWarmCold(windowCounts[size_t(v)]); });
}

ThreeClasses neighbourIsolatedPassedOf(DigitSpan current, DigitSpan previous)
{
    static const ClassLetters letters({QStringLiteral("邻"), QStringLiteral("孤"), QStringLiteral("传")});
    std::array<int, 10> neighbours{};
    int count = 0;
    // The neighbours of the previous draw's digits, without digits that draw holds and without
    // duplicates; at most ten digits fit the array.
    for (int e : previous)
        for (int c : digits::neighbours(e))
            if (!holds(previous, c) && !holds(DigitSpan(neighbours.data(), size_t(count)), c))
                neighbours[size_t(count++)] = c;
    const DigitSpan set(neighbours.data(), size_t(count));
    // Class 0 for a neighbour, 2 for a digit of the previous draw, 1 for any other.
    return classify(current, letters, [&](int v) { return holds(set, v) ? 0 : (holds(previous, v) ? 2 : 1); });
}

ThreeClasses repeatSkipMiddleOf(DigitSpan current, DigitSpan previous, DigitSpan beforePrevious)
{
    static const ClassLetters letters({QStringLiteral("复"), QStringLiteral("隔"), QStringLiteral("中")});
    // Class 0 if the previous draw holds the digit, else 1 if the draw before it does, else 2.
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
        // When row i is classified, count holds exactly rows i - period to i - 1 (period 6, i = 6:
        // rows 0 to 5); the oldest row leaves before row i enters.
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
        // Grows to the longest row seen, so each position has its own table.
        if (lastAt.size() < d.size())
            lastAt.resize(d.size(), std::array<int, 10>{});
        OmissionRow o;
        for (size_t p = 0; p < d.size(); ++p) {
            // Box omission takes the last row with the digit anywhere, straight the last row with
            // it at this position.
            const int j = box ? lastAny[size_t(d[p])] : lastAt[p][size_t(d[p])];
            o.positions.push_back(r - j - 1);
        }
        if (!o.positions.empty())
            o.smallest = *std::min_element(o.positions.begin(), o.positions.end());
        for (int v : o.positions)
            o.total += v;
        // Digits 1, 2, 3 give key 123 of 1000 keys; for box the sorted digits are used, so 321
        // shares that key.
        size_t key = 0, keys = 1;
        for (int v : box ? sortedDigits(d) : d) {
            key = key * 10 + size_t(v);
            keys *= 10;
        }
        if (seen.size() < keys)
            seen.resize(keys);
        Seen& s = seen[key];
        // Rows since the same number last came, or r - 1 when it never did.
        o.sinceSame = r - s.lastRow - 1;
        o.timesBefore = s.times;
        s.lastRow = r;
        ++s.times;
        // The last rows are updated only after this row is read, so a row never finds itself.
        for (size_t p = 0; p < d.size(); ++p) {
            lastAny[size_t(d[p])] = r;
            lastAt[p][size_t(d[p])] = r;
        }
        out.push_back(std::move(o));
    }
    return out;
}

} // namespace ana
