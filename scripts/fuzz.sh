#!/usr/bin/env bash
# Builds libFuzzer targets with clang in build-fuzz and runs each for a bounded time. Every
# tools/fuzz_* folder is a target: the stage-map reader (fuzz_fmf), the readers of the
# player's own files (fuzz_replay, fuzz_save_slot, fuzz_options) and of the data tree's text
# files (fuzz_balance, fuzz_staff).
# usage: scripts/fuzz.sh [SECONDS EACH] [TARGET ...]   (default 20 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for folder in tools/fuzz_*/; do targets+=("$(basename "$folder")"); done
fi

dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DKORVANTH_FUZZ=ON -DKORVANTH_BUILD_DATA=OFF \
  -DKORVANTH_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j 2 --target "${targets[@]}"

# Longer inputs than these only make the runs slower.
declare -A max_len=([fuzz_fmf]=4096 [fuzz_replay]=4096 [fuzz_save_slot]=512 [fuzz_options]=1024
                    [fuzz_balance]=2048 [fuzz_staff]=8192)
for target in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the checked-in seeds stay untouched. The paths are
  # absolute: the file readers' targets work inside scratch folders of their own.
  work="$PWD/$dir/${target}_corpus"
  mkdir -p "$work"
  "$dir/tools/$target/$target" "$work" "$PWD/tools/$target/corpus" -max_total_time="$seconds" \
    -max_len="${max_len[$target]:-4096}" -print_final_stats=1
done
