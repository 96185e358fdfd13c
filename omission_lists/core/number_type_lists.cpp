/*
 * Sorts each analysed draw into one row of 号码类型 (its number kind), 跨度 (span 0..9) or a
 * remainder-sum list for a modulus of 3 to 7, and registers these as lists 18 to 24. Each builder
 * maps the draws to row indices through categories(), which turns any value outside the row range
 * into -1. fillCategoryRows then counts the hits of each row. The exported helpers give -1, or
 * empty text, when a character they need is not a digit.
 */
#include "omission_lists/core/number_type_lists.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace omission {

QString NumberTypeOf(const QString& number)
{
    // Only the first three characters are read, whatever noNum is.
    const auto d = digits::readLeading<std::array<int, 3>>(number, 3);
    return d ? features::numberTypeText(*d) : QString();
}

namespace {
// The rows of 号码类型, top to bottom.
constexpr features::NumberKind kRowKinds[] = {features::NumberKind::Pair, features::NumberKind::Straight,
                                              features::NumberKind::HalfStraight, features::NumberKind::Mixed,
                                              features::NumberKind::Triple};
} // namespace

QStringList NumberTypeLabels()
{
    QStringList labels;
    for (features::NumberKind kind : kRowKinds)
        labels << features::numberKindText(kind);
    return labels;
}

int SpanOf(const QString& number, int noNum)
{
    const auto d = digits::readAll(number.left(noNum), noNum);
    return d ? features::span(*d) : -1;
}

int RemainderSum(const QString& number, int noNum, int modulus)
{
    const auto d = digits::readAll(number.left(noNum), noNum);
    // A modulus outside 3..7 gives -1 before any digit is used, so categories() drops the draw.
    if (!d || modulus < 3 || modulus > 7)
        return -1;
    return features::remainderSum(*d, modulus);
}

namespace {

// Category of each analysed draw: value(number), or -1 outside 0..last.
template <typename Value> std::vector<int> categories(const ListRequest& req, int last, Value&& value)
{
    std::vector<int> cat(std::size_t(req.n()));
    for (int k = 0; k < req.n(); ++k) {
        const int v = value(req.draw(k).number);
        // The range check also covers the -1 that the helpers return for a number that is not all
        // digits.
        cat[std::size_t(k)] = v >= 0 && v <= last ? v : -1;
    }
    return cat;
}

YiLouRows buildNumberTypeList(const ListRequest& req)
{
    const OmissionEngine e(req);
    // There are five kinds, so the last row index is 4. A kind that is not among kRowKinds makes
    // find return the end, giving index 5, which categories() turns into -1.
    const auto cat = categories(req, int(std::size(kRowKinds)) - 1, [](const QString& no) {
        const auto d = digits::readLeading<std::array<int, 3>>(no, 3);
        return d ? int(std::find(std::begin(kRowKinds), std::end(kRowKinds), features::numberKind(*d)) -
                       std::begin(kRowKinds))
                 : -1;
    });
    return e.fillCategoryRows(NumberTypeLabels(), cat);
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
    // Index 20 gives modulus 3, and index 24 gives modulus 7.
    const int m = index - 17;
    return [m](const ListRequest& req) {
        const OmissionEngine e(req);
        // Each remainder is at most m-1, so the sum of three digits is at most 3*(m-1). For
        // example, m = 5 gives the rows 余数和0 to 余数和12.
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
    // Each index gets its own closure, which holds its modulus.
    for (int index = 20; index <= 24; ++index)
        c.add(index, remainderSumList(index));
}

} // namespace omission
