// 合值 and 合值奇偶: each draw by the last digit of its digit sum.
#include "app/core/number_features.h"
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"
#include "omission_lists/core/sum_road_lists.h"

namespace omission {

namespace {

// Element k belongs to analysed draw k, so the vector lines up with the categoryOf argument of
// fillCategoryRows; the sum is taken over the draw's number with req.noNum passed along.
std::vector<int> heValues(const ListRequest& req)
{
    std::vector<int> v(static_cast<std::size_t>(req.n()));
    for (int k = 0; k < req.n(); ++k)
        v[std::size_t(k)] = features::tail(DigitSum(req.draw(k).number, req.noNum));
    return v;
}

YiLouRows buildHeValueList(const ListRequest& req)
{
    const OmissionEngine e(req);
    // Row v is labelled 合值v, so value v lands in row v; a value outside 0..9 hits no row, because
    // fillCategoryRows skips it.
    return e.fillCategoryRows(numberedLabels(QStringLiteral("合值"), 0, 9), heValues(req));
}

YiLouRows buildHeValueParityList(const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<int> cat = heValues(req);
    // An even value becomes 0 (row 合值偶) and an odd one 1 (row 合值奇); a negative value keeps a
    // negative remainder and so hits neither row.
    for (int& v : cat)
        v %= 2;
    return e.fillCategoryRows({QStringLiteral("合值偶"), QStringLiteral("合值奇")}, cat);
}

} // namespace

void registerHeValueLists(ListCatalogue& c)
{
    c.add(6, &buildHeValueList);
    c.add(7, &buildHeValueParityList);
}

} // namespace omission
