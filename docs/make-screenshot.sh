#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture at the top of the README: the headless runner starts a
# game and keeps one busy frame of stage 1 (the ship firing, a bomb going off). Run it again
# whenever the look changes:  scripts/build.sh release && docs/make-screenshot.sh
# It plays in a fresh game folder of its own, so the build's options never change the picture;
# to show another moment, edit the script lines and the frame below.
set -euo pipefail
cd "$(dirname "$0")/.."

runner=build/bin/korvanth-runner
[[ -x $runner ]] || { echo "build the game first: scripts/build.sh release" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/Option/sav" "$folder/replay" "$folder/ScreenShots"
ln -s "$PWD/build/game/data" "$folder/data"
ln -s "$PWD/build/game/data_noenc" "$folder/data_noenc"
cp build/shipped/Option/*.dat "$folder/Option/"

frame=595
"$runner" --game-dir "$folder" --frames $((frame + 1)) \
    --input '200 down Return' --input '204 up Return' \
    --input '300 down Z' \
    --input '380 down Up' --input '420 up Up' \
    --input '440 down Left' --input '460 up Left' \
    --input '560 down X' --input '566 up X' \
    --shot "$frame:docs/screenshot.png"
