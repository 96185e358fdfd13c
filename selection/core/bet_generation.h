#pragma once
// Bet generation: every combination of one picked digit per position (hundreds
// slowest, units fastest, each in picked order) is a candidate; the bet type
// keeps or rejects it, and the box types keep only the first arrangement met
// of each set of digits, in the order it was met.

#include "app/core/progress.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

enum class BetType
{
    Straight = 0, // 单选投注: every candidate
    Group3 = 1,   // 组三: exactly two digits equal
    Group6 = 2,   // 组六: three different digits
    Triple = 3,   // 豹子: three equal digits
    AllBox = 4,   // 所有组选: every digit set once
};

// The bet type of option index 0..4; nothing for any other index (no option selected).
std::optional<BetType> betTypeOfIndex(int index);

// The three-digit text of 0..999 ("007"), made once and shared.
const QString& betText(int value);

// The number of candidates: the product of the picked-digit counts.
int candidateCount(const std::array<QString, 3>& picked);

// The kept bets in row order. `picked` holds the picked digits of positions
// 0..2. Reports the candidate count as total and the row of each kept bet,
// and yields after every run over the units digits; cancelling does not stop it.
QStringList generateBets(const std::array<QString, 3>& picked, std::optional<BetType> type,
                         Progress& progress = noProgress());
