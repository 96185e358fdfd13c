#include "filter/core/run_checks.h"

#include "app/core/runtime.h"
#include "filter/core/condition_table.h"
#include "filter/core/condition_values.h"
#include "filter/core/filter_statistics.h"

#include <algorithm>

namespace filter {

namespace {

// The row is on and its value box holds something to test.
bool tested(const FilterState& s, const ConditionSpec& c)
{
    return s.on(c.checks, c.enable) && c.values != Arr::Count && !rt::trim(s.text(c.values, c.valueIndex)).isEmpty();
}

} // namespace

std::optional<RunRefusal> conditionRefusal(const FilterState& s, const filterstats::FilterStatistics& stats)
{
    const std::span<const ConditionSpec> rows = conditionTable();
    const bool latestNeeded = std::any_of(rows.begin(), rows.end(),
                                          [&s](const ConditionSpec& c) { return c.needsLatestDraw && tested(s, c); });
    if (latestNeeded && !cond::latestDigits(stats.FuNo[0]))
        return RunRefusal{QStringLiteral("没有上期奖号,无法按振幅过滤!")};
    for (const ConditionSpec& c : rows) {
        if (c.bounds[0] == Arr::Count || !s.on(c.checks, c.enable))
            continue;
        for (Arr bound : c.bounds)
            if (!rt::numericValue(rt::trim(s.text(bound))))
                return RunRefusal{QStringLiteral("出现次数应为数字!"), bound};
    }
    return std::nullopt;
}

} // namespace filter
