#!/usr/bin/env bash
# Writes docs/difficulty.md: the autoplay pilot's result on every stage at every difficulty
# (cleared or not, lives lost, score, time), so that stage balance is measured, not guessed.
# Stage 1 is a new game; each later stage is a practice game of that stage, entered with the
# rank, bombs and weapons the pilot ended the stage before with (the practice screen's
# defaults when it did not clear it). A stage that has not ended after 6 minutes is given up.
# Run it after a change to a stage's cast or to the balance, and commit the table with it.
#
# usage: scripts/difficulty-table.sh     (after scripts/build.sh release; takes some minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/game-folder.sh
runner=build/bin/korvanth-runner
difficulties=(EASY NORMAL HARD INSANE)
stage_frames=21600

field() { grep -o "\"$1\": [0-9-]*" <<<"$2" | head -n 1 | grep -o '[0-9-]*$'; }
weapon() { grep -o '"kind": [0-9]*, "level": [0-9]*' <<<"$1" | sed -n "$2p" | grep -o '[0-9]*' | tr '\n' ':'; }
minutes() { printf '%d:%02d' $(($1 / 3600)) $(($1 / 60 % 60)); }

declare -A cell
for difficulty in "${difficulties[@]}"; do
  loadout=0:3:0:0:0:0
  for stage in $(seq 1 10); do
    state=$("$runner" --game-dir "$(fresh_game_folder)" --no-pixels --pilot --stage "$stage" \
      --difficulty "$difficulty" --loadout "$loadout" --stage-frames "$stage_frames" --state - 2>/dev/null)
    cleared=$(field stageCleared "$state")
    lost=$(field livesLost "$state")
    score=$(field score "$state")
    time=$(minutes "$(field gameFrames "$state")")
    if [ "$cleared" = 1 ]; then
      result="cleared"
      rank=$(($(field rank "$state") / 10))
      loadout="$((rank > 99 ? 99 : rank)):$(field bombs "$state"):$(weapon "$state" 1)$(weapon "$state" 2)"
      loadout=${loadout%:}
    elif [ "$(field lives "$state")" = 0 ] || grep -q '"scene": "gameover"' <<<"$state"; then
      result="game over"
      loadout=0:3:0:0:0:0
    else
      result="not ended"
      loadout=0:3:0:0:0:0
    fi
    cell[$stage,$difficulty]="$result, $lost lost, $score pts, $time"
    echo "stage $stage $difficulty: ${cell[$stage,$difficulty]}" >&2
  done
done

{
  echo "# Difficulty as the pilot plays it"
  echo
  echo "Written by \`scripts/difficulty-table.sh\` from the autoplay pilot's games at commit"
  echo "$(git rev-parse --short HEAD); do not edit by hand. Each cell: cleared, game over, or not"
  echo "ended (given up after 6 minutes: the stage never ends, it has no boss yet); ships lost;"
  echo "score; game time. Stage 1 is a new game; each later stage a practice game entered with the"
  echo "rank, bombs and weapons the pilot ended the stage before with (the practice defaults when it"
  echo "did not clear it)."
  echo
  echo "| stage | ${difficulties[*]} |" | sed 's/ \([A-Z]\)/ | \1/g; s/| | /| /'
  echo "|---|---|---|---|---|"
  for stage in $(seq 1 10); do
    row="| $stage"
    for difficulty in "${difficulties[@]}"; do row+=" | ${cell[$stage,$difficulty]}"; done
    echo "$row |"
  done
} >docs/difficulty.md
cat docs/difficulty.md
