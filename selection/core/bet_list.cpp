#include "selection/core/bet_list.h"

#include "app/core/runtime.h"
#include "app/core/shared_routines.h"
#include "selection/core/bet_generation.h"

#include <QSet>

#include <array>
#include <utility>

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
// The converted list: each bet once, by its value in a table of the 1,000
// numbers; texts that are no bet (never equal to a bet) once by their text.
class UniqueList
{
public:
    void addBet(int value)
    {
        if (!std::exchange(m_met[std::size_t(value)], true))
            m_list.append(betText(value));
    }
    void addOther(const QString& s)
    {
        if (!m_other.contains(s)) {
            m_other.insert(s);
            m_list.append(s);
        }
    }
    QStringList take() { return std::move(m_list); }

private:
    std::array<bool, 1000> m_met{};
    QSet<QString> m_other;
    QStringList m_list;
};

// Empty lines drop out, lines that are no bet stay as they are, each bet
// gives the forms `convert` adds from its three digits; the first of equal
// lines is kept.
template <typename Convert> QStringList convertBets(const QStringList& bets, Convert convert)
{
    UniqueList out;
    for (const QString& bet : bets) {
        if (bet.isEmpty())
            continue;
        if (!isBetText(bet)) {
            out.addOther(bet);
            continue;
        }
        convert(bet[0].unicode() - '0', bet[1].unicode() - '0', bet[2].unicode() - '0', out);
    }
    return out.take();
}
} // namespace

QStringList boxToStraight(const QStringList& bets)
{
    return convertBets(bets, [](int a, int b, int c, UniqueList& out) {
        for (int v : {a * 100 + b * 10 + c, a * 100 + c * 10 + b, b * 100 + a * 10 + c, b * 100 + c * 10 + a,
                      c * 100 + a * 10 + b, c * 100 + b * 10 + a})
            out.addBet(v);
    });
}

QStringList straightToBox(const QStringList& bets)
{
    return convertBets(bets, [](int a, int b, int c, UniqueList& out) {
        std::array<int, 4> d{a, b, c, 0};
        SortNo(d);
        out.addBet(d[0] * 100 + d[1] * 10 + d[2]);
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
