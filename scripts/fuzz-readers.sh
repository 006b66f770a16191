#!/usr/bin/env bash
# Builds the fuzz targets of the readers of player files (replays, save slots, option files)
# with clang in build-fuzz and runs each for a bounded time.
# usage: scripts/fuzz-readers.sh [SECONDS EACH]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DKORVANTH_FUZZ=ON -DKORVANTH_BUILD_DATA=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(fuzz_replay fuzz_save_slot fuzz_options)
cmake --build "$dir" --target "${targets[@]}"

# A replay is 512000 bytes; longer inputs only make the runs slower.
declare -A max_len=([fuzz_replay]=4096 [fuzz_save_slot]=512 [fuzz_options]=1024)
for target in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the checked-in seeds stay untouched. The paths are
  # absolute: the option reader's target works inside a scratch folder of its own.
  work="$PWD/$dir/${target}_corpus"
  mkdir -p "$work"
  "$dir/tools/$target/$target" "$work" "$PWD/tools/$target/corpus" -max_total_time="$seconds" \
    -max_len="${max_len[$target]}" -print_final_stats=1
done
