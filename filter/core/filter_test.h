#pragma once
// PassFilter: the test of one bet against every enabled condition, in the
// groups' fixed order, with each condition's tolerance box and the total
// tolerance "总容错". The conditions are read from a snapshot of the filter
// controls once per run (value lists parsed, captions joined, patterns looked
// up), so testing a bet reads no text.

#include "filter/core/condition_table.h"
#include "filter/core/control_arrays.h"
#include "filter/core/filter_statistics.h"

#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace filter {

// The total tolerance as the test reads it.
struct Tolerance
{
    bool on = false;    // "总容错" ticked and both limits non-empty
    bool error = false; // on, but a limit does not read as a number: every bet fails
    int min = 0;        // limits rounded down
    int max = 0;
};
Tolerance readTolerance(const FilterState& s);

// A limit text as the filter run accepts it before starting: a whole number
// in the 16-bit range.
std::optional<int> wholeLimit(const QString& text);

class FilterProgram
{
public:
    // noNum: the digits per bet (positionCount()).
    FilterProgram(const FilterState& state, const filterstats::FilterStatistics& stats, int noNum);
    FilterProgram(const FilterProgram&) = delete;
    FilterProgram& operator=(const FilterProgram&) = delete;

    // A bet that is not exactly noNum ASCII digits fails.
    bool passes(const QString& bet) const;
    bool passes(const Bet& bet) const;
    // The same answers for many bets: each condition is taken over all bets
    // still in the running before the next, which keeps its data and its
    // test at hand. `pass` has one element per bet.
    void passes(std::span<const Bet> bets, std::span<std::uint8_t> pass) const;
    int noNum() const { return m_noNum; }

    // The bet's digits; false when the text is not exactly n ASCII digits.
    static bool readBet(const QString& text, int n, Bet& bet);

    const Tolerance& tolerance() const { return m_tolerance; }
    // The conditions taking part in this run, in test order.
    const std::vector<Compiled>& conditions() const { return m_conditions; }

private:
    std::unique_ptr<filterstats::FilterStatistics> m_stats;
    Tolerance m_tolerance;
    std::vector<Compiled> m_conditions;
    int m_noNum;
};

// What a value function returns when the system's test ends in an error.
inline constexpr std::int64_t kValueError = std::numeric_limits<std::int64_t>::min();

} // namespace filter
