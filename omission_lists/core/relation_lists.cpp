/*
 * Classes each digit of a draw against the one or two draws before it in the table, for the 复隔中
 * and 邻孤传 lists in box form (class counts) and straight form (one letter per position).
 * ClassesAgainstEarlierDraws does the classing through the ana functions. RelationBoxValue and the
 * two label functions spell values and row labels the same way, because fillLabelRows matches rows
 * by text. relationList joins these into the builders registered as lists 36 to 39.
 */
#include "omission_lists/core/relation_lists.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"
#include "tables/core/draw_sequence.h"

#include <array>
#include <vector>

namespace omission {

namespace {

std::array<QString, 3> letters(RelationFamily family)
{
    // The letter order is the class order: index 0, 1 and 2 in counts, patterns and labels.
    if (family == RelationFamily::RepeatSkipMiddle)
        return {QStringLiteral("复"), QStringLiteral("隔"), QStringLiteral("中")};
    return {QStringLiteral("邻"), QStringLiteral("孤"), QStringLiteral("传")};
}

std::vector<int> digitsOrNone(const QString* number, int noNum)
{
    if (!number)
        return {};
    // A reference number that cannot be read becomes an empty digit list, the same as a draw that
    // is not there.
    return digits::readAll(*number, noNum).value_or(std::vector<int>{});
}

} // namespace

std::optional<RelationClasses> ClassesAgainstEarlierDraws(const QString& number, int noNum, const QString* previous,
                                                          const QString* beforePrevious, RelationFamily family)
{
    const auto d = digits::readAll(number, noNum);
    if (!d)
        return std::nullopt;
    RelationClasses c;
    // Only 邻孤传 takes this short cut; 复隔中 without a previous draw still goes through
    // repeatSkipMiddleOf with empty lists.
    if (family == RelationFamily::NeighbourIsolatedPassed && !previous) {
        // Without a previous draw all three sets are empty: every digit falls through to 传.
        for (int i = 0; i < noNum; ++i)
            c.pattern += letters(family)[2];
        c.counts[2] = noNum;
        return c;
    }
    const std::vector<int> p1 = digitsOrNone(previous, noNum);
    // The draw before the previous one is read only for 复隔中.
    const ana::ThreeClasses t = family == RelationFamily::RepeatSkipMiddle
                                    ? ana::repeatSkipMiddleOf(*d, p1, digitsOrNone(beforePrevious, noNum))
                                    : ana::neighbourIsolatedPassedOf(*d, p1);
    c.pattern = t.pattern;
    for (std::size_t i = 0; i < 3; ++i)
        c.counts[i] = t.counts[i];
    return c;
}

QString RelationBoxValue(const RelationClasses& c, RelationFamily family)
{
    const auto l = letters(family);
    // For example counts {2, 1, 0} in 复隔中 give "2复1隔0中".
    return QString::number(c.counts[0]) + l[0] + QString::number(c.counts[1]) + l[1] + QString::number(c.counts[2]) +
           l[2];
}

QStringList RelationBoxLabels(RelationFamily family)
{
    // The ten splits of three positions, in the list's own (unsorted) order.
    static constexpr std::array<std::array<int, 3>, 10> splits{
        {{3, 0, 0}, {2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {1, 0, 2}, {1, 1, 1}, {0, 3, 0}, {0, 0, 3}, {0, 1, 2}, {0, 2, 1}}};
    QStringList labels;
    for (const auto& s : splits) {
        RelationClasses c;
        for (std::size_t i = 0; i < 3; ++i)
            c.counts[i] = s[i];
        labels.append(RelationBoxValue(c, family));
    }
    return labels;
}

QStringList RelationStraightLabels(RelationFamily family)
{
    const auto l = letters(family);
    QStringList labels;
    // Gives 27 labels with the first letter changing slowest: 复复复, 复复隔, 复复中, 复隔复, and so on to
    // 中中中.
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
            // req.before can reach records before the period, so the first draw of a period still
            // has earlier draws unless it is one of the table's first records.
            const Draw* p1 = req.before(k, 1);
            const Draw* p2 = req.before(k, 2);
            const auto c = ClassesAgainstEarlierDraws(req.draw(k).number, req.noNum, p1 ? &p1->number : nullptr,
                                                      p2 ? &p2->number : nullptr, family);
            // A number that cannot be read leaves an empty value, which matches no label.
            if (c)
                values[std::size_t(k)] = box ? RelationBoxValue(*c, family) : c->pattern;
        }
        return e.fillLabelRows(box ? RelationBoxLabels(family) : RelationStraightLabels(family), values);
    };
}

} // namespace

void registerRelationLists(ListCatalogue& c)
{
    // The box and straight lists of each family take neighbouring indices, box first.
    c.add(36, relationList(RelationFamily::RepeatSkipMiddle, true));
    c.add(37, relationList(RelationFamily::RepeatSkipMiddle, false));
    c.add(38, relationList(RelationFamily::NeighbourIsolatedPassed, true));
    c.add(39, relationList(RelationFamily::NeighbourIsolatedPassed, false));
}

} // namespace omission
