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
  name=$(basename "$b")
  case "$name" in
    bench_z1_wuerfel) goal="goal: >= 20000 trials/s (items_per_second), run <= 2x the bare drawing";;
    bench_z1_galton) goal="goal: Verhaeltnis (run / bare tile copies) <= 2";;
    bench_z2_binomial) goal="goal: one scroll-bar step <= 1 ms median";;
    bench_z2_normal) goal="goal: shaded redraw and each transition step <= 2 ms median";;
    *) goal="";;
  esac
  echo "== $name   $goal"
  "$b" || status=1
done
exit $status
