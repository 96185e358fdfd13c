#include "filter/core/condition_rows.h"

// Groups whose conditions are not built yet: no rows, so their frames show
// only the controls the selection window fills. Each moves to its own file.

namespace filter::rows {

std::span<const ConditionSpec> He() { return {}; }
std::span<const ConditionSpec> QTH() { return {}; }
std::span<const ConditionSpec> Road012() { return {}; }
std::span<const ConditionSpec> DZ() { return {}; }
std::span<const ConditionSpec> ZH() { return {}; }
std::span<const ConditionSpec> YH() { return {}; }
std::span<const ConditionSpec> Hot() { return {}; }
std::span<const ConditionSpec> Lin() { return {}; }
std::span<const ConditionSpec> Fu() { return {}; }
std::span<const ConditionSpec> Dan() { return {}; }
std::span<const ConditionSpec> Wei() { return {}; }
std::span<const ConditionSpec> Wj() { return {}; }
std::span<const ConditionSpec> Zf() { return {}; }
std::span<const ConditionSpec> ZX() { return {}; }
std::span<const ConditionSpec> LS() { return {}; }
std::span<const ConditionSpec> BJ() { return {}; }
std::span<const ConditionSpec> JJ() { return {}; }
std::span<const ConditionSpec> Define() { return {}; }

} // namespace filter::rows
