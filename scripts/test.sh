#!/usr/bin/env bash
# Checks the layout of the sources, then builds everything in the test configuration (Debug,
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors) and runs every test with ctest,
# the end-to-end runs under Xvfb included. The benchmarks are built too, so that they keep compiling;
# they run only through scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Every C++ file as clang-format lays it out by .clang-format; a file that differs fails the run before
# the build (`clang-format-14 -i FILE` writes it so).
if command -v git >/dev/null && git rev-parse --git-dir >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find bench common gluecksspiele platform tests verteilungen windows \( -name '*.cpp' -o -name '*.h' \))
fi
clang-format-14 --dry-run --Werror "${sources[@]}"
jobs=${ZINKEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DZINKEL_SANITIZE=ON -DZINKEL_WERROR=ON -DZINKEL_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs"
cd build/test
ctest --output-on-failure -j"$jobs"
