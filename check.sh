#!/usr/bin/env bash
# Builds everything in Release and runs every test; then, unless LL_SKIP_ASAN=1, builds the
# engine tests under AddressSanitizer + UndefinedBehaviorSanitizer and runs them too.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
if [ "${LL_SKIP_ASAN:-0}" != "1" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs" --target ll_engine_tests
  ctest --preset asan-engine -j "$jobs"
fi
