#include "omission_lists/core/omission_statistics.h"

#include "app/core/runtime.h"

#include <algorithm>

namespace omission {

Statistics statistics(std::span<const int> hits, int periodDraws, AverageStyle style)
{
    Statistics st;
    const int n = int(hits.size());
    const int last = n > 0 ? hits.back() : -1; // the latest hit
    st.current = std::max(periodDraws - last - 1, 0);
    // The omissions that ended at a hit hold every draw up to the latest hit but the hits.
    const long long sum = last + 1LL - n;
    if (n > 0) {
        st.lastGap = n > 1 ? last - hits[std::size_t(n) - 2] - 1 : last;
        int step = hits.front() + 1; // the longest omission plus its hit
        for (std::size_t i = 1; i < hits.size(); ++i)
            step = std::max(step, hits[i] - hits[i - 1]);
        st.largest = step - 1;
    }

    const QString zero = QStringLiteral("0");
    auto& t = st.texts;
    t[0] = QString::number(n);
    t[1] = periodDraws > 0 ? rt::formatRatioPercent(n, periodDraws, 2) : QStringLiteral("0.00%");
    t[5] = QString::number(st.current);
    if (n == 0) {
        t[2] = t[3] = t[4] = t[6] = zero;
        return st;
    }
    // The average to one decimal, halves away from zero, exactly.
    const long long tenths = (20 * sum + n) / (2LL * n);
    t[2] = style == AverageStyle::Plain && tenths % 10 == 0 ? QString::number(tenths / 10)
                                                            : rt::formatRatio(tenths, 10, 1);
    t[3] = QString::number(st.largest);
    t[4] = QString::number(st.lastGap);
    if (tenths <= 0) {
        t[6] = zero;
        return st;
    }
    // The due ratio divides by the average as shown, read back as a single,
    // and is written from the single's own seven significant digits.
    const float ratio = float(st.current) / float(double(tenths) / 10.0);
    t[6] = rt::formatSingle(ratio, 2);
    st.overdue = ratio > 1.0f;
    return st;
}

} // namespace omission
