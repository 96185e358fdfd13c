#include "omission_selection/core/omission_tables.h"

#include "app/core/digits.h"
#include "app/core/runtime.h"
#include "app/core/shared_routines.h"
#include "omission_lists/core/omission_statistics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace omissionpick {

namespace {

const QString kPositions = QStringLiteral("百十个");
const QString kPairPositions = QStringLiteral("百十百个十个");

// The seven statistics headers that every table ends with.
const QString kStatHeaders =
    QStringLiteral("|<出现\r次数|^出现\r概率|<平均\r遗漏|<最大\r遗漏|<上期\r遗漏|<本期\r遗漏|<欲出\r几率");

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

QString threeDigits(int v)
{
    return QString::number(v).rightJustified(3, QLatin1Char('0'));
}

// Row of the box pair ab (a <= b) among the 55 pairs in ascending order, and
// of the box triple abc among the 220 triples; and for every number 000-999
// the box rows its sorted digits hit.
struct BoxIndex
{
    std::array<int, 100> pairRow{};
    std::array<int, 1000> tripleRow{};
    std::vector<int> pairs;
    std::vector<int> triples;
    std::array<std::array<std::int16_t, 3>, 1000> pairRowsOf{}; // -1 after the last
    std::array<std::int16_t, 1000> tripleRowOf{};
    BoxIndex()
    {
        pairRow.fill(-1);
        tripleRow.fill(-1);
        for (int v = 0; v < 100; ++v)
            if (v % 10 >= v / 10) {
                pairRow[std::size_t(v)] = int(pairs.size());
                pairs.push_back(v);
            }
        for (int v = 0; v < 1000; ++v)
            if (v / 100 <= (v / 10) % 10 && (v / 10) % 10 <= v % 10) {
                tripleRow[std::size_t(v)] = int(triples.size());
                triples.push_back(v);
            }
        for (int v = 0; v < 1000; ++v) {
            std::array<int, 4> d{v / 100, (v / 10) % 10, v % 10, 0};
            SortNo(d);
            // A pair counts once however often the number holds it.
            const int ab = 10 * d[0] + d[1], bc = 10 * d[1] + d[2], ac = 10 * d[0] + d[2];
            std::array<std::int16_t, 3>& rows = pairRowsOf[std::size_t(v)];
            rows.fill(-1);
            int k = 0;
            rows[std::size_t(k++)] = std::int16_t(pairRow[std::size_t(ab)]);
            if (bc != ab)
                rows[std::size_t(k++)] = std::int16_t(pairRow[std::size_t(bc)]);
            if (ac != ab && ac != bc)
                rows[std::size_t(k++)] = std::int16_t(pairRow[std::size_t(ac)]);
            tripleRowOf[std::size_t(v)] = std::int16_t(tripleRow[std::size_t(100 * d[0] + 10 * d[1] + d[2])]);
        }
    }
};

const BoxIndex& boxIndex()
{
    static const BoxIndex index;
    return index;
}

// A drawn number as the tables read it: the digits at 百, 十 and 个 (-1
// where the number has no digit there), whether it is exactly three digits,
// and every digit that stands anywhere in it.
struct Digits
{
    std::array<std::int8_t, 3> at;
    bool threeDigits;
    std::uint16_t anywhere; // bit d for the digit d
};

std::vector<Digits> readDigits(const QStringList& numbers)
{
    std::vector<Digits> out(std::size_t(numbers.size()));
    Digits* d = out.data();
    for (const QString& s : numbers) {
        if (s.size() == 3) {
            // The usual drawn number, read digit by digit: no array passes through memory.
            const int x = digits::digitOrMinusOne(s, 0), y = digits::digitOrMinusOne(s, 1),
                      z = digits::digitOrMinusOne(s, 2);
            if ((x | y | z) >= 0) {
                *d++ = {
                    {std::int8_t(x), std::int8_t(y), std::int8_t(z)}, true, std::uint16_t(1u << x | 1u << y | 1u << z)};
                continue;
            }
        }
        *d = {{-1, -1, -1}, false, 0};
        for (qsizetype p = 0; p < s.size(); ++p) {
            const int v = digits::digitOrMinusOne(s, p);
            if (v < 0)
                continue;
            d->anywhere |= std::uint16_t(1u << v);
            if (p < 3)
                d->at[std::size_t(p)] = std::int8_t(v);
        }
        ++d;
    }
    return out;
}

// The rows a drawn number hits in a table of kind K, each passed to `hit`.
template <TableKind K, typename Hit> inline void forEachRow(const Digits& d, const BoxIndex& box, Hit&& hit)
{
    const int a = d.at[0], b = d.at[1], c = d.at[2];
    if constexpr (K == TableKind::StraightOne) {
        if (a >= 0)
            hit(a);
        if (b >= 0)
            hit(10 + b);
        if (c >= 0)
            hit(20 + c);
    } else if constexpr (K == TableKind::BoxOne) {
        // A digit counts once however often the number holds it.
        for (unsigned m = d.anywhere; m; m &= m - 1)
            hit(std::countr_zero(m));
    } else if constexpr (K == TableKind::StraightTwo) {
        if (a >= 0 && b >= 0)
            hit(10 * a + b);
        if (a >= 0 && c >= 0)
            hit(100 + 10 * a + c);
        if (b >= 0 && c >= 0)
            hit(200 + 10 * b + c);
    } else if constexpr (K == TableKind::StraightThree) {
        if (d.threeDigits)
            hit(100 * a + 10 * b + c);
    } else if (a >= 0 && b >= 0 && c >= 0) {
        const std::size_t v = std::size_t(100 * a + 10 * b + c);
        if constexpr (K == TableKind::BoxTwo) {
            for (const std::int16_t r : box.pairRowsOf[v])
                if (r >= 0)
                    hit(r);
        } else {
            hit(box.tripleRowOf[v]);
        }
    }
}

// Every row's hits, each list with room for one more entry (the current
// omission, once buildTables turns the hits into gaps): the draws are
// counted per row first, so that every hit then writes its index straight into
// a list of the right size.
template <TableKind K> std::vector<std::vector<int>> hitLists(const std::vector<Digits>& draws)
{
    const std::size_t rowsInTable = std::size_t(rowCount(K));
    const BoxIndex& box = boxIndex();
    const int n = int(draws.size());
    std::vector<int> count(rowsInTable, 0);
    if constexpr (K == TableKind::BoxOne) {
        for (const Digits& d : draws)
            for (std::size_t r = 0; r < 10; ++r)
                count[r] += d.anywhere >> r & 1u;
    } else {
        for (const Digits& d : draws)
            forEachRow<K>(d, box, [&](int r) { ++count[std::size_t(r)]; });
    }
    std::vector<std::vector<int>> rows(rowsInTable);
    std::vector<int*> next(rowsInTable); // where each row's next hit goes
    for (std::size_t r = 0; r < rowsInTable; ++r) {
        rows[r].resize(std::size_t(count[r]) + 1);
        next[r] = rows[r].data();
    }
    int** const cursor = next.data();
    for (int i = 0; i < n; ++i)
        forEachRow<K>(draws[std::size_t(i)], box, [&](int r) { *cursor[r]++ = i; });
    return rows;
}

std::vector<std::vector<int>> hitLists(TableKind kind, const std::vector<Digits>& draws)
{
    switch (kind) {
    case TableKind::StraightOne:
        return hitLists<TableKind::StraightOne>(draws);
    case TableKind::BoxOne:
        return hitLists<TableKind::BoxOne>(draws);
    case TableKind::StraightTwo:
        return hitLists<TableKind::StraightTwo>(draws);
    case TableKind::BoxTwo:
        return hitLists<TableKind::BoxTwo>(draws);
    case TableKind::StraightThree:
        return hitLists<TableKind::StraightThree>(draws);
    case TableKind::BoxThree:
        return hitLists<TableKind::BoxThree>(draws);
    }
    return {};
}

// The label cells of every row of a table, made once: rows copy them.
const std::vector<QStringList>& labels(TableKind kind)
{
    static const auto make = [](TableKind k) {
        std::vector<QStringList> out;
        for (int row = 0; row < rowCount(k); ++row)
            switch (k) {
            case TableKind::StraightOne:
                out.push_back({kPositions.mid(row / 10, 1) + QStringLiteral("位"), QString::number(row % 10)});
                break;
            case TableKind::BoxOne:
                out.push_back({QString::number(row)});
                break;
            case TableKind::StraightTwo:
                out.push_back({kPairPositions.mid(2 * (row / 100), 2), twoDigits(row % 100)});
                break;
            case TableKind::BoxTwo:
                out.push_back({twoDigits(boxIndex().pairs[std::size_t(row)])});
                break;
            case TableKind::StraightThree:
                out.push_back({threeDigits(row)});
                break;
            case TableKind::BoxThree:
                out.push_back({threeDigits(boxIndex().triples[std::size_t(row)])});
                break;
            }
        return out;
    };
    static const std::vector<QStringList> all[] = {make(TableKind::StraightOne),   make(TableKind::BoxOne),
                                                   make(TableKind::StraightTwo),   make(TableKind::BoxTwo),
                                                   make(TableKind::StraightThree), make(TableKind::BoxThree)};
    return all[int(kind)];
}

} // namespace

