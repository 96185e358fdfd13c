/*
 * Statistics over a range of digit rows, each a pure function of the rows: digit counts, a ranking
 * of those counts through SortNoDesc, omission counts found by scanning the rows from the last one
 * back, and a symmetric table of digits drawn together. The ranking feeds both hot/cold sheets and
 * the correlation sheet.
 */
#include "tables/core/digit_sheets.h"

#include "app/core/shared_routines.h"

namespace ana {

std::array<int, 10> digitCounts(const DigitRows& rows)
{
    std::array<int, 10> c{};
    for (const auto& d : rows)
        for (int v : d)
            ++c[size_t(v)];
    return c;
}

Ranking rankDescending(const std::array<int, 10>& counts)
{
    // Rows are {count, digit}; the eleventh row stays zero for SortNoDesc, and only the first ten
    // rows are read back.
    std::array<std::array<int, 2>, 11> t{};
    for (int x = 0; x < 10; ++x)
        t[size_t(x)] = {counts[size_t(x)], x};
    SortNoDesc(t);
    Ranking r;
    for (size_t i = 0; i < 10; ++i)
        r[i] = {t[i][1], t[i][0]};
    return r;
}

OmissionSheet omissionSheet(const DigitRows& rows, int positions)
{
    const int n = int(rows.size());
    OmissionSheet s;
    s.straight.assign(size_t(std::max(positions, 0)), std::array<int, 10>{});
    for (auto& row : s.straight)
        row.fill(n);
    s.box.fill(n);
    std::array<bool, 10> boxFound{};
    std::vector<std::array<bool, 10>> found(s.straight.size(), std::array<bool, 10>{});
    // back 0 is the last row, so a digit in the last draw has omission 0; the first match found
    // going back fixes the value.
    for (int back = 0; back < n; ++back) {
        const auto& d = rows[size_t(n - 1 - back)];
        for (size_t p = 0; p < d.size(); ++p) {
            const auto v = size_t(d[p]);
            // Positions past `positions` only take part in the box omission.
            if (p < found.size() && !found[p][v]) {
                found[p][v] = true;
                s.straight[p][v] = back;
            }
            if (!boxFound[v]) {
                boxFound[v] = true;
                s.box[v] = back;
            }
        }
    }
    return s;
}

Correlation correlation(const DigitRows& rows)
{
    Correlation c{};
    for (const auto& d : rows)
        for (size_t i = 0; i < d.size(); ++i)
            for (size_t j = i + 1; j < d.size(); ++j) {
                // Both orders are counted, so a pair of equal digits a adds 2 to c[a][a].
                ++c[size_t(d[i])][size_t(d[j])];
                ++c[size_t(d[j])][size_t(d[i])];
            }
    return c;
}

} // namespace ana
