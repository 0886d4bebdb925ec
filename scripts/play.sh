#!/usr/bin/env bash
# Builds the playground alone (the simulator build, no MinGW needed) and starts the plug-in in it.
# The shipped DLL: cmake --preset windows && cmake --build --preset windows (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
scripts/setup-deps.sh play
cmake --preset sim >/dev/null
cmake --build --preset sim -j"$jobs" --target vestora-play
exec build/sim/tools/play/vestora-play "$@"
