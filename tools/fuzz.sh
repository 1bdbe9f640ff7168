#!/usr/bin/env bash
# Fuzzes the save loader, the stored preferences, the scene and prefab loader (through the game's
# own start-up) and the script reader, SECONDS each (10 by default), from the seed corpora in the
# repository. Findings are left in build/fuzz/findings/<target>/; copy each into the target's
# corpus under tests/fuzz/corpus/ once it is fixed, so it stays a regression case.
# Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
cmake --preset fuzz >/dev/null
if ! cmake --build --preset fuzz -j "$(nproc)" >build/fuzz/build.log 2>&1; then
  tail -40 build/fuzz/build.log >&2
  exit 1
fi
declare -A seeds=(
  [Save]="tests/fuzz/corpus/save"
  [Preferences]="tests/fuzz/corpus/prefs"
  [Script]="tests/fuzz/corpus/script tests/scenario/scripts"
  [Scene]="tests/fuzz/corpus/scene tests/data/scenes tests/data/prefabs Assets/Game/Prefabs/Areas"
)
status=0
for target in Save Preferences Script Scene; do
  work="build/fuzz/corpus/$target"
  findings="build/fuzz/findings/$target"
  mkdir -p "$work" "$findings"
  dirs=()
  for dir in ${seeds[$target]}; do
    [ -d "$dir" ] && dirs+=("$dir")
  done
  echo "fuzz_$target: $seconds s"
  # The corpora's regression cases run first; then new inputs for the rest of the time.
  if ! ASAN_OPTIONS=detect_leaks=0 "build/fuzz/tests/fuzz/fuzz_$target" "$work" "${dirs[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
      -artifact_prefix="$findings/" -print_final_stats=1 2>"build/fuzz/$target.log"; then
    echo "fuzz_$target found a problem (build/fuzz/$target.log, $findings/)" >&2
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build/fuzz/$target.log" | tr '\n' ' '
  echo
done
exit $status
