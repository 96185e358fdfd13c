#include "omission_lists/core/digit_group_lists.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_combinations.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"
#include "app/core/shared_routines.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace omission {

std::uint16_t DigitMask(const QString& text)
{
    std::uint16_t mask = 0;
    for (int i = 0; i < text.size(); ++i)
        if (const int d = digits::digitOrMinusOne(text, i); d >= 0)
            mask |= std::uint16_t(1u << d);
    return mask;
}

int PositionsInGroup(const QString& number, int noNum, std::uint16_t group)
{
    int c = 0;
    const int n = std::min(noNum, int(number.size()));
    for (int p = 0; p < n; ++p)
        if (const int d = digits::digitOrMinusOne(number, p); d >= 0 && (group >> d) & 1u)
            ++c;
    return c;
}

bool GroupCountHits(int count, int k)
{
    if (k == 1)
        return count >= 1;
    if (k == 2)
        return count >= 2;
    return count == 3;
}

namespace {

// The label column that ListCombinations writes, rows 1.. as in the grid.
struct LabelColumn
{
    QStringList texts;
    int rows() const { return int(texts.size()); }
    int cols() const { return 1; }
    void setTextMatrix(int row, int, const QString& text) { texts[row] = text; }
};

ListBuilder digitGroupList(int index)
{
    const int k = index - 26;
    return [k](const ListRequest& req) {
        const OmissionEngine e(req);
        LabelColumn column;
        column.texts = QStringList(qsizetype(std::lround(CombCount(10, k))) + 1);
        static const std::vector<std::int16_t> pool{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
        ListCombinations(10, k, pool, column, 0, 1);

        YiLouRows rows;
        rows.reserve(std::size_t(column.rows() - 1));
        const int n = req.n();
        // Positions past the longest number hold no digit and never count.
        int longest = 0;
        for (int d = 0; d < n; ++d)
            longest = std::max(longest, int(req.draw(d).number.size()));
        const int positions = std::clamp(req.noNum, 0, longest);
        if (positions == 3 && k >= 3) {
            // All three positions in the group: the draw's digits, as a set,
            // lie inside it. A draw that fails the filter or holds a
            // character that is not a digit gets bit 10, which no group has.
            std::vector<std::uint16_t> digitSet(static_cast<std::size_t>(n));
            for (int d = 0; d < n; ++d) {
                const std::uint16_t set = DigitMask(req.draw(d).number.left(3));
                const bool valid = PositionsInGroup(req.draw(d).number, 3, 0x3FF) == 3;
                digitSet[std::size_t(d)] = e.typeMatches(d) && valid ? set : std::uint16_t(1u << 10);
            }
            // Every draw is written and the count moves past the hits only:
            // whether a draw hits cannot be predicted, so it is not branched on.
            std::vector<int> hits(static_cast<std::size_t>(n));
            for (int r = 1; r < column.rows(); ++r) {
                const std::uint16_t outside = std::uint16_t(~DigitMask(column.texts.at(r)) & 0x7FF);
                std::size_t count = 0;
                for (int d = 0; d < n; ++d) {
                    hits[count] = d;
                    count += (digitSet[std::size_t(d)] & outside) == 0;
                }
                rows.push_back(e.rowFromHits(column.texts.at(r), std::span<const int>(hits.data(), count)));
            }
            return rows;
        }

        // Each draw's digits, once; a position without a digit never lies in a group.
        std::vector<std::uint8_t> digits(std::size_t(n) * std::size_t(positions));
        for (int d = 0; d < n; ++d)
            for (int p = 0; p < positions; ++p) {
                const int v = digits::digitOrMinusOne(req.draw(d).number, p);
                digits[std::size_t(d) * std::size_t(positions) + std::size_t(p)] = std::uint8_t(v < 0 ? 10 : v);
            }
        for (int r = 1; r < column.rows(); ++r) {
            const QString& label = column.texts.at(r);
            const unsigned group = DigitMask(label);
            rows.push_back(e.FillYiLouRow(label, [&](int d) {
                const std::uint8_t* v = digits.data() + std::size_t(d) * std::size_t(positions);
                int c = 0;
                for (int p = 0; p < positions; ++p)
                    c += int((group >> v[p]) & 1u);
                return GroupCountHits(c, k);
            }));
        }
        return rows;
    };
}

} // namespace

void registerDigitGroupLists(ListCatalogue& c)
{
    for (int index = 27; index <= 35; ++index)
        c.add(index, digitGroupList(index));
}

} // namespace omission
