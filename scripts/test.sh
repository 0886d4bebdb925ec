#!/usr/bin/env bash
# Runs every test, fastest first so a failure shows in minutes: the include layers, the simulator build with the unit and scenario
# tests, the soak, the sanitizer builds, the shipped Vestora.asi (and the release zip) under wine, then the
# fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/setup-deps.sh

echo "== Layers: every include in src/ goes down"
python3 scripts/check-layers.py .
python3 tests/layers/check_layers_test.py

echo "== Simulator build: unit and scenario tests"
cmake --preset sim >/dev/null
cmake --build --preset sim -j"$jobs"
ctest --preset sim -j"$jobs" --timeout 30

echo "== Simulator build: soak, a seeded random player for 200,000 frames"
build/sim/tests/soak/vestora-soak --frames "${SOAK_FRAMES:-200000}" --seed "${SOAK_SEED:-2026}"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp ctest --preset asan -j"$jobs" --timeout 240

echo "== ThreadSanitizer: keyboard thread against script thread"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs" --target test_host test_plugin
TSAN_OPTIONS=halt_on_error=1 build/tsan/test_host --gtest_filter='KeyboardTest.*'
TSAN_OPTIONS=halt_on_error=1 build/tsan/test_plugin --gtest_filter='PluginTest.*'

echo "== Windows build (Vestora.asi)"
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs"
scripts/check-dll.sh build/windows/Vestora.asi

echo "== Release zip"
scripts/package.sh

echo "== The shipped Vestora.asi under wine"
scripts/wine-test.sh build/windows

if [ -x scripts/fuzz.sh ]; then
  echo "== Fuzzing"
  scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
fi
