/*
 * Fills the registry with every analysis family. AnalysisRegistry::instance calls this once, and a
 * later family that adds an index already used replaces the earlier builder.
 */
#include "tables/core/analysis_registry.h"

#include "tables/core/analysis_engine.h"

namespace ana {

void registerAnalysisTypes(AnalysisRegistry& reg)
{
    registerSumAnalyses(reg);
    registerSummaryTable(reg);
    registerClassAnalyses(reg);
    registerStructureAnalyses(reg);
    registerPrimeGapCountAnalyses(reg);
    registerThreeClassAnalyses(reg);
    registerDigitSheets(reg);
    registerOmissionAnalyses(reg);
    registerPositionAnalyses(reg);
}

} // namespace ana
