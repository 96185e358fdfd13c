/*
 * Checks the texts of the draw dialog's five boxes one field at a time and turns an accepted entry
 * into a Draw. nextIssue proposes the issue for a new record from the loaded draws. checkDrawEntry
 * stops at the first problem and names the box to focus. drawFromEntry reads the issue with toInt
 * and does no check of its own, so it relies on an entry that checkDrawEntry accepted.
 */
#include "store/core/draw_entry.h"

#include "app/core/runtime.h"

namespace {
// The largest seven-digit issue. Once the last draw has reached it, nextIssue proposes nothing.
constexpr int kMaxIssue = 9999999;

bool isOneCharacter(const QString& trimmed)
{
    // An empty box and a one-character box both pass. Callers trim first, so a box holding only
    // blanks counts as empty.
    return trimmed.size() <= 1;
}
} // namespace

std::optional<EntryProblem> checkDrawEntry(const DrawEntry& e, int noNum)
{
    const QString issue = rt::trim(e.issue);
    if (issue.isEmpty())
        return EntryProblem{QStringLiteral("期数不能为空！"), DrawField::Issue};
    // Issues are stored as whole numbers of up to seven digits: "1.5", "-3"
    // or "1e3" read as numbers but are no issue.
    if (!rt::isDigitRun(issue, 1, int(issue.size())))
        return EntryProblem{QStringLiteral("期数应为数字！"), DrawField::Issue};
    // The digit check has already run, so this counts digits only. "00000001" has eight digits and
    // is refused, though its value is 1.
    if (issue.size() > 7)
        return EntryProblem{QStringLiteral("期数不能超过7位！"), DrawField::Issue};
    // The length is that of the text as typed: blanks count.
    if (e.number.size() != noNum)
        return EntryProblem{QStringLiteral("开奖号码长度不为") + QString::number(noNum), DrawField::Number};
    if (!rt::isDigits(e.number, noNum))
        return EntryProblem{QStringLiteral("号码应为数字！"), DrawField::Number};
    if (!isOneCharacter(rt::trim(e.machine)))
        return EntryProblem{QStringLiteral("摇奖机号只能为一个字符！"), DrawField::Machine};
    if (!isOneCharacter(rt::trim(e.ballSet)))
        return EntryProblem{QStringLiteral("摇奖球号只能为一个字符！"), DrawField::BallSet};
    const QString trial = rt::trim(e.trial);
    if (!trial.isEmpty()) {
        // The trial text is trimmed before its length test, unlike the number, so " 123" passes
        // for noNum 3.
        if (trial.size() != noNum)
            return EntryProblem{QStringLiteral("试机号长度不为") + QString::number(noNum), DrawField::Trial};
        if (!rt::isDigits(trial, noNum))
            return EntryProblem{QStringLiteral("试机号应为数字！"), DrawField::Trial};
    }
    return std::nullopt;
}

Draw drawFromEntry(const DrawEntry& e, const Draw* previous)
{
    Draw d;
    if (previous)
        d = *previous;
    // For an accepted entry toInt cannot overflow, because seven digits always fit an int.
    d.issue = rt::trim(e.issue).toInt();
    // The number is always replaced; only the three optional columns can keep the values from
    // `previous`.
    d.number = rt::trim(e.number);
    auto keep = [](QString& column, const QString& box) {
        const QString t = rt::trim(box);
        if (!t.isEmpty())
            column = t;
    };
    keep(d.machine, e.machine);
    keep(d.ballSet, e.ballSet);
    keep(d.trial, e.trial);
    return d;
}

std::optional<int> nextIssue(const Draws& draws)
{
    // Relies on the draws being in issue order, so back() holds the highest issue. A last issue of
    // 9999999 yields nothing instead of the eight-digit 10000000.
    if (draws.empty() || draws.back().issue >= kMaxIssue)
        return std::nullopt;
    return draws.back().issue + 1;
}
