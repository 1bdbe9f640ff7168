#!/bin/sh
# Writes docs/images/level-<n>.png of three later levels from windowed runs under Xvfb: a headless
# run wins the levels before it (so the save counter names the level), then a windowed run lifts
# the camera as high as the camera settings go and walks the commander a few steps out of the home
# tile. Run from the repository root after a release build.
set -eu
game=./build/release/app/looplegion
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scripts() { # level heading-x heading-z seconds
    python3 - "$work/$1" "$2" "$3" "$4" "$1" <<'PY'
import json, sys
folder, x, z, secs, level = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
win, t = [], 1.0
for _ in range(level - 1):
    win += [{"at": t, "tap": "Canvas/MainMenu/TapArea"},
            {"at": t + 0.5, "call": {"object": "GameManager", "component": "Gameplaymanagernew", "method": "StageComplete"}},
            {"at": t + 5.0, "tap": "Canvas/LevelCompletePanel/Card/Button"}]
    t += 6.0
json.dump(win + [{"at": t}], open(folder + "/win.json", "w"))
card = "SettingsCanvas/SettingsScreen/Screen/Card/"
def slider(name, value):
    return {"wait": 0.1, "call": {"object": card + f"CameraPanel/{name}/Slider", "component": "Slider",
                                  "method": "SetValue", "argument": value}}
look = [{"at": 0.5, "tap": "Canvas/MainMenu/TapArea"}, {"at": 1.0, "tap": "Canvas/HUD/Settings"},
        {"wait": 0.2, "tap": card + "Backdrop/Camera"}, slider("Pos Y", 45), slider("Pos Z", -35),
        {"wait": 0.1, "tap": card + "CameraPanel/Back"}, {"wait": 0.2, "tap": card + "CloseButton"},
        {"at": 2.0, "joystick": [x, z]}, {"at": 2.0 + secs, "joystick": None}, {"at": 3.5 + secs}]
json.dump({"steps": look}, open(folder + "/look.json", "w"))
PY
}

shoot() { # level heading-x heading-z seconds
    mkdir -p "$work/$1/data"
    scripts "$@"
    "$game" --headless --data-dir "$work/$1/data" --script "$work/$1/win.json" >/dev/null 2>&1
    xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --data-dir "$work/$1/data" --script "$work/$1/look.json" \
        --screenshot "docs/images/level-$(printf %02d "$1").png" >/dev/null 2>&1
}

shoot 6 1 0.3 2.5 &
shoot 9 0.7 1 2.5 &
shoot 12 0 1 3.5 &
wait
