#!/bin/sh
# Writes the build-area pictures of docs/images/ from windowed runs under Xvfb, at moments of the
# first level's route (tests/scenario/scripts/PlayFirstLevel.json). The windowed game plays the
# route a little faster than headless; after a change to the level or the route, look at the
# pictures and move the times. Run from the repository root after a release build.
set -eu
game=./build/release/app/looplegion
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
route=tests/scenario/scripts/PlayFirstLevel.json

shoot() { # name seconds
    xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --data-dir "$work/$1" --script "$route" \
        --seconds "$2" --screenshot "docs/images/$1.png" >/dev/null 2>&1
}

shoot area-recruit "${RECRUIT_AT:-4.0}" &
shoot area-converter "${CONVERTER_AT:-55.2}" &
shoot area-upgrade "${UPGRADE_AT:-60.4}" &
shoot upgrade-panel "${PANEL_AT:-61.3}" &
shoot area-rebuild "${REBUILD_AT:-70.0}" &
wait
