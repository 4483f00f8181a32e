#!/usr/bin/env bash
# Builds the benchmarks (release) and runs all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZINKEL_TESTS=ON -DZINKEL_BENCH=ON >/dev/null
cmake --build build/bench --target benchmarks -j"$jobs"
export QT_QPA_PLATFORM=offscreen
status=0
for b in build/bench/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || status=1
done
exit $status
