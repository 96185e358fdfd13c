// Box and straight patterns of the splits 奇偶, 大小 and 质合.
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"

namespace omission {

namespace {

struct Split
{
    QChar first, second;
    std::uint16_t firstDigits; // bit d for a digit d of the first class
};

const Split kOddEven{u'奇', u'偶', digits::kOddDigits};
const Split kBigSmall{u'大', u'小', digits::kBigDigits};
const Split kPrime{u'质', u'合', digits::kPrimeDigits};

// A position without a digit counts in the first class: its class test
// failed, and the step after a failed test is the one taken when it holds.
bool firstClass(const Split& s, int digit)
{
    return digit < 0 || ((s.firstDigits >> digit) & 1u) != 0;
}

QStringList boxLabels(const Split& s)
{
    QStringList out;
    for (int c = 3; c >= 0; --c)
        out << QString::number(c) + s.first + QString::number(3 - c) + s.second;
    return out;
}

// XXX, XXY, XYX, YXX, YYX, YXY, XYY, YYY
QStringList straightLabels(QChar x, QChar y)
{
    QStringList out;
    for (const char* pattern : {"XXX", "XXY", "XYX", "YXX", "YYX", "YXY", "XYY", "YYY"}) {
        QString label;
        for (const char* p = pattern; *p; ++p)
            label += *p == 'X' ? x : y;
        out << label;
    }
    return out;
}

YiLouRows buildBox(const Split& s, const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<ClassText> values(static_cast<std::size_t>(req.n()));
    for (int k = 0; k < req.n(); ++k) {
        const QString& no = req.draw(k).number;
        int c = 0;
        for (int p = 0; p < req.noNum; ++p)
            c += firstClass(s, digits::digitOrMinusOne(no, p)) ? 1 : 0;
        ClassText& v = values[std::size_t(k)];
        v.appendNumber(c);
        v.append(s.first);
        v.appendNumber(req.noNum - c);
        v.append(s.second);
    }
    return e.fillLabelRows(boxLabels(s), values);
}

YiLouRows buildStraight(const Split& s, QStringList labels, const ListRequest& req)
{
    const OmissionEngine e(req);
    std::vector<ClassText> values(static_cast<std::size_t>(req.n()));
    for (int k = 0; k < req.n(); ++k) {
        const QString& no = req.draw(k).number;
        for (int p = 0; p < req.noNum; ++p)
            values[std::size_t(k)].append(firstClass(s, digits::digitOrMinusOne(no, p)) ? s.first : s.second);
    }
    return e.fillLabelRows(labels, values);
}

} // namespace

void registerTwoClassLists(ListCatalogue& c)
{
    c.add(8, [](const ListRequest& r) { return buildBox(kOddEven, r); });
    c.add(9, [](const ListRequest& r) { return buildStraight(kOddEven, straightLabels(u'偶', u'奇'), r); });
    c.add(10, [](const ListRequest& r) { return buildBox(kBigSmall, r); });
    c.add(11, [](const ListRequest& r) { return buildStraight(kBigSmall, straightLabels(u'小', u'大'), r); });
    c.add(14, [](const ListRequest& r) { return buildBox(kPrime, r); });
    c.add(15, [](const ListRequest& r) { return buildStraight(kPrime, straightLabels(u'质', u'合'), r); });
}

} // namespace omission