bool isStraight(TableKind kind)
{
    return kind == TableKind::StraightOne || kind == TableKind::StraightTwo || kind == TableKind::StraightThree;
}

int rowCount(TableKind kind)
{
    switch (kind) {
    case TableKind::StraightOne:
        return 30;
    case TableKind::BoxOne:
        return 10;
    case TableKind::StraightTwo:
        return 300;
    case TableKind::BoxTwo:
        return 55;
    case TableKind::StraightThree:
        return 1000;
    case TableKind::BoxThree:
        return 220;
    }
    return 0;
}

int labelColumns(TableKind kind)
{
    return (kind == TableKind::StraightOne || kind == TableKind::StraightTwo) ? 2 : 1;
}

int gridCols(TableKind kind)
{
    return labelColumns(kind) + 7;
}

int gridRowsAtLoad(TableKind kind)
{
    switch (kind) {
    case TableKind::BoxTwo:
        return 101;
    case TableKind::BoxThree:
        return 1001;
    default:
        return rowCount(kind) + 1;
    }
}

QString formatString(TableKind kind)
{
    switch (kind) {
    case TableKind::StraightOne:
        return QStringLiteral("<位置|<单码") + kStatHeaders;
    case TableKind::BoxOne:
        return QStringLiteral("<单码") + kStatHeaders;
    case TableKind::StraightTwo:
        return QStringLiteral("<位置|<两码") + kStatHeaders;
    case TableKind::BoxTwo:
        return QStringLiteral("<两码") + kStatHeaders;
    case TableKind::StraightThree:
    case TableKind::BoxThree:
        return QStringLiteral("<三码") + kStatHeaders;
    }
    return {};
}

