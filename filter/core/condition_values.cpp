#include "filter/core/condition_values.h"

#include <algorithm>
#include <cstdlib>

namespace cond {

namespace {

QChar digitChar(int v)
{
    return QChar(u'0' + v);
}

template <typename Pred>
int sumWhere(Digits d, Pred keep)
{
    int s = 0;
    for (int v : d)
        if (keep(v))
            s += v;
    return s;
}

} // namespace

int digitSum(Digits d)
{
    return sumWhere(d, [](int) { return true; });
}

int sumTail(Digits d)
{
    return digitSum(d) % 10;
}

int evenSum(Digits d)
{
    return sumWhere(d, [](int v) { return v % 2 == 0; });
}

int oddSum(Digits d)
{
    return sumWhere(d, [](int v) { return v % 2 == 1; });
}

int bigSum(Digits d)
{
    return sumWhere(d, [](int v) { return v >= 5; });
}

int smallSum(Digits d)
{
    return sumWhere(d, [](int v) { return v <= 4; });
}

int roadCount(Digits d, int road)
{
    return int(std::count_if(d.begin(), d.end(), [road](int v) { return v % 3 == road; }));
}

ClassTable roadClasses()
{
    ClassTable t{};
    for (int v = 0; v < 10; ++v)
        t[v] = v % 3;
    return t;
}

ClassTable bigMiddleSmallClasses()
{
    ClassTable t{};
    for (int v = 0; v < 10; ++v)
        t[v] = v >= 7 ? 0 : (v >= 3 ? 1 : 2);
    return t;
}

ClassTable setClasses(const QString& first, const QString& second)
{
    ClassTable t{};
    for (int v = 0; v < 10; ++v)
        t[v] = first.contains(digitChar(v)) ? 0 : (second.contains(digitChar(v)) ? 1 : 2);
    return t;
}

int classCount(Digits d, const ClassTable& t, int cls)
{
    return int(std::count_if(d.begin(), d.end(), [&](int v) { return v >= 0 && v <= 9 && t[v] == cls; }));
}

QString countCode(Digits d, const ClassTable& t)
{
    QString code;
    for (int cls = 0; cls < 3; ++cls)
        code += QString::number(classCount(d, t, cls));
    return code;
}

QString classPattern(Digits d, const ClassTable& t, QStringView names)
{
    QString p;
    for (int v : d)
        p += names.at(t[std::clamp(v, 0, 9)]);
    return p;
}

bool countCodeMatches(Digits d, const ClassTable& t, const QString& text)
{
    return text.contains(countCode(d, t));
}

bool classPatternMatches(Digits d, const ClassTable& t, QStringView names, QStringView letters, const QString& text)
{
    if (letters.isEmpty())
        return text.contains(classPattern(d, t, names));
    const QString upper = text.toUpper();
    return upper.contains(classPattern(d, t, names)) || upper.contains(classPattern(d, t, letters));
}

int setCount(Digits d, const QString& set)
{
    return int(std::count_if(d.begin(), d.end(), [&](int v) { return set.contains(digitChar(v)); }));
}

QString setPattern(Digits d, const QString& set)
{
    QString p;
    for (int v : d)
        p += set.contains(digitChar(v)) ? u'1' : u'0';
    return p;
}

bool tailPrimeHolds(Digits d, const QString& primeSet, int option)
{
    const bool prime = primeSet.contains(digitChar(sumTail(d)));
    if (option == 0)
        return prime;
    if (option == 1)
        return !prime;
    return true;
}

bool tailClassHolds(Digits d, int option)
{
    const int h = sumTail(d);
    return (h >= 7 && option == 0) || (h >= 3 && h <= 6 && option == 1) || (h <= 2 && option == 2);
}

int remainderSum(Digits d, int k)
{
    int s = 0;
    for (int v : d)
        s += v % k;
    return s;
}

bool fixedDigitHolds(Digits d, const std::array<bool, 3>& positions, const QString& v)
{
    bool any = false;
    for (int p = 0; p < 3; ++p) {
        if (!positions[p])
            continue;
        any = true;
        if (p < int(d.size()) && v.contains(digitChar(d[p])))
            return true;
    }
    return !any;
}

bool fixedPairHolds(Digits d, const std::array<bool, 3>& pairs, const QString& v)
{
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (!pairs[i])
            continue;
        any = true;
        const auto [a, b] = kPairs[i];
        if (b < int(d.size()) && v.contains(QString(digitChar(d[a])) + digitChar(d[b])))
            return true;
    }
    return !any;
}

int positionSumOrDifference(Digits d, int row)
{
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const auto [a, b] = kPairs[row % 3];
    return row < 3 ? d[a] + d[b] : std::abs(d[a] - d[b]);
}

int positionProductSum(Digits d)
{
    return d[0] + d[1] * 2 + d[2] * 3;
}

int reversePositionProductSum(Digits d)
{
    return d[0] * 3 + d[1] * 2 + d[2];
}

std::optional<std::array<int, 3>> latestDigits(const QString& latest, int count)
{
    std::array<int, 3> l{};
    if (count > 3 || latest.size() < count)
        return std::nullopt;
    for (int p = 0; p < count; ++p) {
        const QChar c = latest.at(p);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        l[p] = c.unicode() - u'0';
    }
    return l;
}

int sumAmplitude(Digits d, const std::array<int, 3>& latest)
{
    return std::abs(digitSum(d) - latest[0] - latest[1] - latest[2]);
}

int positionAmplitude(Digits d, const std::array<int, 3>& latest, int position)
{
    return std::abs(d[position] - latest[position]);
}

int minAmplitude(Digits d, const std::array<int, 3>& latest)
{
    int m = 9;
    for (int p = 0; p < int(d.size()) && p < 3; ++p)
        m = std::min(m, positionAmplitude(d, latest, p));
    return m;
}

} // namespace cond
