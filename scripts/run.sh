#!/usr/bin/env bash
# Builds (release) and starts one of the programs: scripts/run.sh zinkel1 | zinkel2
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-zinkel1}"
case "$program" in zinkel1|zinkel2) ;; *) echo "usage: $0 zinkel1|zinkel2" >&2; exit 2;; esac
bash scripts/setup.sh
jobs=${ZINKEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
. scripts/release-flags.sh
cmake -S . -B build/release "${ZINKEL_RELEASE_FLAGS[@]}" >/dev/null
cmake --build build/release --target "$program" -j"$jobs"
exec build/release/bin/"$program"