std::vector<Table> buildTables(std::span<const TableKind> kinds, const QStringList& numbers)
{
    const std::vector<Digits> draws = readDigits(numbers);
    const int n = int(draws.size());
    std::vector<Table> tables;
    tables.reserve(kinds.size());
    for (const TableKind kind : kinds) {
        Table& t = tables.emplace_back(Table{kind, {}});
        std::vector<std::vector<int>> lists = hitLists(kind, draws);
        const std::vector<QStringList>& rowLabels = labels(kind);
        const omission::AverageStyle style =
            isStraight(kind) ? omission::AverageStyle::Plain : omission::AverageStyle::OneDecimal;
        t.rows.resize(lists.size());
        for (std::size_t row = 0; row < lists.size(); ++row) {
            TableRow& r = t.rows[row];
            std::vector<int>& list = lists[row];
            omission::Statistics st = omission::statistics({list.data(), list.size() - 1}, n, style);
            r.cells.reserve(gridCols(kind));
            r.cells << rowLabels[row];
            for (QString& text : st.texts)
                r.cells << std::move(text);
            r.overdue = st.overdue;
            if (kind == TableKind::StraightOne)
                r.band = kBandColours[row / 10];
            else if (kind == TableKind::StraightTwo)
                r.band = kBandColours[row / 100];
            // The hits become the gap list, from the latest back: the gap
            // before each hit, then the current omission.
            for (std::size_t i = list.size() - 1; i-- > 1;)
                list[i] -= list[i - 1] + 1;
            list.back() = st.current;
            r.gaps = std::move(list);
        }
    }
    return tables;
}

Table buildTable(TableKind kind, const QStringList& numbers)
{
    return std::move(buildTables({&kind, 1}, numbers).front());
}

std::optional<QRgb> deselectionColour(TableKind kind, const QString& column0)
{
    if (kind == TableKind::StraightOne || kind == TableKind::StraightTwo) {
        const QString names = kind == TableKind::StraightOne ? QStringLiteral("百位十位个位") : kPairPositions;
        for (int g = 0; g < 3; ++g)
            if (column0 == names.mid(2 * g, 2))
                return kBandColours[g];
        return std::nullopt;
    }
    return rt::colour::White;
}

} // namespace omissionpick
