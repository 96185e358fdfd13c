/*
 * Checks the five investment inputs and computes the plan. readInputs first makes sure every text
 * is a number, then converts each one to 16 bits and tests its lower bound, returning the first
 * failing field with its message. makePlan goes through the issues in turn and, starting from the
 * previous issue's multiple, looks for the smallest multiple whose net over the cumulative total
 * beats the rate. It ends with a Stop reason when an amount leaves 32 bits or the multiple passes
 * the limit, and stopMessage gives the text for that stop.
 */
#include "selection/core/investment_plan.h"

#include "app/core/runtime.h"

#include <limits>
#include <optional>

namespace investplan {

namespace {

struct FieldRule
{
    const char* notNumber;
    const char* outOfRange;
    int lo;
};

// lo is the smallest value the plan accepts; the top is the 16-bit limit.
constexpr FieldRule kRules[kFieldCount] = {
    {"请输入期数", "投入期数应在0到32767之间", 0},
    {"请输入注数", "投入注数应在1到32767之间", 1},
    {"请输入起始倍数", "起始倍数应在1到32767之间", 1},
    {"请输入单倍奖金", "单倍奖金应在1到32767之间", 1},
    {"请输入收益率", "预期收益率应在-32768到32767之间", -32768},
};

bool fits32(std::int64_t v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

std::variant<Inputs, InputError> readInputs(const std::array<QString, kFieldCount>& texts)
{
    std::array<std::optional<double>, kFieldCount> values;
    // Every text is checked for being a number before any range test. With issues "-5" and bets
    // "x", the reply is "请输入注数", not the issue range.
    for (int f = 0; f < kFieldCount; ++f) {
        values[f] = rt::numericValue(texts[f]);
        if (!values[f])
            return InputError{Field(f), QString::fromUtf8(kRules[f].notNumber)};
    }
    std::array<std::int16_t, kFieldCount> whole{};
    for (int f = 0; f < kFieldCount; ++f) {
        const std::optional<std::int16_t> v = rt::toInt16(*values[f]);
        // Example: bets "0" is below lo 1 and gives "投入注数应在1到32767之间".
        if (!v || *v < kRules[f].lo)
            return InputError{Field(f), QString::fromUtf8(kRules[f].outOfRange)};
        whole[f] = *v;
    }
    Inputs in;
    in.issues = whole[int(Field::Item)];
    in.bets = whole[int(Field::Zhu)];
    in.startMultiple = whole[int(Field::StartBei)];
    in.prize = whole[int(Field::Jiang)];
    in.rate = whole[int(Field::ShouYi)];
    return in;
}

QString Row::rateText() const
{
    return rt::formatRatioPercent(net, total, 2);
}

std::vector<QString> Row::cells() const
{
    return {QString::number(issue),
            QString::number(multiple),
            QString::number(cost),
            QString::number(total),
            QString::number(income),
            QString::number(net),
            rateText()};
}

Plan makePlan(const Inputs& in)
{
    Plan plan;
    // A rate of 50 gives a target ratio of 0.5.
    const double target = double(in.rate) / 100;
    // m carries over from one issue to the next, so each search starts at the previous issue's
    // multiple.
    std::int64_t m = in.startMultiple;
    std::int64_t running = 0;
    plan.rows.reserve(std::size_t(std::max<int>(in.issues, 0)));
    // Zero issues give an empty plan with Stop::None.
    for (std::int32_t i = 1; i <= in.issues; ++i) {
        // The multiple never falls from one issue to the next, so raising it
        // one at a time costs at most a million steps over the whole plan.
        for (;;) {
            Row row;
            row.issue = i;
            row.multiple = m;
            row.cost = m * in.bets * 2;
            row.total = running + row.cost;
            row.income = m * in.prize;
            row.net = row.income - row.total;
            // With m at most a million and bets at most 32767, the 64-bit products cannot
            // overflow, so they can be compared against the 32-bit limits.
            if (!fits32(row.cost) || !fits32(row.total) || !fits32(row.income) || !fits32(row.net)) {
                plan.stop = Stop::AmountTooLarge;
                // stopIssue is the issue whose row was not added, so the rows hold issues 1 ..
                // stopIssue − 1.
                plan.stopIssue = i;
                return plan;
            }
            // The comparison is strict, so a ratio equal to the target is rejected; total is at
            // least 2 because m and bets are at least 1. With the defaults, issue 1 at m = 1 has
            // cost 40, total 40, income 1000 and net 960, so its ratio of 24 passes.
            if (double(row.net) / double(row.total) > target) {
                running = row.total;
                plan.rows.push_back(row);
                break;
            }
            if (++m > kMaxMultiple) {
                plan.stop = Stop::MultipleTooLarge;
                plan.stopIssue = i;
                return plan;
            }
        }
    }
    return plan;
}

QString stopMessage(Stop stop)
{
    switch (stop) {
    case Stop::None:
        return QString();
    case Stop::MultipleTooLarge:
        return QStringLiteral("投入倍数过大！超过1百万倍");
    case Stop::AmountTooLarge:
        return QStringLiteral("投入金额过大！超出计算范围");
    }
    // This is reached only for a value outside the enum.
    return QString();
}

} // namespace investplan
