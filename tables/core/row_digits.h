#pragma once
// The current draw's digits, as the value functions of the analysis types take them.

#include "tables/core/analysis_engine.h"
#include "tables/core/draw_features.h"

namespace ana {

inline DigitArray digitsOf(const RowStep& s)
{
    return digitArrayOf(s.d, s.noNum);
}

} // namespace ana
