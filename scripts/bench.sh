#!/usr/bin/env bash
# Builds the benchmarks (release) and runs each of them at pixel ratio 1 and at ratio 2, back to back,
# then prints every figure of both runs side by side (with ratio 2 : ratio 1) under the goals it is
# measured against. Run it on a quiet machine: the goals compare figures of one run.
#   scripts/bench.sh [name …]   only the benchmark programs named (e.g. bench_z1_galton)
#   ZINKEL_JOBS=4 scripts/bench.sh   builds with at most 4 jobs
#   ZINKEL_BENCH_DIR=build/x scripts/bench.sh   builds and runs in that folder (build/bench otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${ZINKEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=${ZINKEL_BENCH_DIR:-build/bench}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZINKEL_TESTS=ON -DZINKEL_BENCH=ON >/dev/null
cmake --build "$dir" --target benchmarks -j"$jobs"
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

goals() {
  case "$1" in
    bench_z1_wuerfel)
      echo "goal: at ratio 2 >= 20000 trials/s (items_per_second of BM_LaufImFenster), run <= 2x the bare drawing";;
    bench_z1_galton)
      echo "goal: Verhaeltnis (run / bare tile copies) <= 2 at ratio 2; Kachelkopien_ms at ratio 2 <= 4.5x ratio 1"
      echo "goal: BM_Kachelpaar (one 21x21 tile pair, AND then XOR) <= 2 us (2000 ns) at ratio 1";;
    bench_z1_roulette)
      echo "goal: run <= 2x its bare drawing and >= 5000 spins/s (items_per_second)";;
    bench_z2_binomial)
      echo "goal: one scroll-bar step (BM_ScrollbarSchritt median) at ratio 2 <= 1.5 ms and <= 2.5x ratio 1";;
    bench_z2_normal)
      echo "goal: shaded redraw and each transition step (medians) at ratio 2 <= 2 ms";;
    *) ;;
  esac
}

# The figures of a JSON report, one line each: benchmark name, figure, value. The figure is the time
# (with its unit) or a counter.
figures() {
  awk '
    function flush() { if (name != "") for (i = 1; i <= n; i++) print name "\t" key[i] "\t" val[i]; n = 0 }
    /"name":/ { flush(); s = $0; sub(/.*"name": *"/, "", s); sub(/".*/, "", s); name = s; unit = ""; next }
    /"time_unit":/ { s = $0; sub(/.*: *"/, "", s); sub(/".*/, "", s); for (i = 1; i <= n; i++) if (key[i] == "time") key[i] = "time (" s ")"; next }
    /^ *"[^"]+": *-?[0-9][0-9.eE+-]*,?$/ {
      s = $0; k = s; sub(/^ *"/, "", k); sub(/".*/, "", k); v = s; sub(/.*: */, "", v); sub(/,$/, "", v)
      if (k ~ /^(family_index|per_family_instance_index|repetitions|repetition_index|threads|iterations|cpu_time)$/) next
      if (k == "real_time") k = "time"
      if (name ~ /_(stddev|cv)$/) next
      key[++n] = k; val[n] = v
    }
    END { flush() }' "$1"
}

status=0
wanted=("$@")
for b in "$dir"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name=$(basename "$b")
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " == *" $name "* ]]; then continue; fi
  for r in 1 2; do
    QT_SCALE_FACTOR=$r "$b" --benchmark_color=false --benchmark_out="$out/$name.$r.json" \
      --benchmark_out_format=json >"$out/$name.$r.txt" 2>"$out/$name.$r.err" || {
      status=1
      echo "!! $name at ratio $r failed:" >&2
      tail -5 "$out/$name.$r.err" >&2
    }
  done
  echo
  echo "== $name"
  goals "$name" | sed 's/^/   /'
  [ -s "$out/$name.1.json" ] && figures "$out/$name.1.json" >"$out/$name.1.tsv" || : >"$out/$name.1.tsv"
  [ -s "$out/$name.2.json" ] && figures "$out/$name.2.json" >"$out/$name.2.tsv" || : >"$out/$name.2.tsv"
  awk -F'\t' '
    NR == FNR { zwei[$1 "\t" $2] = $3; next }
    {
      k = $1 "\t" $2; v2 = (k in zwei) ? zwei[k] : ""
      q = (v2 != "" && $3 + 0 != 0) ? sprintf("%.2f", v2 / $3) : "-"
      printf "   %-52s %-22s %14.6g %14s %8s\n", $1, $2, $3, (v2 == "" ? "-" : sprintf("%.6g", v2)), q
    }
    BEGIN { printf "   %-52s %-22s %14s %14s %8s\n", "benchmark", "figure", "ratio 1", "ratio 2", "2 : 1" }
  ' "$out/$name.2.tsv" "$out/$name.1.tsv"
  # What a program prints after its benchmarks (its own summary), for both ratios.
  for r in 1 2; do
    sed -i 's/\x1b\[[0-9;]*m//g' "$out/$name.$r.txt"
    if grep -qv '^\(BM_\|-\{5,\}\|Benchmark \|Running \|Run on\|CPU Caches\|  L[123] \|Load Average\|\*\*\*WARNING\|20[0-9][0-9]-\)' "$out/$name.$r.txt"; then
      echo "   -- its summary at ratio $r:"
      grep -v '^\(BM_\|-\{5,\}\|Benchmark \|Running \|Run on\|CPU Caches\|  L[123] \|Load Average\|\*\*\*WARNING\|20[0-9][0-9]-\)' "$out/$name.$r.txt" |
        sed '/^[[:space:]]*$/d; s/^/      /'
    fi
  done
done
exit $status
