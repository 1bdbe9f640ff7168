#!/bin/sh
# The whole performance check of a build against an older one (for example the last release):
# the scenario dumps must match byte for byte, then start-up phase by phase (headless and
# windowed), then the squad growth table headless, timed from
# outside for both builds in turn, the per-part figures of the new build, the windowed run against
# a headless one, and the growth plot.
#   bench/run.sh REFERENCE_BINARY [OUT_DIR] [REFERENCE_CONTENT_ROOT]
# REFERENCE_CONTENT_ROOT: the Assets the older build plays, when it predates this scene's format
# (git archive COMMIT Assets ProjectSettings | tar -x -C DIR); default this checkout.
set -eu
reference=${1:?an older looplegion binary to compare with}
out=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/bench-results}
root=$(cd "$(dirname "$0")/.." && pwd)
reference_root=${3:-$root}
binary=$root/build/release/app/looplegion
mkdir -p "$out"

echo "== scenario dumps (reference, then this build)"
"$root/bench/dumps.sh" record "$reference" "$out/dumps" "$reference_root"
"$root/bench/dumps.sh" compare "$binary" "$out/dumps"
"$root/bench/dumps.sh" compare-warm "$binary" "$out/dumps"

echo "== start-up phase by phase, both builds in turn, headless then windowed, cold then warm"
"$root/bench/startup.py" --repeat 11 --reference "$reference" --reference-root "$reference_root" \
    --json "$out/startup-headless.json"
"$root/bench/startup.py" --warm --repeat 11 --reference "$reference" --reference-root "$reference_root" \
    --json "$out/startup-headless-warm.json"
"$root/bench/startup.py" --windowed --repeat 9 --reference "$reference" --reference-root "$reference_root" \
    --json "$out/startup-windowed.json"
"$root/bench/startup.py" --windowed --warm --repeat 9 --reference "$reference" \
    --reference-root "$reference_root" --json "$out/startup-windowed-warm.json"

echo "== squad growth, whole processes in turn"
"$root/bench/squad_scale.py" --process --reference "$reference" --reference-root "$reference_root" \
    --repeat 3 --seconds 24 \
    --json "$out/growth-after.json" --reference-json "$out/growth-before.json"

echo "== squad growth, per part of the frame (this build)"
"$root/bench/squad_scale.py" --repeat 3 --seconds 16 --json "$out/parts-headless.json"

echo "== 200 soldiers in the window, then headless"
"$root/bench/squad_scale.py" --sizes 200 --seconds 14 --repeat 3 --windowed --json "$out/parts-windowed.json"
"$root/bench/squad_scale.py" --sizes 200 --seconds 14 --repeat 3 --json "$out/parts-headless-200.json"

"$root/bench/plot_growth.py" "$out/growth.png" "before=$out/growth-before.json" "after=$out/growth-after.json"
echo "plot: $out/growth.png"
