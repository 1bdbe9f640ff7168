#!/bin/sh
# Bakes every level's navigation mesh into Assets/Baked/NavMesh: a headless run on an empty data
# folder wins its way through all the levels, so each one is built exactly as a player's start
# builds it, and the meshes it keeps in the data folder's cache/ become the baked files (named by a
# hash of their build inputs; the game loads one only for the very colliders it was built from).
# Run from the repository root after a release build, whenever a level, a collider or the
# navigation build changes; the game test "every level's baked mesh is current" says when.
#   tools/bake_navmesh.sh [GAME_BINARY]
set -eu
game=${1:-./build/release/app/looplegion}
baked=Assets/Baked/NavMesh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
levels=$(find Assets/Game/Prefabs/Levels -name 'Level*.json' | wc -l)
python3 - "$work/win.json" "$levels" <<'PY'
import json, sys
steps, t = [], 1.0
for _ in range(int(sys.argv[2]) - 1):
    steps += [{"at": t, "tap": "Canvas/MainMenu/TapArea"},
              {"at": t + 0.5, "call": {"object": "GameManager", "component": "Gameplaymanagernew",
                                       "method": "StageComplete"}},
              {"at": t + 5.0, "tap": "Canvas/LevelCompletePanel/Card/Button"}]
    t += 6.0
json.dump({"steps": steps + [{"at": t + 1.0}]}, open(sys.argv[1], "w"))
PY
mkdir -p "$work/data" "$work/content/Assets"
# The run must build every mesh, so it plays a content root without the current bake.
for entry in Assets/* ProjectSettings; do
    case $entry in Assets/Baked) ;; Assets/*) ln -s "$PWD/$entry" "$work/content/$entry" ;; esac
done
ln -s "$PWD/ProjectSettings" "$work/content/ProjectSettings"
"$game" --headless --seed 7 --data-dir "$work/data" --content-root "$work/content" --script "$work/win.json" \
    >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
made=$(find "$work/data/cache" -name 'navmesh-*.bin' | wc -l)
if [ "$made" -ne "$levels" ]; then
    echo "bake_navmesh: $levels levels but $made meshes built; nothing changed" >&2
    cat "$work/log" >&2
    exit 1
fi
rm -rf "$baked"
mkdir -p "$baked"
cp "$work/data/cache"/navmesh-*.bin "$baked/"
echo "bake_navmesh: $made meshes in $baked"
