#include "omission_lists/core/list_combinations.h"

#include <vector>

namespace omission {

QStringList CombinationTexts(int m, int k, std::span<const std::int16_t> elements, qsizetype limit)
{
    QStringList out;
    if (m < 0 || k < 0 || k > m || qsizetype(m) > qsizetype(elements.size()) || limit <= 0)
        return out;
    // pos holds strictly increasing element positions; advance the rightmost
    // one that still has room and restart the ones after it from there.
    std::vector<int> pos(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pos[std::size_t(i)] = i;
    while (out.size() < limit) {
        QString text;
        for (int p : pos)
            text += QString::number(elements[std::size_t(p)]);
        out.append(text);
        int i = k - 1;
        while (i >= 0 && pos[std::size_t(i)] == m - k + i)
            --i;
        if (i < 0)
            break;
        ++pos[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            pos[std::size_t(j)] = pos[std::size_t(j - 1)] + 1;
    }
    return out;
}

} // namespace omission
