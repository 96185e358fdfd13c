#include "tables/core/analysis_registry.h"

#include "tables/core/analysis_engine.h"

namespace ana {

void registerAnalysisTypes(AnalysisRegistry& reg)
{
    registerSumAnalyses(reg);
    registerSummaryTable(reg);
}

} // namespace ana
