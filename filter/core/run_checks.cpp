/*
 * Checks the filter state before a run. Each refusal function returns its first problem, with a
 * message and the box to focus, or nullopt when the run may go ahead. The two needs functions
 * report which statistics the enabled rows read. All rows come from the condition table, and only
 * rows whose enable box is ticked count.
 */
#include "filter/core/run_checks.h"

#include "app/core/runtime.h"
#include "filter/core/condition_table.h"
#include "filter/core/condition_values.h"
#include "filter/core/filter_statistics.h"
#include "filter/core/filter_test.h"

#include <algorithm>

namespace filter {

namespace {

// The row is on and its value box holds something to test.
bool tested(const FilterState& s, const ConditionSpec& c)
{
    // A row without a value box (values is Count) never counts as tested.
    return s.on(c.checks, c.enable) && c.values != Arr::Count && !rt::trim(s.text(c.values, c.valueIndex)).isEmpty();
}

// Whether a row that is on has `need` set.
bool anyEnabled(const FilterState& s, bool ConditionSpec::*need)
{
    const std::span<const ConditionSpec> rows = conditionTable();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const ConditionSpec& c) { return c.*need && s.on(c.checks, c.enable); });
}

} // namespace

std::optional<RunRefusal> toleranceRefusal(const FilterState& s)
{
    if (!s.on(Arr::chkError, 0))
        return std::nullopt;
    struct Limit
    {
        Arr box;
        const char* missing;
        const char* notWhole;
    };
    const Limit limits[2] = {{Arr::txtMinError, "请先填入允许过滤最小错误数!", "允许过滤最小错误数应为整数!"},
                             {Arr::txtMaxError, "请先填入允许过滤最大错误数!", "允许过滤最大错误数应为整数!"}};
    // Both limits are checked for text before either is checked for being whole, the lower limit
    // first each time. So an empty upper limit is reported before a fractional lower one.
    for (const Limit& l : limits)
        if (rt::trim(s.text(l.box)).isEmpty())
            return RunRefusal{QString::fromUtf8(l.missing), l.box};
    // A limit that is no whole number would fail every bet: in delete mode a
    // typo would empty the list.
    for (const Limit& l : limits)
        if (!wholeLimit(s.text(l.box)))
            return RunRefusal{QString::fromUtf8(l.notWhole), l.box};
    return std::nullopt;
}

std::optional<RunRefusal> conditionRefusal(const FilterState& s, const filterstats::FilterStatistics& stats)
{
    const std::span<const ConditionSpec> rows = conditionTable();
    const bool latestNeeded = std::any_of(rows.begin(), rows.end(),
                                          [&s](const ConditionSpec& c) { return c.needsLatestDraw && tested(s, c); });
    // The latest draw is demanded only when a row that needs it is enabled and has a value to
    // test.
    if (latestNeeded && !cond::latestDigits(stats.FuNo[0]))
        return RunRefusal{QStringLiteral("没有上期奖号,无法按振幅过滤!")};
    for (const ConditionSpec& c : rows) {
        // bounds[0] equal to Count marks a row without bound boxes. Every bound of an enabled row
        // must read as a number, though not necessarily a whole one.
        if (c.bounds[0] == Arr::Count || !s.on(c.checks, c.enable))
            continue;
        for (Arr bound : c.bounds)
            if (!rt::numericValue(rt::trim(s.text(bound))))
                return RunRefusal{QStringLiteral("出现次数应为数字!"), bound};
    }
    return std::nullopt;
}

std::optional<RunRefusal> periodRefusal(const FilterState& s)
{
    if (rt::trim(s.text(Arr::cboLS)).isEmpty())
        return RunRefusal{QStringLiteral("请输入排除期数"), Arr::cboLS};
    return std::nullopt;
}

bool needsOmissions(const FilterState& s)
{
    return anyEnabled(s, &ConditionSpec::needsOmissions);
}

bool needsHistory(const FilterState& s)
{
    return anyEnabled(s, &ConditionSpec::needsHistory);
}

} // namespace filter
