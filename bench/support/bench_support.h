#pragma once
// What every benchmark program shares: the national draw history of the test
// data, and a main that runs the benchmarks in an offscreen application.

#include "store/core/draw.h"

#include <functional>

namespace benchsupport {

// The 8,690 national draws of tests/data/fc3d_history.txt in issue order,
// read once.
const Draws& nationalHistory();

// Runs the benchmarks in an offscreen application with a temporary program
// folder and message boxes in test mode. `setUp` runs once the application
// exists, before the benchmarks (for benchmarks registered at run time or a
// database to create).
int run(int argc, char** argv, const std::function<void()>& setUp = {});

} // namespace benchsupport
