#!/usr/bin/env bash
# Builds the game in Release and runs it; any arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target looplegion
exec ./build/release/app/looplegion "$@"
