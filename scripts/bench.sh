#!/usr/bin/env bash
# Builds the benchmarks (release) and runs each of them at pixel ratio 1 and at ratio 2, back to back,
# then prints every figure of both runs side by side (with ratio 2 : ratio 1) under the goals it is
# measured against; each figure is taken several times, the median and the fastest run are printed.
# Then start-up and memory of both programs against a bare window (bench/Leerfenster.cpp) on a private
# X server with a window manager, at zoom 100 (1920 × 1080), 200 and 300 (3840 × 2160). Run it on a
# quiet machine: the goals compare figures of one run. The exit status is 1 when a benchmark failed or
# a goal that is judged (kept / MISSED) was missed.
#   scripts/bench.sh [name …]   only the benchmark programs named (e.g. bench_z1_galton; "start" for
#                               start-up and memory)
#   ZINKEL_BENCH_RUNS=9 scripts/bench.sh start   starts per program and zoom (5 otherwise)
#   ZINKEL_JOBS=4 scripts/bench.sh   builds with at most 4 jobs
#   ZINKEL_BENCH_DIR=build/x scripts/bench.sh   builds and runs in that folder (build/bench otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${ZINKEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=${ZINKEL_BENCH_DIR:-build/bench}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZINKEL_TESTS=ON -DZINKEL_BENCH=ON >/dev/null
cmake --build "$dir" --target benchmarks zinkel1 zinkel2 -j"$jobs"
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

goals() {
  case "$1" in
    bench_z1_wuerfel)
      echo "goal: at ratio 2 >= 20000 trials/s (items_per_second of BM_LaufImFenster), run <= 2x the bare drawing"
      echo "goal: our drawing (BM_UnsereFlaechen) <= 1.15x the plain QPainter loop (BM_QtMaler), at ratios 1 and 2";;
    bench_z1_galton)
      echo "goal: Verhaeltnis (run / a baseline drawing the same frames) <= 1.5, at ratios 1 and 2"
      echo "goal: Kachelkopien_ms (all frames of every ball) at ratio 2 <= 4.5x ratio 1"
      echo "goal: BM_Kachelpaar (one 21x21 tile pair, AND then XOR) <= 2 us (2000 ns) at ratio 1";;
    bench_z1_roulette)
      echo "goal: run <= 2x its bare drawing and >= 5000 spins/s (items_per_second)"
      echo "goal: our drawing (BM_UnsereFlaechen) <= 1.15x the plain QPainter loop (BM_QtMaler), at ratios 1 and 2";;
    bench_z2_binomial)
      echo "goal: one scroll-bar step at n = 20, 50 and 100 (BM_ScrollbarSchritt medians) at ratio 2 <= 1.5 ms and <= 2.5x ratio 1";;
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
    # A goal a program judges itself and misses fails the whole run.
    if grep -q 'GOAL MISSED' "$out/$name.$r.txt"; then status=1; fi
  done
done
# --- start-up and memory on a desktop ------------------------------------------------------------

# The keys that open each window from the start window ("&Beenden" and "Galton&brett" share their
# letter: the second press selects the board, Return opens it).
fenster_zinkel1="alt+w,alt+m,alt+g,alt+u,alt+r,alt+b alt+b Return,alt+z"
fenster_zinkel2="alt+g,alt+n,alt+i,alt+Udiaeresis,alt+o"

if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" start "* ]]; then
  echo
  echo "== start-up and memory (release, Xvfb with openbox)"
  echo "   goal: start-up <= 1.5x the bare window at zoom 100 and <= 2x at zoom 300 (3840 x 2160), both programs"
  echo "   goal: memory at the start window at zoom 300 <= 1.6x the figure at zoom 100"
  echo "   goal: after opening and closing every window <= the start figure + the largest window's surfaces"
  runs=${ZINKEL_BENCH_RUNS:-5}
  : >"$out/start.txt"
  for zs in "100 1920x1080" "200 3840x2160" "300 3840x2160"; do
    set -- $zs
    (
      . tests/e2e/lib.sh
      e2e_start_desktop "$2" || exit 1
      # Ü where a German keyboard has it, before the programs start: xdotool would otherwise map it for
      # the moment of the press, and the program may see the press before the new mapping.
      xmodmap -e "keycode 34 = udiaeresis Udiaeresis" || exit 1
      for p in zinkel1 zinkel2; do
        eval "keys=\$fenster_$p"
        python3 bench/start_speicher.py "$dir/bin/$p" "$dir/bench/leerfenster" "$1" "$runs" "$keys" || exit 1
      done
    ) >>"$out/start.txt" 2>"$out/start.err" || {
      status=1
      echo "!! start-up and memory at zoom $1 failed:" >&2
      tail -5 "$out/start.err" >&2
    }
  done
  grep -v '^figures' "$out/start.txt" | sed 's/^/   /'
  # The goals, from the figures lines: program zoom startup_s ratio rss_start rss_bare rss_largest rss_after.
  awk '
    $1 == "figures" { r[$2, $3] = $5; s[$2, $3] = $6; a[$2, $3] = $9; p[$2] = 1 }
    END {
      # The largest window'"'"'s surfaces, in logical pixels: the toolkit'"'"'s picture of a 792 x 576 window
      # and, in zinkel1, the Galton board and its background (790 x 461 each), in zinkel2 the transition
      # window'"'"'s box and its three pictures (782 x 413 each); 4 bytes a pixel, zoom squared.
      px["zinkel1"] = 792 * 576 + 2 * 790 * 461; px["zinkel2"] = 792 * 576 + 4 * 782 * 413
      for (prog in p) {
        for (z = 100; z <= 300; z += 100) {
          if (!((prog, z) in r)) continue
          ziel = z == 100 ? 1.5 : z == 300 ? 2 : 0
          if (ziel) printf "   %-8s zoom %d: start-up %.2fx the bare window (goal <= %g): %s\n", prog, z, r[prog, z], ziel, r[prog, z] <= ziel ? "kept" : "MISSED"
          grenze = s[prog, z] + px[prog] * 4 * (z / 100) ^ 2 / 1048576
          printf "   %-8s zoom %d: after every window %.0f MB, start %.0f MB + largest window %.0f MB = %.0f MB: %s\n", prog, z, a[prog, z], s[prog, z], grenze - s[prog, z], grenze, a[prog, z] <= grenze ? "kept" : "MISSED"
        }
        if ((prog, 100) in s && (prog, 300) in s)
          printf "   %-8s memory at the start window, zoom 300 / zoom 100: %.2fx (goal <= 1.6): %s\n", prog, s[prog, 300] / s[prog, 100], s[prog, 300] / s[prog, 100] <= 1.6 ? "kept" : "MISSED"
      }
    }' "$out/start.txt" | tee "$out/start.goals"
  if grep -q 'MISSED' "$out/start.goals"; then status=1; fi
fi
# Non-zero when a benchmark failed or a goal it judges was missed.
exit $status
