#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, and builds and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

# One code style: any C++ file that differs from the root .clang-format fails the run.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The test build has the test-only crash points compiled in; the program users start never has.
scripts/build.sh build-test -DOSTRELL_TEST_HOOKS=ON

# The engine, the wizard's logic, the console front-end and their tests once more, under
# AddressSanitizer and UndefinedBehaviorSanitizer (the Qt front-end is left out).
scripts/build.sh build-asan -DOSTRELL_SANITIZE=ON -DOSTRELL_BUILD_GUI=OFF

# The fuzzer over the probe-and-copy path, for a bounded time.
fuzz/run-fuzzer.sh 60

# The Debian package, built from the programs alone, validated and unpacked into a temporary root.
scripts/check-package.sh

(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$(nproc)" --timeout 900)

# Last, so that its summary closes the output.
cd build-test
ctest --output-on-failure -j "$(nproc)" --timeout 600
