#include "omission_lists/core/omission_engine.h"

#include "app/core/number_features.h"
#include "app/core/runtime.h"
#include "omission_lists/core/omission_statistics.h"

#include <QHash>

#include <algorithm>

namespace omission {

bool IsTypeMatch(const QString& number, int typeIndex)
{
    if (typeIndex == 0)
        return true;
    // A missing character compares as empty text: equal to another missing one.
    auto ch = [&](int i) { return i < number.size() ? int(number.at(i).unicode()) : -1; };
    const features::NumberType type = features::numberType(ch(0), ch(1), ch(2));
    switch (typeIndex) {
    case 1:
        return type == features::NumberType::AllDiffer;
    case 2:
        return type == features::NumberType::Pair;
    case 3:
        return type == features::NumberType::Triple;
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
    Statistics st = statistics(hits, m_n, AverageStyle::OneDecimal);
    YiLouRow row;
    auto& c = row.cells;
    c[0] = label;
    std::move(st.texts.begin(), st.texts.end(), c.begin() + 1);
    row.red = st.overdue.value_or(false);

    // The longest completed omission (the earliest on a tie) keeps the span
    // from its first missed draw to the draw before its hit.
    if (st.largest > 0) {
        int previous = -1;
        for (const int k : hits) {
            if (k - previous - 1 == st.largest) {
                c[8] = QString::number(m_req.draw(previous + 1).issue) + QLatin1Char('-') +
                       QString::number(m_req.draw(k - 1).issue);
                break;
            }
            previous = k;
        }
    }
    // The largest sum of two consecutive completed omissions: the draws
    // between a hit and the hit two before it. With one hit it is that hit's
    // omission.
    int widest = st.lastGap;
    if (hits.size() >= 2)
        widest = std::max(widest, hits[1] - 1);
    for (std::size_t i = 2; i < hits.size(); ++i)
        widest = std::max(widest, hits[i] - hits[i - 2] - 2);
    const std::int64_t currentPair = hits.empty() ? st.current : std::int64_t(st.lastGap) + st.current;
    c[9] = QString::number(currentPair) + QLatin1Char('/') + QString::number(widest);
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
