#!/usr/bin/env bash
# Builds vestora-bench in the simulator build and runs it, writing the results as JSON to build/bench.json
# (an absolute path: the benchmark works in a folder of its own).
# Extra arguments go to the benchmark (Google Benchmark's flags, e.g. --benchmark_filter=MenuFrame).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset sim >/dev/null
cmake --build --preset sim -j"$jobs" --target vestora-bench
build/sim/bench/vestora-bench --benchmark_out="$PWD/build/bench.json" --benchmark_out_format=json "$@"
