#pragma once
// The rows of each condition group, in the group's test order, defined in
// the condition_rows_<groups>.cpp files; kGroups (condition_table.cpp) names
// them in the groups' test order.

#include "filter/core/condition_table.h"

#include <span>

namespace filter::rows {

std::span<const ConditionSpec> Yl();
std::span<const ConditionSpec> Odd();
std::span<const ConditionSpec> DX();
std::span<const ConditionSpec> He();
std::span<const ConditionSpec> QTH();
std::span<const ConditionSpec> Road012();
std::span<const ConditionSpec> DZ();
std::span<const ConditionSpec> ZH();
std::span<const ConditionSpec> YH();
std::span<const ConditionSpec> Hot();
std::span<const ConditionSpec> Lin();
std::span<const ConditionSpec> Fu();
std::span<const ConditionSpec> Dan();
std::span<const ConditionSpec> Wei();
std::span<const ConditionSpec> Wj();
std::span<const ConditionSpec> Zf();
std::span<const ConditionSpec> ZX();
std::span<const ConditionSpec> LS();
std::span<const ConditionSpec> BJ();
std::span<const ConditionSpec> JJ();
std::span<const ConditionSpec> Define();

} // namespace filter::rows
