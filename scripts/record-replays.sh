#!/usr/bin/env bash
# Writes the expectations of the recorded runs in tests/replays/ (NAME.expect beside each
# NAME.rpy) by playing each run back with this build: the digest every 100 game frames, the
# final score and digest. The replay tests (ctest -R replay_) compare every playback with them.
#
# When to use it: after a change meant to change how the game plays (a new enemy or pattern, a
# balance value, a mended rule), the replay tests fail at the first game frame that plays
# differently. Look at what changed there; when it is what the change intended, run this script
# and commit the new expectations with the change. Never run it to silence a failure you cannot
# explain: that failure is the game no longer repeating itself.
#
# With --pilot it first plays every run again with the autoplay pilot and records it anew: for
# when the old input no longer plays a sensible game (the ship dies where it used to live).
# A new run is a line in `runs` below.
#
# usage: scripts/record-replays.sh [--pilot]     (after scripts/build.sh release)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/game-folder.sh
runner=build/bin/korvanth-runner

# NAME, FIRST STAGE, LAST STAGE, DIFFICULTY[, LOADOUT]: a game the pilot plays from the first
# stage through the last (11: through the ending and its staff roll to the game-end screen). A first stage of 1 is a new game, recorded by the game itself as a
# replay file; above 1 it is a practice game of that stage with the practice screen's LOADOUT
# (RANK:BOMBS:LEFTKIND:LEFTLEVEL:RIGHTKIND:RIGHTLEVEL, default 0:3:0:0:0:0), which the runner
# records in the same layout and plays back itself: its .expect keeps the start in a line
# "start OPTIONS".
runs=(
  "stage1_normal 1 1 NORMAL"
  "stage2_normal 2 2 NORMAL"
  "stage3_normal 3 3 NORMAL 0:3:0:2:1:2"
  "stage4_normal 4 4 NORMAL"
  "stage5_normal 5 5 NORMAL"
  "stage6_normal 6 6 NORMAL"
  "stage7_normal 7 7 NORMAL 0:3:0:3:1:3"
  "stage8_normal 8 8 NORMAL"
  "stage9_normal 9 9 NORMAL"
  "stage10_normal 10 10 NORMAL 0:3:0:3:1:3"
  "whole_game_normal 1 11 NORMAL"
)

if [ "${1:-}" = --pilot ]; then
  for run in "${runs[@]}"; do
    read -r name first last difficulty loadout <<<"$run"
    start=()
    if [ "$first" != 1 ]; then start=(--stage "$first" --loadout "${loadout:-0:3:0:0:0:0}"); fi
    echo "recording tests/replays/$name.rpy"
    "$runner" --game-dir "$(fresh_game_folder)" --no-pixels --pilot "${start[@]}" \
      --last-stage "$last" --difficulty "$difficulty" --record "tests/replays/$name.rpy" \
      --state - | grep -o '"stageCleared.*'
    if [ ${#start[@]} -gt 0 ]; then echo "start ${start[*]}"; fi >"tests/replays/$name.expect"
  done
fi

for replay in tests/replays/*.rpy; do
  name=$(basename "$replay" .rpy)
  start=$(sed -n 's/^start //p' "tests/replays/$name.expect" 2>/dev/null || true)
  # shellcheck disable=SC2086 # the start line is a list of options
  output=$("$runner" --game-dir "$(fresh_game_folder)" --no-pixels --replay "$replay" $start \
    --digest-every 100 --state - 2>/dev/null)
  state=$(tail -n 1 <<<"$output")
  {
    echo "# The playback of $name.rpy, written by scripts/record-replays.sh: do not edit."
    if [ -n "$start" ]; then echo "start $start"; fi
    grep '^game frame ' <<<"$output"
    echo "score $(grep -o '"score": [0-9-]*' <<<"$state" | grep -o '[0-9-]*$')"
    echo "digest $(grep -o '"digest": "[0-9a-f]*"' <<<"$state" | grep -o '[0-9a-f]\{16\}')"
  } >"tests/replays/$name.expect"
  echo "tests/replays/$name.expect: $(tail -n 2 "tests/replays/$name.expect" | tr '\n' ' ')"
done
