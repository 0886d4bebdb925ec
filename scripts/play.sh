#!/usr/bin/env bash
# Builds the shipped Vestora.asi and starts the plug-in in the simulator's playground.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
scripts/setup-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs" --target Vestora
echo "Built build/windows/Vestora.asi"
cmake --preset sim >/dev/null
cmake --build --preset sim -j"$jobs" --target vestora-play
exec build/sim/tools/play/vestora-play "$@"
