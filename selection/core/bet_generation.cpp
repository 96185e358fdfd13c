#include "selection/core/bet_generation.h"

#include <QSet>

#include <algorithm>

std::optional<BetType> betTypeOfIndex(int index)
{
    if (index < 0 || index > 4)
        return std::nullopt;
    return BetType(index);
}

bool betTypeKeeps(std::optional<BetType> type, const QString& s)
{
    if (!type || s.size() != 3)
        return false;
    const bool ab = s[0] == s[1], ac = s[0] == s[2], bc = s[1] == s[2];
    switch (*type) {
    case BetType::Straight:
    case BetType::AllBox:
        return true;
    case BetType::Group3:
        return (ab || ac || bc) && !(ab && bc);
    case BetType::Group6:
        return !ab && !ac && !bc;
    case BetType::Triple:
        return ab && bc;
    }
    return false;
}

int candidateCount(const std::array<QString, 3>& picked)
{
    return int(picked[0].size() * picked[1].size() * picked[2].size());
}

namespace {
// Two candidates are rearrangements of each other exactly when their digits
// sorted ascending agree, so a set of sorted keys replaces the comparison
// with every kept bet and keeps the same bets.
QString sortedKey(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}
} // namespace

QStringList generateBets(const std::array<QString, 3>& picked, std::optional<BetType> type, Progress& progress)
{
    QStringList kept;
    const int n = candidateCount(picked);
    if (n == 0)
        return kept;
    kept.reserve(n);
    const bool boxType = type && *type != BetType::Straight;
    QSet<QString> seen;
    progress.start(n);
    for (QChar a : picked[0]) {
        for (QChar b : picked[1]) {
            for (QChar c : picked[2]) {
                const QString s = QString(a) + b + c;
                if (!betTypeKeeps(type, s))
                    continue;
                if (boxType) {
                    const QString key = sortedKey(s);
                    if (seen.contains(key))
                        continue;
                    seen.insert(key);
                }
                kept.append(s);
                progress.setValue(kept.size());
            }
            progress.yield();
        }
    }
    progress.finish();
    return kept;
}
