// Box and straight patterns of the splits 大中小 and 012路.
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"

namespace omission {

namespace {

// The box lists' count triples, in the order their rows stand.
constexpr int kBoxCounts[10][3] = {{3, 0, 0}, {2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {1, 0, 2},
                                   {1, 1, 1}, {0, 3, 0}, {0, 0, 3}, {0, 1, 2}, {0, 2, 1}};

// Class of a digit: 0, 1 or 2 in the order of the split's letters (大中小:
// 大 0, 中 1, 小 2). A position without a digit fails the first test and so
// takes the class of the first test (小 and road 0).
int sizeClass(int d)
{
    return d < 0 ? 2 : digits::bigMiddleSmall(d);
}

int road(int d)
{
    return d < 0 ? 0 : digits::road(d);
}

QStringList straightLabels(const QString& letters)
{
    QStringList out;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c)
                out << QString(letters.at(a)) + letters.at(b) + letters.at(c);
    return out;
}

ClassText sizeText(int big, int middle, int small)
{
    ClassText t;
    t.appendNumber(big);
    t.append(u'大');
    t.appendNumber(middle);
    t.append(u'中');
    t.appendNumber(small);
    t.append(u'小');
    return t;
}

ClassText roadText(int r0, int r1, int r2)
{
    ClassText t;
    t.appendNumber(r0);
    t.appendNumber(r1);
    t.appendNumber(r2);
    return t;
}

template <typename ValueOf> YiLouRows build(const QStringList& labels, const ListRequest& req, ValueOf valueOf)
{
    const OmissionEngine e(req);
    std::vector<ClassText> values(static_cast<std::size_t>(req.n()));
    for (int k = 0; k < req.n(); ++k)
        values[std::size_t(k)] = valueOf(req.draw(k).number);
    return e.fillLabelRows(labels, values);
}

YiLouRows buildBoxSize(const ListRequest& req)
{
    QStringList labels;
    for (const auto& t : kBoxCounts)
        labels << sizeText(t[0], t[1], t[2]).toString();
    return build(labels, req, [&](const QString& no) {
        int big = 0, small = 0;
        for (int p = 0; p < req.noNum; ++p) {
            const int c = sizeClass(digits::digitOrMinusOne(no, p));
            small += c == 2;
            big += c == 0;
        }
        return sizeText(big, req.noNum - big - small, small);
    });
}

YiLouRows buildStraightSize(const ListRequest& req)
{
    static const QString letters = QStringLiteral("大中小");
    return build(straightLabels(letters), req, [&](const QString& no) {
        ClassText v;
        for (int p = 0; p < req.noNum; ++p)
            v.append(letters.at(sizeClass(digits::digitOrMinusOne(no, p))));
        return v;
    });
}

YiLouRows buildBoxRoad(const ListRequest& req)
{
    QStringList labels;
    for (const auto& t : kBoxCounts)
        labels << roadText(t[0], t[1], t[2]).toString();
    return build(labels, req, [&](const QString& no) {
        int r0 = 0, r1 = 0;
        for (int p = 0; p < req.noNum; ++p) {
            const int r = road(digits::digitOrMinusOne(no, p));
            r0 += r == 0;
            r1 += r == 1;
        }
        return roadText(r0, r1, req.noNum - r0 - r1);
    });
}

YiLouRows buildStraightRoad(const ListRequest& req)
{
    return build(straightLabels(QStringLiteral("012")), req, [&](const QString& no) {
        ClassText v;
        for (int p = 0; p < req.noNum; ++p) {
            const int d = digits::digitOrMinusOne(no, p);
            if (d >= 0) // the append itself fails for a non-digit: nothing is added
                v.append(char16_t(u'0' + digits::road(d)));
        }
        return v;
    });
}

} // namespace

void registerThreeClassLists(ListCatalogue& c)
{
    c.add(12, &buildBoxSize);
    c.add(13, &buildStraightSize);
    c.add(16, &buildBoxRoad);
    c.add(17, &buildStraightRoad);
}

} // namespace omission
