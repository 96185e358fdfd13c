// 奇数和, 偶数和, 大数和, 小数和: each draw by the sum of its digits of one class.
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"

namespace omission {

namespace {

// One list of the family: its catalogue index, label prefix, the digit mask of its class and the
// sums that get rows.
struct ClassSumList
{
    int index;
    const char16_t* prefix;
    std::uint16_t digitsInClass; // bit d for the digit d
    std::vector<int> values;     // the sums three digits of the class can make
};

// The range includes its end: range(0, 24, 2) gives 0, 2, ..., 24, thirteen values.
std::vector<int> range(int from, int to, int step = 1)
{
    std::vector<int> v;
    for (int x = from; x <= to; x += step)
        v.push_back(x);
    return v;
}

const std::vector<ClassSumList>& classSumLists()
{
    // Built once on the first call. odd gets 0..19 plus 21, 23, 25 and 27, and big gets 0 plus
    // 5..27, twenty-four values each.
    static const std::vector<ClassSumList> lists = [] {
        std::vector<int> odd = range(0, 19);
        for (int x : {21, 23, 25, 27})
            odd.push_back(x);
        std::vector<int> big{0};
        for (int x : range(5, 27))
            big.push_back(x);
        return std::vector<ClassSumList>{
            {2, u"奇数和", digits::kOddDigits, odd},
            {3, u"偶数和", digits::kEvenDigits, range(0, 24, 2)},
            {4, u"大数和", digits::kBigDigits, big},
            {5, u"小数和", digits::kSmallDigits, range(0, 12)},
        };
    }();
    return lists;
}

YiLouRows buildClassSumList(const ClassSumList& list, const ListRequest& req)
{
    const OmissionEngine e(req);
    QStringList labels;
    // Maps each sum to its row, or -1 for a sum with no row. Its size is 9 * max(noNum, 3) + 1,
    // for example 28 slots (0..27) for noNum 3.
    std::vector<int> rowOfSum(std::size_t(9 * std::max<int>(req.noNum, 3) + 1), -1);
    for (std::size_t r = 0; r < list.values.size(); ++r) {
        labels << QString::fromUtf16(list.prefix) + QString::number(list.values[r]);
        rowOfSum[std::size_t(list.values[r])] = int(r);
    }
    // Each draw starts at category -1 and keeps it when its sum has no row or lies past the table.
    std::vector<int> cat(std::size_t(req.n()), -1);
    for (int k = 0; k < req.n(); ++k) {
        // A character that is no digit adds nothing.
        const int s = features::classSumOf(digits::digitsOrZero(req.draw(k).number, req.noNum), list.digitsInClass);
        if (s < int(rowOfSum.size()))
            cat[std::size_t(k)] = rowOfSum[std::size_t(s)];
    }
    return e.fillCategoryRows(labels, cat);
}

} // namespace

void registerClassSumLists(ListCatalogue& c)
{
    for (const ClassSumList& list : classSumLists())
        c.add(list.index, [&list](const ListRequest& req) { return buildClassSumList(list, req); });
}

} // namespace omission
