// 合值 and 合值奇偶: each draw by the last digit of its digit sum.
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

namespace omission {

namespace {

// A missing or non-digit character adds nothing.
std::vector<int> heValues(const ListRequest& req)
{
    std::vector<int> v(std::size_t(req.n()));
    for (int k = 0; k < req.n(); ++k) {
        const QString& no = req.draw(k).number;
        int s = 0;
        for (int p = 0; p < req.noNum; ++p)
            s += std::max(digitAt(no, p), 0);
        v[std::size_t(k)] = s % 10;
    }
    return v;
}

YiLouRows buildHeValueList(const ListRequest& req)
{
    const OmissionEngine e(req);
    return e.fillCategoryRows(numberedLabels(QStringLiteral("合值"), 0, 9), heValues(req));
}

YiLouRows buildHeValueParityList(const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<int> cat = heValues(req);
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
