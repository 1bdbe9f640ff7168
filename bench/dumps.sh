#!/bin/sh
# Plays the scenario scripts headless with fixed seeds and writes each run's dump into a folder;
# with a second folder it compares them byte for byte (bench/compare_dumps.py), except the engine
# section's count and checksum of built objects. Engine work must leave every dump the same.
#   bench/dumps.sh record BINARY OUT_DIR [CONTENT_ROOT]
#   bench/dumps.sh compare BINARY REFERENCE_DIR [CONTENT_ROOT]
#   bench/dumps.sh compare-warm BINARY REFERENCE_DIR [CONTENT_ROOT]
# compare-warm plays each case once first and keeps only the data folder's cache/ (what a start
# works out and keeps, such as navigation meshes), so the compared run is a warm start.
# CONTENT_ROOT (default: this checkout) holds the Assets the binary plays; a build older than its
# scene format needs the content of its own commit (git archive COMMIT Assets ProjectSettings).
set -eu
mode=${1:?record, compare or compare-warm}
binary=${2:?game binary}
folder=${3:?dump folder}
root=$(cd "$(dirname "$0")/.." && pwd)
content=${4:-$root}
scripts=$root/tests/scenario/scripts

# name | soldier level (empty: none stored) | arguments (the seed is 7 unless one is given)
cases='
capture9|9|--script CaptureLevel.json
capture19|19|--script CaptureLevel.json
march|4|--script SquadMarch.json
fight|4|--script SquadFight.json
win||--script PlayAndWin.json
idle20|19|--seconds 6
idle|0|--seconds 6
capture9_seed3|9|--script CaptureLevel.json --seed 3
'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$folder
[ "$mode" != record ] && out=$work/dumps
mkdir -p "$out"
status=0
echo "$cases" | while IFS='|' read -r name level arguments; do
    [ -n "$name" ] || continue
    set -- $arguments
    expanded=""
    for word in "$@"; do
        case $word in *.json) word=$scripts/$word ;; esac
        expanded="$expanded $word"
    done
    case $expanded in *--seed*) ;; *) expanded="--seed 7$expanded" ;; esac
    rm -rf "$work/data" "$work/cache" && mkdir -p "$work/data"
    if [ "$mode" = compare-warm ]; then
        [ -n "$level" ] && printf '{"PlayerSoldierBuyUpgrade": %s}' "$level" >"$work/data/prefs.json"
        # shellcheck disable=SC2086
        "$binary" --headless --data-dir "$work/data" --content-root "$content" $expanded >/dev/null 2>&1 || true
        [ -d "$work/data/cache" ] && mv "$work/data/cache" "$work/cache"
        rm -rf "$work/data" && mkdir -p "$work/data"
        [ -d "$work/cache" ] && mv "$work/cache" "$work/data/cache"
    fi
    [ -n "$level" ] && printf '{"PlayerSoldierBuyUpgrade": %s}' "$level" >"$work/data/prefs.json"
    # shellcheck disable=SC2086
    if ! "$binary" --headless --data-dir "$work/data" --content-root "$content" \
        --dump "$out/$name.json" $expanded >"$work/$name.log" 2>&1; then
        echo "$name: run failed"; cat "$work/$name.log"; exit 1
    fi
done || exit 1
if [ "$mode" != record ]; then
    python3 "$root/bench/compare_dumps.py" "$folder" "$out" || status=1
fi
exit $status
