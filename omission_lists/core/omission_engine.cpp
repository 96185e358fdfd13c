#include "omission_lists/core/omission_engine.h"

#include "app/core/runtime.h"

#include <QHash>

#include <cmath>

namespace omission {

PeriodChoice ChoosePeriod(const QString& text, int drawCount)
{
    PeriodChoice c;
    const QString t = rt::trim(text);
    if (t.isEmpty()) {
        c.empty = true;
        return c;
    }
    const int d = std::max(drawCount, 0);
    c.bounds = ListPeriod{1, d};
    const std::optional<double> v = rt::numericValue(t);
    if (!v || *v > double(d)) {
        c.showAll = true;
        return c;
    }
    // A period that rounds below one draw has nothing to analyse: it is
    // taken like a text that is not a number.
    const double p = std::nearbyint(*v);
    if (!(p >= 1)) {
        c.showAll = true;
        return c;
    }
    c.bounds.first = d - int(p) + 1;
    return c;
}

bool IsTypeMatch(const QString& number, int typeIndex)
{
    if (typeIndex == 0)
        return true;
    // A missing character compares as empty text: equal to another missing one.
    auto ch = [&](int i) { return i < number.size() ? int(number.at(i).unicode()) : -1; };
    const int a = ch(0), b = ch(1), c = ch(2);
    switch (typeIndex) {
    case 1:
        return a != b && b != c && a != c;
    case 2:
        return (a == b && b != c) || (b == c && c != a) || (a == c && a != b);
    case 3:
        return a == b && a == c;
    default:
        return false;
    }
}

const Draw* ListRequest::before(int k, int back) const
{
    const long long pos = (long long)period.first - 1 + k - back; // 0-based table index
    if (!draws || pos < 0 || pos >= (long long)draws->size())
        return nullptr;
    return &(*draws)[std::size_t(pos)];
}

OmissionEngine::OmissionEngine(const ListRequest& req) : m_req(req), m_n(req.n())
{
    m_typeOk.resize(std::size_t(m_n));
    for (int k = 0; k < m_n; ++k)
        m_typeOk[std::size_t(k)] = IsTypeMatch(req.draw(k).number, req.typeIndex) ? 1 : 0;
    m_hits.reserve(std::size_t(m_n));
}

YiLouRow OmissionEngine::rowFromHits(const QString& label, std::span<const int> hits) const
{
    const std::int64_t h = std::int64_t(hits.size());
    auto issue = [&](int k) { return QString::number(m_req.draw(k).issue); };

    // Completed omissions in time order; the longest (earliest on a tie) keeps
    // the span from its first missed draw to the draw before its hit.
    std::int64_t total = 0;
    std::int64_t longest = 0;
    int longestFrom = -1, longestTo = -1;
    std::int64_t lastGap = 0, prevGap = 0;
    std::int64_t widest = 0; // largest sum of two consecutive completed omissions
    int nextMiss = 0;        // first draw after the last hit
    for (std::int64_t i = 0; i < h; ++i) {
        const int k = hits[std::size_t(i)];
        const std::int64_t gap = k - nextMiss;
        if (gap > longest) {
            longest = gap;
            longestFrom = nextMiss;
            longestTo = k - 1;
        }
        total += gap;
        if (i > 0 && prevGap + gap > widest)
            widest = prevGap + gap;
        prevGap = gap;
        lastGap = gap;
        nextMiss = k + 1;
    }
    // The largest two-omission sum starts from the last completed omission,
    // so with one hit it is that hit's omission.
    widest = std::max(widest, lastGap);
    const std::int64_t current = m_n - nextMiss;

    YiLouRow row;
    auto& c = row.cells;
    c[0] = label;
    c[1] = QString::number(h);
    c[2] = m_n > 0 ? rt::formatRatioPercent(h, m_n, 2) : QStringLiteral("0.00%");
    c[3] = h == 0 ? QStringLiteral("0") : rt::formatRatio(total, h, 1);
    c[4] = QString::number(longest);
    c[5] = h == 0 ? QStringLiteral("0") : QString::number(lastGap);
    c[6] = QString::number(current);
    c[8] = longest > 0 ? issue(longestFrom) + QLatin1Char('-') + issue(longestTo) : QString();
    const std::int64_t currentPair = h == 0 ? current : lastGap + current;
    c[9] = QString::number(currentPair) + QLatin1Char('/') + QString::number(widest);

    // The due ratio divides by the average as shown, read back as a single.
    c[7] = QStringLiteral("0");
    if (h > 0) {
        const float average = c[3].toFloat();
        if (average > 0.0f) {
            const float ratio = float(current) / average;
            c[7] = rt::formatSingle(ratio, 2);
            row.red = ratio > 1.0f;
        }
    }
    return row;
}

YiLouRows OmissionEngine::fillCategoryRows(const QStringList& labels, std::span<const int> categoryOf) const
{
    const int rows = int(labels.size());
    std::vector<std::vector<int>> hits(static_cast<std::size_t>(rows));
    for (int k = 0; k < m_n && k < int(categoryOf.size()); ++k) {
        const int cat = categoryOf[std::size_t(k)];
        if (cat >= 0 && cat < rows && m_typeOk[std::size_t(k)])
            hits[std::size_t(cat)].push_back(k);
    }
    YiLouRows out;
    out.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r)
        out.push_back(rowFromHits(labels.at(r), hits[std::size_t(r)]));
    return out;
}

YiLouRows OmissionEngine::fillLabelRows(const QStringList& labels, std::span<const QString> values) const
{
    QHash<QString, int> rowOf;
    for (int r = 0; r < int(labels.size()); ++r)
        rowOf.insert(rt::trim(labels.at(r)), r);
    if (rowOf.size() != labels.size()) {
        // Two rows with one label count the same draws: test row by row.
        YiLouRows rows;
        for (const QString& label : labels) {
            const QString key = rt::trim(label);
            rows.push_back(FillYiLouRow(
                label, [&](int k) { return std::size_t(k) < values.size() && values[std::size_t(k)] == key; }));
        }
        return rows;
    }
    std::vector<int> categoryOf(values.size(), -1);
    for (std::size_t k = 0; k < values.size(); ++k)
        categoryOf[k] = rowOf.value(values[k], -1);
    return fillCategoryRows(labels, categoryOf);
}

YiLouRows OmissionEngine::fillLabelRows(const QStringList& labels, std::span<const ClassText> values) const
{
    std::vector<ClassText> keys;
    keys.reserve(std::size_t(labels.size()));
    for (const QString& label : labels)
        keys.push_back(ClassText::fromString(rt::trim(label)));
    // Each row counts the draws whose value equals its label; a value that
    // equals two labels counts in both.
    std::vector<std::vector<int>> hits(keys.size());
    for (int k = 0; k < m_n && std::size_t(k) < values.size(); ++k) {
        if (!m_typeOk[std::size_t(k)])
            continue;
        for (std::size_t r = 0; r < keys.size(); ++r)
            if (values[std::size_t(k)] == keys[r])
                hits[r].push_back(k);
    }
    YiLouRows out;
    out.reserve(keys.size());
    for (std::size_t r = 0; r < keys.size(); ++r)
        out.push_back(rowFromHits(labels.at(qsizetype(r)), hits[r]));
    return out;
}

QStringList numberedLabels(const QString& prefix, int first, int last, const QString& suffix)
{
    QStringList out;
    for (int v = first; v <= last; ++v)
        out << prefix + QString::number(v) + suffix;
    return out;
}

} // namespace omission
