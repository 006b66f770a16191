#!/usr/bin/env bash
# Plays the autoplay pilot through every stage on every difficulty with the sanitizer build
# (build-asan: AddressSanitizer and UndefinedBehaviorSanitizer, leaks included), so that whole
# games of every stage run under them, not only the unit tests. Any finding stops its run with
# a report and counts; the script fails unless there are none. A stage that has not ended after
# 6 minutes of game time is given up.
#
# usage: scripts/soak.sh [--short]     (after scripts/build.sh release and scripts/build.sh asan)
#   --short: stage 1 on NORMAL only, for ./check
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/game-folder.sh
runner=build-asan/bin/korvanth-runner
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1

stages=$(seq 1 10)
difficulties=(EASY NORMAL HARD INSANE)
if [ "${1:-}" = --short ]; then
  stages=1
  difficulties=(NORMAL)
fi

findings=0
for difficulty in "${difficulties[@]}"; do
  for stage in $stages; do
    log="$scratch_root/soak_${stage}_$difficulty.log"
    start=$SECONDS
    if "$runner" --game-dir "$(fresh_game_folder)" --no-pixels --pilot --stage "$stage" \
      --difficulty "$difficulty" --stage-frames 21600 >"$log" 2>&1; then
      echo "stage $stage $difficulty: clean ($((SECONDS - start)) s)"
    else
      findings=$((findings + 1))
      echo "stage $stage $difficulty: FINDING"
      grep -m 20 -A 12 'ERROR\|runtime error' "$log" || tail -n 20 "$log"
    fi
  done
done
echo "soak: $findings runs with findings"
[ "$findings" -eq 0 ]
