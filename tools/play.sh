#!/usr/bin/env bash
# Sets up, builds a release build and starts the game. Without a display it runs a short headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
# Same configuration as tools/test.sh, so switching between the two never rebuilds everything.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSANDBOX_WERROR=ON -DSANDBOX_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build build/release --target sandbox -j"$jobs"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/sandbox "$@"
fi
echo "No display found: running a short scripted demo instead (10 s: title, building, a missile)."
repo=$(pwd)
out=${XDG_DATA_HOME:-$HOME/.local/share}/sandbox/demo
mkdir -p "$out"
cd "$out"
rm -rf "$out/data"  # every demo starts as a first visit
# The offscreen video driver renders without a display, so the demo can leave screenshots behind;
# where even that is unavailable the game falls back to a headless run by itself. Sound goes to
# OpenAL's null output: a machine without a display rarely has speakers either.
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$repo/build/release/sandbox" --scene title --frames 600 --fixed-dt 0.0166667 \
  --data-dir "$out/data" --script "$repo/tools/demo.script" --report "$out/demo-report.json" "$@"
echo "Demo finished: screenshots and the run report are in $out"
