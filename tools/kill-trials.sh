#!/usr/bin/env bash
# Kills a process that saves the game and the preferences N times (50 by default) at random
# moments and checks both files after each kill. Usage: tools/kill-trials.sh [N] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=build/release/tests/crash/kill_trials_tests
if [ ! -x "$binary" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target kill_trials_tests
fi
LL_KILL_TRIALS="${1:-50}" LL_KILL_SEED="${2:-18}" "$binary"
