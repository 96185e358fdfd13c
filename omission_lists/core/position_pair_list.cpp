/*
 * Builds the 位和位差 list: each of the six pairs in kPositionPairs gives one group of rows, one row
 * per possible value, and the groups are appended in table order. Each draw's category is its
 * PositionPairValue for the pair; the builder is registered as list 25.
 */
#include "omission_lists/core/position_pair_list.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"

#include <vector>

namespace omission {

const std::array<PositionPair, 6> kPositionPairs{{
    {0, 1, false, "百-十"},
    {0, 2, false, "百-个"},
    {1, 2, false, "十-个"},
    {0, 1, true, "百+十"},
    {0, 2, true, "百+个"},
    {1, 2, true, "十+个"},
}};

int PositionPairValue(const QString& number, const PositionPair& pair)
{
    const int a = digits::digitOrMinusOne(number, pair.a);
    const int b = digits::digitOrMinusOne(number, pair.b);
    // A draw missing either digit gets -1, the value the list builders use for a draw that falls
    // in no row.
    if (a < 0 || b < 0)
        return -1;
    return pair.sum ? features::pairSum(a, b) : features::pairDifference(a, b);
}

namespace {

YiLouRows buildPositionPairList(const ListRequest& req)
{
    const OmissionEngine e(req);
    YiLouRows rows;
    std::vector<int> cat(std::size_t(req.n()));
    for (const PositionPair& pair : kPositionPairs) {
        // A difference of two digits runs 0 to 9 and a sum 0 to 18, so a difference group has 10
        // rows and a sum group 19.
        const int last = pair.sum ? 18 : 9;
        // cat is reused for all six pairs; every slot is overwritten for each pair, so no value
        // carries over.
        for (int k = 0; k < req.n(); ++k)
            cat[std::size_t(k)] = PositionPairValue(req.draw(k).number, pair);
        const YiLouRows group = e.fillCategoryRows(numberedLabels(QString::fromUtf8(pair.prefix), 0, last), cat);
        rows.insert(rows.end(), group.begin(), group.end());
    }
    return rows;
}

} // namespace

void registerPositionPairList(ListCatalogue& c)
{
    c.add(25, &buildPositionPairList);
}

} // namespace omission
