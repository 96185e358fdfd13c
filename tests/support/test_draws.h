#pragma once
// A draw record built from short texts, for tests that store or compare draws.

#include "store/core/draw.h"

namespace testenv {

// A field given as nullptr stays NULL, as in a record stored without it.
Draw draw(int issue, const char* number, const char* machine = nullptr, const char* ballSet = nullptr,
          const char* trial = nullptr);

} // namespace testenv
