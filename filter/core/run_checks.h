#pragma once
// What the run checks before it starts: settings that could only reject
// every bet make it refuse with a message instead (a total-tolerance limit
// that is no whole number, an amplitude without a latest draw, a history
// bound that is no number, a history condition without its period), and
// which statistics the enabled conditions read, so the run computes only
// those from the held draws.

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

// The limits of the total tolerance when it is on: both filled, then both
// whole numbers, the lower limit first.
std::optional<RunRefusal> toleranceRefusal(const FilterState& s);

std::optional<RunRefusal> conditionRefusal(const FilterState& s, const filterstats::FilterStatistics& stats);

// The period of the history strings, for a run that needs them.
std::optional<RunRefusal> periodRefusal(const FilterState& s);

// Whether an enabled condition reads the omissions / the history strings.
bool needsOmissions(const FilterState& s);
bool needsHistory(const FilterState& s);

} // namespace filter
