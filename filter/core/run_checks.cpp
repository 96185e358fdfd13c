#include "filter/core/run_checks.h"

#include "app/core/runtime.h"
#include "filter/core/condition_values.h"
#include "filter/core/filter_statistics.h"

namespace filter {

namespace {

bool tested(const FilterState& s, Arr checks, int enable, Arr values, int index)
{
    return s.on(checks, enable) && !rt::trim(s.text(values, index)).isEmpty();
}

bool amplitudeTested(const FilterState& s)
{
    if (tested(s, Arr::chkHe, 14, Arr::txtHe, 2))
        return true;
    for (int i = 0; i < 4; ++i)
        if (tested(s, Arr::chkZf, 2 * i, Arr::txtZf, i))
            return true;
    return false;
}

} // namespace

std::optional<RunRefusal> conditionRefusal(const FilterState& s, const filterstats::FilterStatistics& stats)
{
    if (amplitudeTested(s) && !cond::latestDigits(stats.FuNo[0]))
        return RunRefusal{QStringLiteral("没有上期奖号,无法按振幅过滤!")};
    if (s.on(Arr::chkLS, 0)) {
        for (Arr bound : {Arr::cboLSMin, Arr::cboLSMax})
            if (!rt::numericValue(rt::trim(s.text(bound))))
                return RunRefusal{QStringLiteral("出现次数应为数字!"), bound};
    }
    return std::nullopt;
}

} // namespace filter
