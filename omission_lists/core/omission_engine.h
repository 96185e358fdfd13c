#pragma once
// The omission engine of "遗漏列表": the number-type filter and the row of
// one category. Everything here is a pure function of the draws; the window
// only copies rows into its grid.
//
// How a list is written (see list_catalogue.h for registering it):
//   1. Give every analysed draw k (0 = earliest of the period) its class value,
//      using req.draw(k) and, where a list looks back, req.before(k, n).
//   2. For each category, in row order, make its row with
//      engine.FillYiLouRow(label, [&](int k) { return <class test of draw k>; })
//      The engine adds IsTypeMatch itself. Lists where each draw falls in at most
//      one category can use engine.fillCategoryRows(labels, categoryOf) instead,
//      which gives the same rows in one pass over the draws, or
//      engine.fillLabelRows(labels, values) where a row counts the draws whose
//      class value text equals its label.

#include "omission_lists/core/omission_period.h"
#include "store/core/draw.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace omission {

// Number-type filter (opType): 0 全部, 1 组六, 2 组三, 3 豹子; any other index
// matches nothing. Characters compare as text; a missing one is empty text.
bool IsTypeMatch(const QString& number, int typeIndex);

// The inputs of one list request.
struct ListRequest
{
    const Draws* draws = nullptr; // the play's whole table in issue order
    ListPeriod period;            // analysed record positions
    int typeIndex = 0;            // opType
    int noNum = 3;                // gNoNum: digit positions of a drawn number
    std::array<QString, 3> choosers{QStringLiteral("大小"), QStringLiteral("奇偶"), QStringLiteral("奇偶")}; // cboYL

    int n() const { return period.count(); }
    // Analysed draw k (0 = earliest of the period).
    const Draw& draw(int k) const { return (*draws)[std::size_t(period.first - 1 + k)]; }
    // The record `back` places before analysed draw k in the whole table
    // (also before the period); nullptr where the table has none.
    const Draw* before(int k, int back = 1) const;
};

// The class value text of a draw (a pattern such as "2奇1偶" or "大小中"),
// kept without allocating. A text longer than the capacity equals nothing:
// no row label is that long.
class ClassText
{
public:
    static constexpr int kCapacity = 15;

    ClassText() = default;
    static ClassText fromString(const QString& s)
    {
        ClassText t;
        for (QChar c : s)
            t.append(c.unicode());
        return t;
    }

    void append(char16_t c)
    {
        if (m_len < kCapacity)
            m_c[m_len++] = c;
        else
            m_overflow = true;
    }
    void append(QChar c) { append(c.unicode()); }
    // Decimal text of a whole number, without leading zeros.
    void appendNumber(int v)
    {
        if (v < 0) {
            append(u'-');
            v = -v;
        }
        char16_t digits[12];
        int n = 0;
        do {
            digits[n++] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v > 0);
        while (n > 0)
            append(digits[--n]);
    }

    QString toString() const { return QString(reinterpret_cast<const QChar*>(m_c.data()), m_len); }

    friend bool operator==(const ClassText& a, const ClassText& b)
    {
        if (a.m_overflow || b.m_overflow || a.m_len != b.m_len)
            return false;
        for (int i = 0; i < a.m_len; ++i)
            if (a.m_c[std::size_t(i)] != b.m_c[std::size_t(i)])
                return false;
        return true;
    }

private:
    std::array<char16_t, kCapacity> m_c{};
    std::uint8_t m_len = 0;
    bool m_overflow = false;
};

// One category row of the grid: columns 0-9 and whether columns 0 and 7 are
// red (due ratio above 1) rather than black.
struct YiLouRow
{
    std::array<QString, 10> cells;
    bool red = false;
    friend bool operator==(const YiLouRow&, const YiLouRow&) = default;
};
using YiLouRows = std::vector<YiLouRow>;

class OmissionEngine
{
public:
    explicit OmissionEngine(const ListRequest& req);

    const ListRequest& request() const { return m_req; }
    int n() const { return m_n; }
    // IsTypeMatch of analysed draw k, evaluated once per request.
    bool typeMatches(int k) const { return m_typeOk[std::size_t(k)] != 0; }

    // The row of one category: draw k is a hit when classTest(k) holds and the
    // draw passes the number-type filter.
    template <typename ClassTest> YiLouRow FillYiLouRow(const QString& label, ClassTest&& classTest) const
    {
        // Every draw is written and the count moves past the hits only: a
        // draw's class cannot be predicted, so it is not branched on.
        m_hits.resize(std::size_t(m_n));
        std::size_t count = 0;
        for (int k = 0; k < m_n; ++k) {
            m_hits[count] = k;
            count += std::size_t((m_typeOk[std::size_t(k)] != 0) & bool(classTest(k)));
        }
        return rowFromHits(label, std::span<const int>(m_hits.data(), count));
    }

    // The row of a category hit by the analysed draws `hits` (ascending, the
    // number-type filter already applied).
    YiLouRow rowFromHits(const QString& label, std::span<const int> hits) const;

    // Rows for lists where draw k belongs to category categoryOf[k] (an index
    // into labels, or -1 for none); the number-type filter is applied here.
    YiLouRows fillCategoryRows(const QStringList& labels, std::span<const int> categoryOf) const;

    // Rows for lists whose row counts the draws with a class value equal, as
    // text, to the row's label (trimmed of blanks); values[k] is DrawValues(k).
    YiLouRows fillLabelRows(const QStringList& labels, std::span<const QString> values) const;
    YiLouRows fillLabelRows(const QStringList& labels, std::span<const ClassText> values) const;

private:
    const ListRequest& m_req;
    int m_n;
    std::vector<char> m_typeOk;
    mutable std::vector<int> m_hits;
};

// Labels "prefix0", "prefix1", … for the values first..last.
QStringList numberedLabels(const QString& prefix, int first, int last, const QString& suffix = QString());

} // namespace omission
