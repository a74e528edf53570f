#!/usr/bin/env bash
# Sets up, builds and runs every test: a release build with warnings as errors, then (unless
# SANDBOX_SKIP_SANITIZE=1) the same tests in a debug build (checks abort) with the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
# Both build trees take ~2 GB; say what is free, so a full disk is recognised at once.
echo "Free disk here: $(df -h . | awk 'NR==2 {print $4}')"
export SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy

# A compiler cache when there is one (tools/setup.sh installs it): a machine that keeps its cache
# (~/.cache/ccache) between runs recompiles only what changed. It is kept to 1 GB (a whole cold build
# stores ~200 MB), so an old cache cannot fill a small disk.
launcher=()
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-1G}
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSANDBOX_WERROR=ON -DSANDBOX_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build build/release -j"$jobs"
(cd build/release && ctest --output-on-failure -j"$jobs" --timeout 600)

if [ "${SANDBOX_SKIP_SANITIZE:-0}" != 1 ]; then
  # A debug build, so ENG_CHECK aborts at a fault; -O1 keeps the sanitized physics tests fast, and
  # line tables only (-g1) name every frame of a sanitizer report at a fraction of full debug info's disk.
  cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DCMAKE_C_FLAGS_DEBUG="-g1 -O1" \
    -DSANDBOX_SANITIZE=ON -DSANDBOX_WERROR=ON -DSANDBOX_BENCH=OFF "${launcher[@]}" >/dev/null
  cmake --build build/asan -j"$jobs"
  # Mesa and SDL keep allocations until exit; leaks are not what this build looks for.
  (cd build/asan && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs" --timeout 900)
fi
echo "All tests passed."
