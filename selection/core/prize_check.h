#pragma once
// Matching a bet list against one drawn number: straight bets win on the same
// text, box bets on the same digits in any order. The prize-check dialog lists
// the winners and a one-line total.

#include "app/core/progress.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace prizecheck {

enum class CheckKind
{
    Straight = 0,
    Box = 1
};
enum class Prize
{
    Straight,
    Group3,
    Group6
};

// One row of the bet grid: its serial number (with the filter mark when it
// carries one) and the bet.
struct BetRow
{
    QString serial;
    QString bet;
};

struct Winner
{
    QString serial;
    QString bet;
    Prize prize;
    friend bool operator==(const Winner&, const Winner&) = default;
};

// The first `count` characters sorted ascending ("121" -> "112"); nothing
// when there are fewer or one of them is not an ASCII digit, so such a text
// never wins a box prize.
std::optional<QString> boxKey(const QString& number, int count);

// 组选3 when the first two or the last two sorted digits are equal (three
// equal digits included), else 组选6.
Prize boxPrize(const QString& key);

QString prizeName(Prize prize);

// The winners in bet order. Reports one step per bet and yields after each.
std::vector<Winner> checkBets(const std::vector<BetRow>& bets, const QString& drawn, CheckKind kind, int digits,
                              Progress& progress = noProgress());

// The text of the prize box that pays the winners: the straight prize, or the
// box prize of the winners' kind.
enum class PrizeBox
{
    Straight,
    Group3,
    Group6
};
PrizeBox payingBox(CheckKind kind, const std::vector<Winner>& winners);

// "k注 × P元 = T元"; "0注 " without winners. The prize text is quoted as
// typed; when it is not a 16-bit whole number the line ends after "元 = ".
QString summaryLine(std::int32_t count, const QString& prizeText);

} // namespace prizecheck
