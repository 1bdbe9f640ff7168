#!/usr/bin/env bash
# Builds everything in Release and runs every test; then, unless LL_SKIP_ASAN=1, builds everything
# under AddressSanitizer + UndefinedBehaviorSanitizer and runs every test again (leaks checked,
# with tools/lsan-suppressions.txt for system libraries); then, unless LL_SKIP_FUZZ=1, a short fuzz
# pass. The 50 kill trials are one of the tests.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
if [ "${LL_SKIP_ASAN:-0}" != "1" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  # The bot's whole-level wins take minutes each even in Release; under the sanitizers they would
  # outlast CI. Its recording and replay still run there.
  asan_skip='AutoplayScenario\.(TheBotWinsTheWholeCampaignInTime|TheKeptCampaignStillWinsEveryLevel)'
  # Mesa's software GL driver is unloaded before the leak check runs, so what it still holds looks
  # leaked and cannot be named; kept loaded, it is not reported.
  preload=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
  if [ -e "$preload" ]; then
    LD_PRELOAD="$preload" ctest --preset asan -j "$jobs" -E "$asan_skip"
  else
    ctest --preset asan -j "$jobs" -E "$asan_skip"
  fi
fi
if [ "${LL_SKIP_FUZZ:-0}" != "1" ]; then
  ./tools/fuzz.sh 5
fi
