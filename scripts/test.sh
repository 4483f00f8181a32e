#!/usr/bin/env bash
# Builds everything in the test configuration (Debug, AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors) and runs every test with ctest, the end-to-end runs under Xvfb included. The
# benchmarks are built too, so that they keep compiling; they run only through scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${ZINKEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DZINKEL_SANITIZE=ON -DZINKEL_WERROR=ON -DZINKEL_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs"
cd build/test
ctest --output-on-failure -j"$jobs"
