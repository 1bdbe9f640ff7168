#!/bin/sh
# Writes the settings screen and level theme pictures of docs/images/ from windowed runs under Xvfb.
# Run from the repository root after a release build.
set -eu
game=./build/release/app/looplegion
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
card="SettingsCanvas/SettingsScreen/Screen/Card"

shoot() { # name script
    rm -rf "$work/data"
    xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --data-dir "$work/data" --script "$2" \
        --screenshot "docs/images/$1.png" >/dev/null 2>&1
}

cat >"$work/screen.json" <<JSON
{"steps": [{"at": 0.5, "tap": "Canvas/MainMenu/TapArea"}, {"at": 1.5, "tap": "Canvas/HUD/Settings"}, {"at": 2.5}]}
JSON
shoot settings-screen "$work/screen.json"

for panel in Camera Controls Sound Display; do
    cat >"$work/$panel.json" <<JSON
{"steps": [{"at": 0.5, "tap": "Canvas/MainMenu/TapArea"}, {"at": 1.5, "tap": "Canvas/HUD/Settings"},
           {"at": 2.0, "tap": "$card/Backdrop/$panel"}, {"at": 3.0}]}
JSON
    shoot "settings-$(echo "$panel" | tr 'A-Z' 'a-z')" "$work/$panel.json"
done

# Each level through the settings screen's level field, then into play.
for level in 1 2 3; do
    cat >"$work/level$level.json" <<JSON
{"steps": [{"at": 0.5, "tap": "Canvas/MainMenu/TapArea"}, {"at": 1.0, "tap": "Canvas/HUD/Settings"},
           {"at": 1.5, "call": {"object": "$card/Backdrop/LevelRow", "component": "LevelNumber",
                                "method": "OnValueChanged", "argument": "$level"}},
           {"at": 2.0, "tap": "$card/CloseButton"}, {"at": 3.0, "tap": "Canvas/MainMenu/TapArea"}, {"at": 5.0}]}
JSON
    shoot "theme-level$level" "$work/level$level.json"
done
