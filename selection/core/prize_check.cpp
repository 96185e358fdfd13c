/*
 * Decides the winners of one drawn number. Straight bets must equal the drawn text. Box bets must
 * give the same sorted key as the draw, and a repeated digit in that key chooses 组选3 over 组选6.
 * checkBets builds the drawn key once, walks the bets in order and reports progress per bet.
 * payingBox and summaryLine then turn the winners into the prize box to read and the total line.
 */
#include "selection/core/prize_check.h"

#include "app/core/digits.h"
#include "app/core/runtime.h"
#include "app/core/shared_routines.h"

namespace prizecheck {

std::optional<QString> boxKey(const QString& number, int count)
{
    // A count below one gives no key, so neither a draw nor any bet can match.
    if (count < 1)
        return std::nullopt;
    std::optional<std::vector<int>> read = digits::readLeading(number, count);
    if (!read)
        return std::nullopt;
    std::vector<int>& a = *read;
    // One spare element at the end, as SortNo expects.
    a.push_back(0);
    SortNo(a);
    QString key;
    // Only the first count entries after sorting form the key; with count 3, "121" gives "112".
    for (int i = 0; i < count; ++i)
        key += QChar(u'0' + a[std::size_t(i)]);
    return key;
}

Prize boxPrize(const QString& key)
{
    const qsizetype n = key.size();
    // Sorting puts equal digits next to each other. "112" matches at the front, "122" at the back
    // and "111" at both ends, while "123" falls through to Group6.
    if (n >= 2 && (key.at(0) == key.at(1) || key.at(n - 2) == key.at(n - 1)))
        return Prize::Group3;
    return Prize::Group6;
}

QString prizeName(Prize prize)
{
    switch (prize) {
    case Prize::Straight:
        return QStringLiteral("单选奖");
    case Prize::Group3:
        return QStringLiteral("组选3奖");
    case Prize::Group6:
        return QStringLiteral("组选6奖");
    }
    return QString();
}

std::vector<Winner> checkBets(const std::vector<BetRow>& bets, const QString& drawn, CheckKind kind, int digits,
                              Progress& progress)
{
    std::vector<Winner> winners;
    // A straight check, or a draw that cannot be read, leaves this empty, so no box bet can win.
    const std::optional<QString> drawKey = kind == CheckKind::Box ? boxKey(drawn, digits) : std::nullopt;
    progress.start(std::int64_t(bets.size()));
    for (std::size_t r = 0; r < bets.size(); ++r) {
        const BetRow& b = bets[r];
        if (kind == CheckKind::Straight) {
            if (b.bet == drawn)
                winners.push_back({b.serial, b.bet, Prize::Straight});
        } else if (drawKey) {
            const std::optional<QString> key = boxKey(b.bet, digits);
            if (key && *key == *drawKey)
                winners.push_back({b.serial, b.bet, boxPrize(*key)});
        }
        // Progress counts bets, not winners, so the bar reaches bets.size() even when nothing
        // wins.
        progress.setValue(std::int64_t(r) + 1);
        progress.yield();
    }
    progress.finish();
    return winners;
}

PrizeBox payingBox(CheckKind kind, const std::vector<Winner>& winners)
{
    if (kind == CheckKind::Straight)
        return PrizeBox::Straight;
    // All winners share the draw's digits, so the last one tells the kind.
    if (!winners.empty() && winners.back().prize == Prize::Group6)
        return PrizeBox::Group6;
    // No winners also lands here. summaryLine then prints only "0注 ", so the choice never shows.
    return PrizeBox::Group3;
}

QString summaryLine(std::int32_t count, const QString& prizeText)
{
    if (count == 0)
        return QStringLiteral("0注 ");
    QString line = QString::number(count) + QStringLiteral("注 × ") + prizeText + QStringLiteral("元 = ");
    // The total appears only when the prize text reads as a 16-bit whole number. For example, 5
    // winners at "320" give 1600, while "40000" leaves the line ending after "元 = ".
    const std::optional<double> value = rt::numericValue(prizeText);
    const std::optional<std::int16_t> prize = value ? rt::toInt16(*value) : std::nullopt;
    if (prize)
        line += rt::formatGeneral(double(count) * double(*prize)) + QStringLiteral("元");
    return line;
}

} // namespace prizecheck
