#!/usr/bin/env bash
# Sets up, builds a release build and starts the game. Without a display it runs a short headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSANDBOX_BENCH=OFF >/dev/null
cmake --build build/release --target sandbox -j"$jobs"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/sandbox "$@"
fi
echo "No display found: running a short headless demo of the game scene instead (10 s of game time)."
out=${XDG_DATA_HOME:-$HOME/.local/share}/sandbox
mkdir -p "$out"
SDL_VIDEODRIVER=offscreen build/release/sandbox --headless --scene game --frames 600 \
  --script tools/demo.script --report "$out/demo-report.json" "$@"
echo "Demo finished; its report is $out/demo-report.json"
