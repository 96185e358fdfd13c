#pragma once
// The families of analysis types. Each family's file registers its builders
// under their Option1 index; registerAnalysisTypes() calls every family once
// when the registry is first used.

namespace ana {

class AnalysisRegistry;

void registerAnalysisTypes(AnalysisRegistry& reg);

// Types 0-3: sums, averages, odd/even, 012 road.
void registerSumAnalyses(AnalysisRegistry& reg);
// Type 18: the summary table.
void registerSummaryTable(AnalysisRegistry& reg);

} // namespace ana
