#include "omission_lists/core/chosen_pattern_list.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace omission {

namespace {

// Whether the digit is in the first class of the chooser's division; nothing
// for a text that names no division. A missing digit takes the first class.
std::optional<bool> inFirstClass(const QString& chooser, int d)
{
    if (chooser == QStringLiteral("大小"))
        return d < 0 || digits::isBig(d);
    if (chooser == QStringLiteral("奇偶"))
        return d < 0 || digits::isOdd(d);
    if (chooser == QStringLiteral("质合"))
        return d < 0 || digits::isPrime(d);
    return std::nullopt;
}

QString letter(const QString& chooser, bool first)
{
    return chooser.mid(first ? 0 : 1, 1);
}

} // namespace

QString ChooserPattern(const QString& number, int noNum, const std::array<QString, 3>& choosers)
{
    QString pattern;
    for (int p = 0; p < noNum; ++p) {
        const QString& chooser = choosers[std::size_t(std::min(p, 2))];
        if (const auto first = inFirstClass(chooser, digits::digitOrMinusOne(number, p)))
            pattern += letter(chooser, *first);
    }
    return pattern;
}

QStringList ChooserLabels(const std::array<QString, 3>& choosers)
{
    // F = first letter of the position's division, S = the second.
    static constexpr std::array<const char*, 8> order{"FFF", "FFS", "FSF", "SFF", "SSF", "SFS", "FSS", "SSS"};
    QStringList labels;
    for (const char* r : order) {
        QString label;
        for (std::size_t p = 0; p < 3; ++p)
            label += letter(choosers[p], r[p] == 'F');
        labels.append(label);
    }
    return labels;
}

namespace {

YiLouRows buildChosenPatternList(const ListRequest& req)
{
    const OmissionEngine e(req);
    // A pattern of more than three letters matches no label, however long it is.
    const int positions = std::min(req.noNum, 4);
    std::vector<QString> values(std::size_t(req.n()));
    for (int k = 0; k < req.n(); ++k)
        values[std::size_t(k)] = ChooserPattern(req.draw(k).number, positions, req.choosers);
    return e.fillLabelRows(ChooserLabels(req.choosers), values);
}

} // namespace

void registerChosenPatternList(ListCatalogue& c)
{
    c.add(43, &buildChosenPatternList);
}

} // namespace omission
