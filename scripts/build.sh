#!/usr/bin/env bash
# Configures and builds one build folder: build (CMake's Release, -O3: the build a packager
# makes) or build-asan (AddressSanitizer + UndefinedBehaviorSanitizer with debug info, unit
# tests only). Both treat compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-release}
targets=()
case "$kind" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  # The sanitizer build borrows the data tree of the release build (build that first).
  # It makes only what its tests run: the unit tests, the map compiler's tests and the runner
  # (not the data generators, the viewers or the benchmarks).
  asan) dir=build-asan; flags=(-DKORVANTH_SANITIZE=ON -DKORVANTH_BUILD_DATA=OFF -DCMAKE_BUILD_TYPE=Debug
                               "-DKORVANTH_DATA_FROM=$PWD/build/game")
        targets=(--target korvanth_tests mapc_tests korvanth-runner test_stage_maps) ;;
  *) echo "usage: scripts/build.sh [release|asan]" >&2; exit 2 ;;
esac

# A compiler cache, when the machine has one, makes rebuilds of several checkouts cheap. The
# tests' precompiled header is cached only when the cache may ignore its time stamps.
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi

cmake -S . -B "$dir" -G Ninja -DKORVANTH_WERROR=ON "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
