#!/usr/bin/env bash
# Builds the FMF reader's fuzz target with clang in build-fuzz and runs it for a bounded time.
# usage: scripts/fuzz-fmf.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DKORVANTH_FUZZ=ON -DKORVANTH_BUILD_DATA=OFF \
  -DKORVANTH_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target fuzz_fmf

# New inputs go to a scratch corpus; the checked-in seeds stay untouched.
work="$dir/fuzz_fmf_corpus"
mkdir -p "$work"
"$dir/tools/fuzz_fmf/fuzz_fmf" "$work" tools/fuzz_fmf/corpus -max_total_time="$seconds" \
  -max_len=4096 -print_final_stats=1
