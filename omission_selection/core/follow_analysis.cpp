/*
 * Counts, over a run of consecutive draw pairs, which digits came in the next draw after a draw
 * that held a digit of the current number. The counts are then ranked into padded digit lists.
 * firstTransition picks the first pair from the period, analyse walks the pairs and fills the
 * counts, and rankedDigitList turns each count array into the text of one box.
 */
#include "omission_selection/core/follow_analysis.h"

#include "app/core/digits.h"
#include "app/core/shared_routines.h"

#include <QStringList>

#include <algorithm>

namespace follow {

Digits digitsOf(const QString& number)
{
    Digits d{};
    for (int p = 0; p < 3; ++p)
        d[std::size_t(p)] = digits::digitOrMinusOne(number, p);
    return d;
}

int firstTransition(bool all, long long latest, int drawCount)
{
    if (all)
        return 1;
    // E.g. 100 draws and the latest 30 give 70, so transitions 70-99 are counted; a period at or
    // above the draw count gives 1.
    return int(std::max<long long>(drawCount - latest, 1));
}

QString rankedDigitList(const std::array<int, 10>& counts)
{
    // Row 10 is the spare row the sort leaves alone, so all ten digits take part.
    std::array<std::array<int, 2>, 11> table{};
    for (int i = 0; i < 10; ++i)
        table[std::size_t(i)] = {counts[std::size_t(i)], i};
    SortNoDesc(table);
    QStringList digits;
    for (int i = 0; i < 10; ++i)
        if (table[std::size_t(i)][0] > 0)
            digits << QString::number(table[std::size_t(i)][1]);
    // When no digit ever followed, the result is an all-empty list of the same 19 characters.
    if (digits.isEmpty())
        return QStringLiteral("_-_-_-_-_-_-_-_-_-_");
    return QString(digits.join(QLatin1Char('-')) + QStringLiteral("-_-_-_-_-_-_-_-_-_-_-")).left(19);
}

Analysis analyse(const std::vector<Digits>& draws, int firstRow, const QString& currentNo, Mode mode)
{
    Analysis a;
    a.current = digitsOf(currentNo);
    const int n = int(draws.size());
    // Rows are 1-based: transition r goes from draws[r - 1] to draws[r].
    for (int r = std::max(firstRow, 1); r <= n - 1; ++r) {
        const Digits& from = draws[std::size_t(r - 1)];
        const Digits& to = draws[std::size_t(r)];
        for (int p = 0; p < 3; ++p) {
            const int c = a.current[std::size_t(p)];
            if (c < 0)
                continue;
            for (int pf = 0; pf < 3; ++pf) {
                // Straight follow looks at the same position only; box follow at every position.
                if (mode == Mode::Straight ? pf != p : false)
                    continue;
                // In box mode, a current digit that stands at two positions of the earlier draw
                // counts that draw's successor twice.
                if (from[std::size_t(pf)] != c)
                    continue;
                for (int q = 0; q < 3; ++q) {
                    // E.g. straight mode, current 1 at 百, an earlier draw 1xx then 456:
                    // counts[0][0][4], [0][1][5] and [0][2][6] each rise by one.
                    const int j = to[std::size_t(q)];
                    if (j >= 0)
                        ++a.counts[std::size_t(p)][mode == Mode::Straight ? std::size_t(q) : 0][std::size_t(j)];
                }
            }
        }
    }
    for (int p = 0; p < 3; ++p) {
        if (mode == Mode::Straight) {
            for (int q = 0; q < 3; ++q) {
                a.lists[std::size_t(3 * p + q)] = rankedDigitList(a.counts[std::size_t(p)][std::size_t(q)]);
                a.written[std::size_t(3 * p + q)] = true;
            }
        } else {
            // Box follow fills only boxes 0, 4 and 8; the others keep written false.
            a.lists[std::size_t(4 * p)] = rankedDigitList(a.counts[std::size_t(p)][0]);
            a.written[std::size_t(4 * p)] = true;
        }
    }
    return a;
}

} // namespace follow
