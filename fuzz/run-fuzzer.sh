#!/usr/bin/env bash
# Builds the fuzzer with clang into ./build-fuzz and runs it for a bounded time.
#   fuzz/run-fuzzer.sh [SECONDS]        (default 60)
# The run starts from a fixed seed (FUZZ_SEED, default 1), so that a test run finds the same
# inputs each time; set FUZZ_SEED=0 for a new seed on every run.
# Seeds are made by the corpus generator (small healthy and damaged databases). An input that
# makes the run fail is printed as hexadecimal text: save it as fuzz/regressions/NAME.hex so the
# ostrell_fuzz_replay test keeps replaying it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
seed="${FUZZ_SEED:-1}"
jobs="$(nproc)"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTRELL_BUILD_GUI=OFF -DOSTRELL_SANITIZE=ON -DOSTRELL_FUZZ=ON \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build build-fuzz -j "$jobs" --target ostrell-fuzz-recover ostrell-make-corpus

work=build-fuzz/fuzz-run
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
build-fuzz/bin/ostrell-make-corpus --small "$work/seeds" >/dev/null
for f in fuzz/regressions/*.hex; do
  [ -e "$f" ] || continue
  grep -v '^#' "$f" | tr -cd '0-9a-fA-F' | sed 's/../\\x&/g' | xargs -0 printf '%b' > "$work/seeds/$(basename "$f" .hex).db"
done

status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build-fuzz/bin/ostrell-fuzz-recover "$work/corpus" "$work/seeds" \
    -max_total_time="$seconds" -seed="$seed" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 >"$work/fuzz.log" 2>&1 || status=$?
tail -n 15 "$work/fuzz.log"
if [ "$status" -ne 0 ]; then
  echo "The fuzzer found a failing input (log: $work/fuzz.log):" >&2
  for a in "$work"/artifacts/*; do
    [ -e "$a" ] || continue
    echo "--- $a, as fuzz/regressions/<name>.hex:" >&2
    od -An -tx1 -v "$a" | tr -d ' ' >&2
  done
  exit 1
fi
