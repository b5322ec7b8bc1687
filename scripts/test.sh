#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 600)

# The engine, the wizard's logic, the console front-end and their tests once more, under
# AddressSanitizer and UndefinedBehaviorSanitizer (the Qt front-end is left out).
cmake -S . -B build-asan -G Ninja -DOSTRELL_SANITIZE=ON -DOSTRELL_BUILD_GUI=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$(nproc)" --timeout 900)

# The fuzzer over the probe-and-copy path, for a bounded time.
fuzz/run-fuzzer.sh 60
