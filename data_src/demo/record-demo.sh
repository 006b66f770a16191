#!/usr/bin/env bash
# Records the demonstration replay data_src/demo/mihon.rpy, which the build copies to
# data_noenc/mihon.rpy: the autoplay pilot plays a new game on NORMAL through stage 3 (the
# demo shows stages 1 to 3), giving up a stage that has not ended after 5 minutes.
#
# When to use it: the attract-demo test (ctest -R attract) or the replay test of the demo
# (ctest -R replay_demo) fails after a change to how the game plays, because the old record no
# longer plays the same game. Record it again, run scripts/record-replays.sh for the demo's
# expectations, look at the new demo, and commit both with the change.
#
# usage: data_src/demo/record-demo.sh     (after scripts/build.sh release)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/game-folder.sh

build/bin/korvanth-runner --game-dir "$(fresh_game_folder)" --no-pixels --pilot --last-stage 3 \
  --stage-frames 18000 --record data_src/demo/mihon.rpy --state - |
  grep -o '"stage": [0-9]*\|"score": [0-9]*\|"stageCleared": [0-9]*\|"livesLost": [0-9]*\|"gameFrames": [0-9]*' |
  tr '\n' ' '
echo
