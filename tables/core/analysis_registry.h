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
// Types 4-7: big/small, big/middle/small, AC value, straight distribution.
void registerClassAnalyses(AnalysisRegistry& reg);
// Types 8-12: box distribution, span, consecutive and same digits, intervals.
void registerStructureAnalyses(AnalysisRegistry& reg);
// Types 13-17: prime/composite, remainder sums, gaps, number counts.
void registerPrimeGapCountAnalyses(AnalysisRegistry& reg);
// Types 19, 25, 26: hot/warm/cold, neighbour/isolated/passed, repeat/skip/middle.
void registerThreeClassAnalyses(AnalysisRegistry& reg);
// Indexes 20, 21, 24: the digit statistics sheets.
void registerDigitSheets(AnalysisRegistry& reg);
// Types 22, 23: box and straight omission.
void registerOmissionAnalyses(AnalysisRegistry& reg);
// Types 27-29: position sums and differences, position products, amplitudes.
void registerPositionAnalyses(AnalysisRegistry& reg);

} // namespace ana
