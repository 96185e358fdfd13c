// 和值 and 和值奇偶: each draw by the sum of its digits.
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"
#include "omission_lists/core/sum_road_lists.h"

namespace omission {

namespace {

std::vector<int> digitSums(const ListRequest& req)
{
    std::vector<int> sums(static_cast<std::size_t>(req.n()));
    for (int k = 0; k < req.n(); ++k)
        sums[std::size_t(k)] = DigitSum(req.draw(k).number, req.noNum);
    return sums;
}

YiLouRows buildSumList(const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<int> cat = digitSums(req);
    for (int& v : cat)
        if (v > 27)
            v = -1; // a longer number's sum beyond 27 has no row
    return e.fillCategoryRows(numberedLabels(QStringLiteral("和值"), 0, 27), cat);
}

YiLouRows buildSumParityList(const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<int> cat = digitSums(req);
    for (int& v : cat)
        v %= 2;
    return e.fillCategoryRows({QStringLiteral("和值偶"), QStringLiteral("和值奇")}, cat);
}

} // namespace

void registerSumLists(ListCatalogue& c)
{
    c.add(0, &buildSumList);
    c.add(1, &buildSumParityList);
}

} // namespace omission
