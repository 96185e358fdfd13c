#pragma once
// A draw record built from short texts, for tests that store or compare draws.

#include "store/core/draw.h"

namespace testenv {

// A field given as nullptr stays NULL, as in a record stored without it.
Draw draw(int issue, const char* number, const char* machine = nullptr, const char* ballSet = nullptr,
          const char* trial = nullptr);

// The national history of tests/data/fc3d_history.txt in issue order
// (2002001-2026182); with `throughLatest` also the draws published after it,
// up to 2026224. Empty when a file cannot be read.
Draws nationalHistory(bool throughLatest = false);

} // namespace testenv
