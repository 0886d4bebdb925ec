#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time (seconds, default 60) from the seed corpora.
# Any crash, hang, leak or sanitizer report fails the run; the finding is left in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
mkdir -p build/fuzz/findings
status=0
for target in entry entry_editor settings old_entry file addon look look_apply; do
  work=$root/build/fuzz/corpus/$target
  mkdir -p "$work"
  # The editor target reads entry lines, the look loader look files: each starts from their seeds.
  seeds=fuzz/corpus/${target%_editor}
  seeds=${seeds%_apply}
  cp -n $seeds/* "$work"/ 2>/dev/null || true
  echo "-- fuzz_$target for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 build/fuzz/fuzz/fuzz_$target "$work" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -artifact_prefix=$root/build/fuzz/findings/$target- -print_final_stats=1 >build/fuzz/$target.log 2>&1; then
    echo "fuzz_$target found a problem:"; tail -40 build/fuzz/$target.log; status=1
  else
    grep -E 'stat::number_of_executed_units|Done' build/fuzz/$target.log | head -2
  fi
done
exit $status
