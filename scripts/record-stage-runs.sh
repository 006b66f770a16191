#!/usr/bin/env bash
# Writes the recorded practice games of tests/runs/*.pilot anew with this build: the pilot plays
# each file's stage on its difficulty from the stage's start, and the file keeps whether the
# stage was cleared, the score and the final digest (the ctest pilot_NAME compares them).
#
# When to use it: after a change meant to change how that stage plays, once a look at the game
# (screenshots, the pilot's result) says the change did what it meant. Never to silence a
# failure you cannot explain. A new run: a file with its `stage` and `difficulty` lines.
#
# usage: scripts/record-stage-runs.sh     (after scripts/build.sh release)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/game-folder.sh
runner=build/bin/korvanth-runner

for file in tests/runs/*.pilot; do
  stage=$(sed -n 's/^stage //p' "$file")
  difficulty=$(sed -n 's/^difficulty //p' "$file")
  state=$("$runner" --game-dir "$(fresh_game_folder)" --no-pixels --pilot --stage "$stage" \
    --difficulty "$difficulty" --state - 2>/dev/null | tail -n 1)
  field() { grep -o "\"$1\": \"\\{0,1\\}[0-9a-f-]*" <<<"$state" | grep -o '[0-9a-f-]*$'; }
  {
    echo "# The pilot's practice game of stage $stage on $difficulty, written by"
    echo "# scripts/record-stage-runs.sh: do not edit."
    echo "stage $stage"
    echo "difficulty $difficulty"
    echo "cleared $(field stageCleared)"
    echo "score $(field score)"
    echo "digest $(field digest)"
  } >"$file"
  echo "$file: $(tail -n 3 "$file" | tr '\n' ' ')"
done
