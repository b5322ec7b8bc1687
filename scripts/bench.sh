#!/usr/bin/env bash
# Builds Ostrell in Release into ./build-release and runs the benchmark.
#   scripts/bench.sh [ROWS] [ostrell-bench options...]     (see build-release/bin/ostrell-bench --help)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTRELL_BUILD_GUI=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target ostrell-bench ostrell-cli
exec build-release/bin/ostrell-bench "$@"
