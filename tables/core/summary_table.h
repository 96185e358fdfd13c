#pragma once
// The summary table 综合分析: one row per draw with its digits and the
// values derived from them; for the two reserved 3D plays, with "显示试机号"
// on, also the machine, ball-set and trial numbers.

#include "tables/core/analysis_engine.h"

namespace ana {

AnalysisResult ShowSummaryTable(const AnalysisInput& in);

// The optional machine, ball-set and trial-number columns are shown.
bool summaryShowsTrial(const QString& play, bool showTry);

} // namespace ana
