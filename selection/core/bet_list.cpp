#include "selection/core/bet_list.h"

#include "app/core/runtime.h"
#include "app/core/shared_routines.h"

#include <QSet>

#include <array>

namespace betlist {

QStringList betArray(const QStringList& bets, int size)
{
    QStringList a = bets.mid(0, std::max(size, 0));
    while (a.size() < size)
        a.append(QString());
    return a;
}

bool isBetText(const QString& bet)
{
    return rt::isDigits(bet, 3);
}

namespace {
class UniqueList
{
public:
    void add(const QString& s)
    {
        if (m_seen.contains(s))
            return;
        m_seen.insert(s);
        m_list.append(s);
    }
    QStringList take() { return std::move(m_list); }

private:
    QSet<QString> m_seen;
    QStringList m_list;
};

// Empty lines drop out, lines that are no bet stay as they are, each bet
// gives the forms `convert` adds; the first of equal lines is kept.
template <typename Convert> QStringList convertBets(const QStringList& bets, Convert convert)
{
    UniqueList out;
    for (const QString& bet : bets) {
        if (bet.isEmpty())
            continue;
        if (!isBetText(bet)) {
            out.add(bet);
            continue;
        }
        convert(bet, out);
    }
    return out.take();
}
} // namespace

QStringList boxToStraight(const QStringList& bets)
{
    return convertBets(bets, [](const QString& bet, UniqueList& out) {
        const QChar a = bet[0], b = bet[1], c = bet[2];
        const QString arrangements[6] = {QString(a) + b + c, QString(a) + c + b, QString(b) + a + c,
                                         QString(b) + c + a, QString(c) + a + b, QString(c) + b + a};
        for (const QString& s : arrangements)
            out.add(s);
    });
}

QStringList straightToBox(const QStringList& bets)
{
    return convertBets(bets, [](const QString& bet, UniqueList& out) {
        std::array<int, 4> d{bet[0].unicode() - '0', bet[1].unicode() - '0', bet[2].unicode() - '0', 0};
        SortNo(d);
        out.add(QString::number(d[0]) + QString::number(d[1]) + QString::number(d[2]));
    });
}

Counts countsAfter(Writer writer, const Counts& before, int bets, int failed, int passed)
{
    const QString n = QString::number(bets);
    switch (writer) {
    case Writer::Generation:
    case Writer::Conversion:
    case Writer::PickingWindow:
    case Writer::KeepMarked:
        return {QString(), n};
    case Writer::FileLoad:
        return {QStringLiteral("0"), n};
    case Writer::FilterKeepMarks:
    case Writer::FilterDelete:
        return {QString::number(failed), QString::number(passed)};
    case Writer::DeleteRows:
        return {before.filtered, n};
    case Writer::DeleteMarked:
    case Writer::EditRow:
    case Writer::Sort:
        return before;
    }
    return before;
}

int countValue(const QString& text)
{
    const QString t = rt::trim(text);
    qsizetype i = 0;
    while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
        ++i;
    return i == 0 ? 0 : t.left(std::min<qsizetype>(i, 9)).toInt();
}

bool markOperationApplies(const Counts& counts, int gridRows)
{
    return !counts.filtered.isEmpty() && countValue(counts.result) + 1 != gridRows;
}

} // namespace betlist
