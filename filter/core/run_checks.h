#pragma once
// Conditions that could only reject every bet: the run refuses to start on
// them with a message instead (an amplitude without a latest draw, a history
// bound that is no number).

#include "filter/core/control_arrays.h"

#include <QString>

#include <optional>

namespace filterstats {
struct FilterStatistics;
}

namespace filter {

struct RunRefusal
{
    QString message;
    Arr focus = Arr::Count; // the box to put the focus on; Count for none
};

std::optional<RunRefusal> conditionRefusal(const FilterState& s, const filterstats::FilterStatistics& stats);

} // namespace filter
