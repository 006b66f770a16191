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

# NAME, LAST STAGE, DIFFICULTY: a new game from stage 1 that the pilot plays through the last
# stage (a replay always starts with stage 1).
runs=(
  "stage1_normal 1 NORMAL"
)

if [ "${1:-}" = --pilot ]; then
  for run in "${runs[@]}"; do
    read -r name last difficulty <<<"$run"
    echo "recording tests/replays/$name.rpy"
    "$runner" --game-dir "$(fresh_game_folder)" --no-pixels --pilot --last-stage "$last" \
      --difficulty "$difficulty" --record "tests/replays/$name.rpy" --state - | grep -o '"stageCleared.*'
  done
fi

for replay in tests/replays/*.rpy; do
  name=$(basename "$replay" .rpy)
  output=$("$runner" --game-dir "$(fresh_game_folder)" --no-pixels --replay "$replay" \
    --digest-every 100 --state - 2>/dev/null)
  state=$(tail -n 1 <<<"$output")
  {
    echo "# The playback of $name.rpy, written by scripts/record-replays.sh: do not edit."
    grep '^game frame ' <<<"$output"
    echo "score $(grep -o '"score": [0-9-]*' <<<"$state" | grep -o '[0-9-]*$')"
    echo "digest $(grep -o '"digest": "[0-9a-f]*"' <<<"$state" | grep -o '[0-9a-f]\{16\}')"
  } >"tests/replays/$name.expect"
  echo "tests/replays/$name.expect: $(tail -n 2 "tests/replays/$name.expect" | tr '\n' ' ')"
done

# The pilot's practice games of single stages (tests/stages/*/NAME.pilot): each file's "args"
# line says how the pilot plays it; the rest is written anew the same way.
for expect in tests/stages/*/*.pilot; do
  [ -e "$expect" ] || continue
  args=$(grep '^args ' "$expect" | sed 's/^args //')
  # shellcheck disable=SC2086
  output=$("$runner" --game-dir "$(fresh_game_folder)" --no-pixels --pilot $args \
    --digest-every 100 --state - 2>/dev/null)
  state=$(tail -n 1 <<<"$output")
  {
    echo "# The pilot's game of $(basename "$expect"), written by scripts/record-replays.sh: do not edit."
    echo "args $args"
    grep '^game frame ' <<<"$output"
    echo "score $(grep -o '"score": [0-9-]*' <<<"$state" | grep -o '[0-9-]*$')"
    echo "digest $(grep -o '"digest": "[0-9a-f]*"' <<<"$state" | grep -o '[0-9a-f]\{16\}')"
  } >"$expect.new"
  mv "$expect.new" "$expect"
  echo "$expect: $(tail -n 2 "$expect" | tr '\n' ' ')"
done
