#include "omission_lists/core/relation_lists.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include <vector>

namespace omission {

DigitSets RepeatSkipMiddleSets(const QString* previous, const QString* beforePrevious)
{
    return {previous ? *previous : QString(), beforePrevious ? *beforePrevious : QString(), QString()};
}

DigitSets NeighbourIsolatedPassedSets(const QString* previous)
{
    DigitSets sets;
    if (!previous)
        return sets;
    const QString& passed = *previous;
    QString& neighbours = sets[0];
    for (int i = 0; i < passed.size(); ++i) {
        const int d = digitAt(passed, i);
        if (d < 0)
            continue;
        // 9 and 0 are neighbours; lower first, then upper.
        for (int n : {d == 0 ? 9 : d - 1, d == 9 ? 0 : d + 1}) {
            const QChar c(char16_t(u'0' + n));
            if (!neighbours.contains(c) && !passed.contains(c))
                neighbours += c;
        }
    }
    for (char16_t c = u'0'; c <= u'9'; ++c)
        if (!neighbours.contains(QChar(c)) && !passed.contains(QChar(c)))
            sets[1] += QChar(c);
    sets[2] = passed;
    return sets;
}

namespace {

std::array<QString, 3> letters(RelationFamily family)
{
    if (family == RelationFamily::RepeatSkipMiddle)
        return {QStringLiteral("复"), QStringLiteral("隔"), QStringLiteral("中")};
    return {QStringLiteral("邻"), QStringLiteral("孤"), QStringLiteral("传")};
}

int classOf(const QString& number, int pos, const DigitSets& sets)
{
    if (pos < number.size()) {
        const QChar c = number.at(pos);
        if (sets[0].contains(c))
            return 0;
        if (sets[1].contains(c))
            return 1;
    }
    return 2;
}

} // namespace

QString RelationBoxValue(const QString& number, int noNum, const DigitSets& sets, RelationFamily family)
{
    int count[3] = {0, 0, 0};
    for (int p = 0; p < noNum; ++p)
        ++count[classOf(number, p, sets)];
    const auto l = letters(family);
    return QString::number(count[0]) + l[0] + QString::number(count[1]) + l[1] +
           QString::number(noNum - count[0] - count[1]) + l[2];
}

QString RelationStraightValue(const QString& number, int noNum, const DigitSets& sets, RelationFamily family)
{
    const auto l = letters(family);
    QString value;
    for (int p = 0; p < noNum; ++p)
        value += l[std::size_t(classOf(number, p, sets))];
    return value;
}

QStringList RelationBoxLabels(RelationFamily family)
{
    // The ten splits of three positions, in the list's own (unsorted) order.
    static constexpr std::array<std::array<int, 3>, 10> splits{
        {{3, 0, 0}, {2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {1, 0, 2}, {1, 1, 1}, {0, 3, 0}, {0, 0, 3}, {0, 1, 2}, {0, 2, 1}}};
    const auto l = letters(family);
    QStringList labels;
    for (const auto& s : splits)
        labels.append(QString::number(s[0]) + l[0] + QString::number(s[1]) + l[1] + QString::number(s[2]) + l[2]);
    return labels;
}

QStringList RelationStraightLabels(RelationFamily family)
{
    const auto l = letters(family);
    QStringList labels;
    for (const QString& a : l)
        for (const QString& b : l)
            for (const QString& c : l)
                labels.append(a + b + c);
    return labels;
}

namespace {

ListBuilder relationList(RelationFamily family, bool box)
{
    return [family, box](const ListRequest& req) {
        const OmissionEngine e(req);
        std::vector<QString> values(std::size_t(req.n()));
        for (int k = 0; k < req.n(); ++k) {
            const Draw* p1 = req.before(k, 1);
            const QString* previous = p1 ? &p1->number : nullptr;
            DigitSets sets;
            if (family == RelationFamily::RepeatSkipMiddle) {
                const Draw* p2 = req.before(k, 2);
                sets = RepeatSkipMiddleSets(previous, p2 ? &p2->number : nullptr);
            } else {
                sets = NeighbourIsolatedPassedSets(previous);
            }
            const QString& number = req.draw(k).number;
            values[std::size_t(k)] = box ? RelationBoxValue(number, req.noNum, sets, family)
                                         : RelationStraightValue(number, req.noNum, sets, family);
        }
        return e.fillLabelRows(box ? RelationBoxLabels(family) : RelationStraightLabels(family), values);
    };
}

} // namespace

void registerRelationLists(ListCatalogue& c)
{
    c.add(36, relationList(RelationFamily::RepeatSkipMiddle, true));
    c.add(37, relationList(RelationFamily::RepeatSkipMiddle, false));
    c.add(38, relationList(RelationFamily::NeighbourIsolatedPassed, true));
    c.add(39, relationList(RelationFamily::NeighbourIsolatedPassed, false));
}

} // namespace omission
