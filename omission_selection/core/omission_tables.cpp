#include "omission_selection/core/omission_tables.h"

#include "app/core/runtime.h"
#include "app/core/shared_routines.h"

#include <algorithm>
#include <array>

namespace omission {

namespace {

const QString kPositions = QStringLiteral("百十个");
const QString kPairPositions = QStringLiteral("百十百个十个");

// The seven statistics headers that every table ends with.
const QString kStatHeaders =
    QStringLiteral("|<出现\r次数|^出现\r概率|<平均\r遗漏|<最大\r遗漏|<上期\r遗漏|<本期\r遗漏|<欲出\r几率");

int digitAt(const QString& number, int pos)
{
    if (pos < 0 || pos >= number.size())
        return -1;
    const QChar c = number.at(pos);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
}

// The first three digits ascending, through the system's sort of a digit
// array with its spare element; false when one of them is not a digit.
bool sortedDigits(const QString& number, std::array<int, 4>& d)
{
    for (int p = 0; p < 3; ++p) {
        d[std::size_t(p)] = digitAt(number, p);
        if (d[std::size_t(p)] < 0)
            return false;
    }
    d[3] = 0;
    SortNo(d);
    return true;
}

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

QString threeDigits(int v)
{
    return QString::number(v).rightJustified(3, QLatin1Char('0'));
}

// Row of the box pair ab (a <= b) among the 55 pairs in ascending order, and
// of the box triple abc among the 220 triples.
struct BoxIndex
{
    std::array<int, 100> pairRow{};
    std::array<int, 1000> tripleRow{};
    std::vector<int> pairs;
    std::vector<int> triples;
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
    }
};

const BoxIndex& boxIndex()
{
    static const BoxIndex index;
    return index;
}

// One pass over the draws: every draw adds its index to the rows it hits.
std::vector<std::vector<int>> bucket(TableKind kind, const QStringList& numbers)
{
    std::vector<std::vector<int>> hits(std::size_t(rowCount(kind)));
    const BoxIndex& box = boxIndex();
    const int n = int(numbers.size());
    for (int i = 0; i < n; ++i) {
        const QString& s = numbers[i];
        switch (kind) {
        case TableKind::StraightOne:
            for (int p = 0; p < 3; ++p)
                if (const int d = digitAt(s, p); d >= 0)
                    hits[std::size_t(10 * p + d)].push_back(i);
            break;
        case TableKind::BoxOne: {
            // A digit counts once however often the number holds it.
            bool seen[10] = {};
            for (const QChar c : s)
                if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && !seen[c.unicode() - '0']) {
                    seen[c.unicode() - '0'] = true;
                    hits[std::size_t(c.unicode() - '0')].push_back(i);
                }
            break;
        }
        case TableKind::StraightTwo: {
            static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
            for (int g = 0; g < 3; ++g) {
                const int a = digitAt(s, kPairs[g][0]), b = digitAt(s, kPairs[g][1]);
                if (a >= 0 && b >= 0)
                    hits[std::size_t(100 * g + 10 * a + b)].push_back(i);
            }
            break;
        }
        case TableKind::BoxTwo: {
            std::array<int, 4> d{};
            if (!sortedDigits(s, d))
                break;
            const int ab = 10 * d[0] + d[1], bc = 10 * d[1] + d[2], ac = 10 * d[0] + d[2];
            hits[std::size_t(box.pairRow[std::size_t(ab)])].push_back(i);
            if (bc != ab)
                hits[std::size_t(box.pairRow[std::size_t(bc)])].push_back(i);
            if (ac != ab && ac != bc)
                hits[std::size_t(box.pairRow[std::size_t(ac)])].push_back(i);
            break;
        }
        case TableKind::StraightThree:
            if (rt::isDigits(s, 3))
                hits[std::size_t(100 * digitAt(s, 0) + 10 * digitAt(s, 1) + digitAt(s, 2))].push_back(i);
            break;
        case TableKind::BoxThree: {
            std::array<int, 4> d{};
            if (sortedDigits(s, d))
                hits[std::size_t(box.tripleRow[std::size_t(100 * d[0] + 10 * d[1] + d[2])])].push_back(i);
            break;
        }
        }
    }
    return hits;
}

QStringList labels(TableKind kind, int row)
{
    switch (kind) {
    case TableKind::StraightOne:
        return {kPositions.mid(row / 10, 1) + QStringLiteral("位"), QString::number(row % 10)};
    case TableKind::BoxOne:
        return {QString::number(row)};
    case TableKind::StraightTwo:
        return {kPairPositions.mid(2 * (row / 100), 2), twoDigits(row % 100)};
    case TableKind::BoxTwo:
        return {twoDigits(boxIndex().pairs[std::size_t(row)])};
    case TableKind::StraightThree:
        return {threeDigits(row)};
    case TableKind::BoxThree:
        return {threeDigits(boxIndex().triples[std::size_t(row)])};
    }
    return {};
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

float dueRatio(int currentOmission, int averageTenths)
{
    const float a = float(double(averageTenths) / 10.0);
    return float(currentOmission) / a;
}

Statistics statistics(const std::vector<int>& hitIndexes, int periodDraws, AverageStyle style)
{
    Statistics st;
    const int n = int(hitIndexes.size());
    st.hits = n;
    st.gaps.reserve(std::size_t(n) + 1);
    int previous = -1;
    long long sum = 0;
    int largest = 0;
    for (const int h : hitIndexes) {
        const int gap = h - previous - 1;
        st.gaps.push_back(gap);
        sum += gap;
        largest = std::max(largest, gap);
        previous = h;
    }
    const int current = std::max(periodDraws - previous - 1, 0);
    st.gaps.push_back(current);

    const QString zero = QStringLiteral("0");
    st.texts << QString::number(n);
    st.texts << (periodDraws > 0 ? rt::formatRatioPercent(n, periodDraws, 2) : QStringLiteral("0.00%"));
    if (n == 0) {
        st.texts << zero << zero << zero << QString::number(current) << zero;
        return st;
    }
    // The average to one decimal, halves away from zero, exactly.
    const long long tenths = (20 * sum + n) / (2LL * n);
    QString average = QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
    if (style == AverageStyle::Plain && tenths % 10 == 0)
        average = QString::number(tenths / 10);
    st.texts << average << QString::number(largest) << QString::number(st.gaps[std::size_t(n) - 1])
             << QString::number(current);
    if (tenths <= 0) {
        st.texts << zero;
        return st;
    }
    const float r = dueRatio(current, int(tenths));
    // The ratio is a single: it is written from its own seven significant digits.
    st.texts << rt::formatFixed(QString::number(double(r), 'g', 7).toDouble(), 2);
    st.overdue = r > 1.0f;
    return st;
}

Table buildTable(TableKind kind, const QStringList& numbers)
{
    Table t{kind, {}};
    const std::vector<std::vector<int>> hits = bucket(kind, numbers);
    const AverageStyle style = isStraight(kind) ? AverageStyle::Plain : AverageStyle::OneDecimal;
    const int n = int(numbers.size());
    t.rows.reserve(hits.size());
    for (int row = 0; row < int(hits.size()); ++row) {
        Statistics st = statistics(hits[std::size_t(row)], n, style);
        TableRow r;
        r.cells = labels(kind, row) + st.texts;
        if (kind == TableKind::StraightOne)
            r.band = kBandColours[row / 10];
        else if (kind == TableKind::StraightTwo)
            r.band = kBandColours[row / 100];
        r.overdue = st.overdue;
        r.gaps = std::move(st.gaps);
        t.rows.push_back(std::move(r));
    }
    return t;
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

} // namespace omission
