#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR).
#   BUILD_TYPE          CMake build type (RelWithDebInfo)
#   QUORVANE_WERROR     ON: warnings are errors (CI)
#   QUORVANE_SANITIZE   ON: AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DQUORVANE_WERROR="${QUORVANE_WERROR:-OFF}" -DQUORVANE_SANITIZE="${QUORVANE_SANITIZE:-OFF}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
