#!/usr/bin/env bash
# Plays levels headless for HOURS simulated hours (a day at most) with a scripted loop (start,
# steer in circles, win, next level), sampling the resident memory of the game five times a real second
# and dumping the state every ten simulated minutes. Prints the memory growth and the object
# counts (pools included) of the dumps. Usage: tools/soak.sh HOURS [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
hours="${1:?usage: tools/soak.sh HOURS [OUT_DIR]}"
out="${2:-build/soak}"
binary=build/release/app/looplegion
if [ ! -x "$binary" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target looplegion
fi
rm -rf "$out"
mkdir -p "$out/data" "$out/dumps"
python3 - "$hours" "$out" <<'PY'
import json, math, sys
hours, out = float(sys.argv[1]), sys.argv[2]
end = hours * 3600.0
if not 0 < end <= 86400:
    sys.exit("tools/soak.sh: HOURS must be above 0 and at most 24")
level_seconds, dump_every = 60.0, 600.0
steps, t = [], 0.0
while t + level_seconds <= end:
    steps.append({"at": t + 1.0, "tap": "Canvas/MainMenu/TapArea"})
    for i in range(19):
        angle = i * 2.0 * math.pi / 8.0
        steps.append({"at": t + 1.5 + 2.0 * i, "joystick": [round(math.cos(angle), 3), round(math.sin(angle), 3)]})
    steps.append({"at": t + 41.0, "joystick": None})
    steps.append({"at": t + 42.0, "call": {"object": "GameManager", "component": "Gameplaymanagernew",
                                           "method": "StageComplete"}})
    steps.append({"at": t + 49.0, "tap": "Canvas/LevelCompletePanel/Card/Button"})
    t += level_seconds
# Mid-level, while the squad is out and the pools are in use.
dumps = [{"at": k * dump_every + 30.0, "dump": f"{out}/dumps/t{int(k * dump_every + 30):06d}.json"}
         for k in range(int((end - 30.0) // dump_every) + 1)]
# Steps run in time order; a dump at the same moment as a step comes after it.
merged = sorted(steps + dumps, key=lambda s: s["at"])
merged.append({"at": end})
json.dump(merged, open(f"{out}/script.json", "w"), indent=0)
PY
start=$(date +%s)
"$binary" --headless --seed 1 --data-dir "$out/data" --script "$out/script.json" --dump "$out/dumps/end.json" \
  >"$out/run.log" 2>&1 &
pid=$!
echo "real_s,rss_kib" >"$out/memory.csv"
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$(( $(date +%s) - start )),$rss" >>"$out/memory.csv"
  sleep 0.2
done
status=0
wait "$pid" || status=$?
python3 - "$out" "$status" "$(( $(date +%s) - start ))" <<'PY'
import csv, glob, json, sys
out, status, seconds = sys.argv[1], int(sys.argv[2]), sys.argv[3]
rows = [int(r["rss_kib"]) for r in csv.DictReader(open(f"{out}/memory.csv"))]
dumps = sorted(glob.glob(f"{out}/dumps/t*.json"))
objects = [json.load(open(d))["engine"]["scene"]["objects"] for d in dumps]
levels = [json.load(open(d))["preferences"].get("CurrentRealLevel") for d in dumps]
print(f"exit status {status} after {seconds} s real; {open(out + '/run.log').read().strip()}")
if rows:
    settled = rows[len(rows) // 10] if len(rows) >= 10 else rows[0]
    growth = 100.0 * (max(rows[len(rows) // 10:]) - settled) / settled
    print(f"resident memory: {settled / 1024:.1f} MiB after the first tenth, peak {max(rows) / 1024:.1f} MiB,"
          f" last {rows[-1] / 1024:.1f} MiB; growth {growth:+.2f} % ({len(rows)} samples)")
if objects:
    print(f"objects in the scene at each dump: min {min(objects)}, max {max(objects)} over {len(objects)} dumps;"
          f" levels won by the end: {levels[-1]}")
sys.exit(1 if status != 0 else 0)
PY
