#include "omission_lists/core/number_type_lists.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/shared_routines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace omission {

QString NumberTypeOf(const QString& number)
{
    std::array<std::int16_t, 4> e{}; // three digits and SortNo's spare element
    for (int p = 0; p < 3; ++p) {
        const int d = digitAt(number, p);
        if (d < 0)
            return {};
        e[std::size_t(p)] = std::int16_t(d);
    }
    if (e[0] == e[1] && e[0] == e[2])
        return QStringLiteral("豹子");
    SortNo(e);
    if (e[0] == e[1] || e[0] == e[2] || e[1] == e[2])
        return QStringLiteral("组3");
    // Distinct digits that belong to a consecutive pair; 9 and 0 are a pair too.
    std::uint16_t linked = 0;
    for (std::size_t j = 0; j < 2; ++j)
        if (e[j + 1] == e[j] + 1)
            linked |= std::uint16_t((1u << e[j]) | (1u << e[j + 1]));
    if (e[2] == 9 && e[0] == 0)
        linked |= std::uint16_t((1u << 9) | 1u);
    switch (std::popcount(linked)) {
    case 0:
        return QStringLiteral("组6(杂六)");
    case 2:
        return QStringLiteral("组6(半顺)");
    default:
        return QStringLiteral("组6(顺子)");
    }
}

QStringList NumberTypeLabels()
{
    return {QStringLiteral("组3"), QStringLiteral("组6(顺子)"), QStringLiteral("组6(半顺)"),
            QStringLiteral("组6(杂六)"), QStringLiteral("豹子")};
}

int SpanOf(const QString& number, int noNum)
{
    int lo = 10, hi = -1;
    for (int p = 0; p < noNum; ++p) {
        const int d = digitAt(number, p);
        if (d < 0)
            return -1;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return hi < 0 ? -1 : hi - lo;
}

int RemainderSum(const QString& number, int noNum, int modulus)
{
    if (modulus <= 0 || noNum <= 0)
        return -1;
    int s = 0;
    for (int p = 0; p < noNum; ++p) {
        const int d = digitAt(number, p);
        if (d < 0)
            return -1;
        s += d % modulus;
    }
    return s;
}

namespace {

// Category of each analysed draw: value(number), or -1 outside 0..last.
template <typename Value>
std::vector<int> categories(const ListRequest& req, int last, Value&& value)
{
    std::vector<int> cat(std::size_t(req.n()));
    for (int k = 0; k < req.n(); ++k) {
        const int v = value(req.draw(k).number);
        cat[std::size_t(k)] = v >= 0 && v <= last ? v : -1;
    }
    return cat;
}

YiLouRows buildNumberTypeList(const ListRequest& req)
{
    const OmissionEngine e(req);
    const QStringList labels = NumberTypeLabels();
    const auto cat = categories(req, int(labels.size()) - 1,
                                [&](const QString& no) { return int(labels.indexOf(NumberTypeOf(no))); });
    return e.fillCategoryRows(labels, cat);
}

YiLouRows buildSpanList(const ListRequest& req)
{
    const OmissionEngine e(req);
    const auto cat = categories(req, 9, [&](const QString& no) { return SpanOf(no, req.noNum); });
    return e.fillCategoryRows(numberedLabels(QStringLiteral("跨度"), 0, 9), cat);
}

// Lists 20-24: modulus index - 17; rows for every sum three digits can give.
ListBuilder remainderSumList(int index)
{
    const int m = index - 17;
    return [m](const ListRequest& req) {
        const OmissionEngine e(req);
        const int last = 3 * (m - 1);
        const auto cat = categories(req, last, [&](const QString& no) { return RemainderSum(no, req.noNum, m); });
        return e.fillCategoryRows(numberedLabels(QStringLiteral("余数和"), 0, last), cat);
    };
}

} // namespace

void registerNumberTypeLists(ListCatalogue& c)
{
    c.add(18, &buildNumberTypeList);
    c.add(19, &buildSpanList);
    for (int index = 20; index <= 24; ++index)
        c.add(index, remainderSumList(index));
}

} // namespace omission
