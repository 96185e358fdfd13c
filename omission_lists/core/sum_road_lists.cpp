/*
 * Builds three lists on a draw's digit sum and registers them as lists 40 to 42: the road of the
 * sum (和值), the road of features::tail of the sum (合值), and the amplitude between the sum and the
 * previous draw's sum. DigitSum is declared in the header and is also used by the 和值 lists.
 */
#include "omission_lists/core/sum_road_lists.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"

#include <vector>

namespace omission {

int DigitSum(const QString& number, int noNum)
{
    // digitsOrZero gives a non-digit character the value 0, which is why it adds nothing to the
    // sum.
    return features::sumOf(digits::digitsOrZero(number, noNum));
}

namespace {

YiLouRows buildSumRoadList(const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<int> cat(std::size_t(req.n()));
    for (int k = 0; k < req.n(); ++k)
        cat[std::size_t(k)] = digits::road(DigitSum(req.draw(k).number, req.noNum));
    return e.fillCategoryRows(numberedLabels(QStringLiteral("和值"), 0, 2, QStringLiteral("路")), cat);
}

YiLouRows buildHeValueRoadList(const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<int> cat(std::size_t(req.n()));
    for (int k = 0; k < req.n(); ++k)
        cat[std::size_t(k)] = digits::road(features::tail(DigitSum(req.draw(k).number, req.noNum)));
    return e.fillCategoryRows(numberedLabels(QStringLiteral("合值"), 0, 2, QStringLiteral("路")), cat);
}

// The table's first record has the previous sum 0; a later first draw of the
// period takes the record before the period.
YiLouRows buildSumAmplitudeList(const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<int> cat(std::size_t(req.n()));
    for (int k = 0; k < req.n(); ++k) {
        const Draw* previous = req.before(k);
        // previous is null only for the table's first record, so that record's amplitude is taken
        // against 0.
        const int before = previous ? DigitSum(previous->number, req.noNum) : 0;
        const int v = features::amplitude(DigitSum(req.draw(k).number, req.noNum), before);
        // An amplitude above 27, which a number longer than three digits can reach, gets -1 and
        // falls in no row, as in the 和值 list.
        cat[std::size_t(k)] = v <= 27 ? v : -1;
    }
    return e.fillCategoryRows(numberedLabels(QStringLiteral("和值振幅"), 0, 27), cat);
}

} // namespace

void registerSumRoadLists(ListCatalogue& c)
{
    c.add(40, &buildSumRoadList);
    c.add(41, &buildSumAmplitudeList);
    c.add(42, &buildHeValueRoadList);
}

} // namespace omission
