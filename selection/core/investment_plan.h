#pragma once
// The investment plan: for a run of issues with the same number of bets, the
// smallest multiple per issue whose return on a win stays strictly above a
// target rate.

#include <QString>

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace investplan {

// The five input boxes, in the order they are tested.
enum class Field
{
    Item,
    Zhu,
    StartBei,
    Jiang,
    ShouYi
};
inline constexpr int kFieldCount = 5;

struct Inputs
{
    std::int16_t issues = 20;       // 投入期数 N
    std::int16_t bets = 20;         // 投入注数 B
    std::int16_t startMultiple = 1; // 起始倍数
    std::int16_t prize = 1000;      // 单倍奖金 P
    std::int16_t rate = 50;         // 预期收益率 R in percent
};

struct InputError
{
    Field field;
    QString message;
};

// Reads the box texts (indexed by Field). The first box that is not a number
// gives its own message; then values outside what the plan can compute with
// (a negative issue count; bets, start multiple or prize of 0 or below; a
// value beyond 16 bits) are refused before anything is computed.
std::variant<Inputs, InputError> readInputs(const std::array<QString, kFieldCount>& texts);

struct Row
{
    std::int32_t issue = 0;
    std::int64_t multiple = 0;
    std::int64_t cost = 0;    // multiple × bets × 2
    std::int64_t total = 0;   // cumulative cost up to this issue
    std::int64_t income = 0;  // multiple × prize
    std::int64_t net = 0;     // income − total
    QString rateText() const; // net ÷ total as "0.00%"
    // The plan grid's columns: issue, multiple, cost, total, income, net, rate.
    std::vector<QString> cells() const;
};

enum class Stop
{
    None,
    MultipleTooLarge, // no multiple up to a million reaches the target
    AmountTooLarge,   // an amount left the 32-bit range
};

inline constexpr std::int64_t kMaxMultiple = 1000000;

struct Plan
{
    std::vector<Row> rows; // the completed issues, 1 .. stopIssue - 1 on a stop
    Stop stop = Stop::None;
    std::int32_t stopIssue = 0; // the issue the plan stopped at
};

// Inputs must have passed readInputs.
Plan makePlan(const Inputs& in);

QString stopMessage(Stop stop);

} // namespace investplan
