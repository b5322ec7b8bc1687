#!/usr/bin/env bash
# Builds the fuzzers with clang into ./build-fuzz and runs each for a bounded time: the recovery
# path (ostrell-fuzz-recover) and then the page-level salvage (ostrell-fuzz-pages).
#   fuzz/run-fuzzer.sh [SECONDS [PAGE_SECONDS]]        (defaults 60 and 30)
# The run starts from a fixed seed (FUZZ_SEED, default 1), so that a test run finds the same
# inputs each time; set FUZZ_SEED=0 for a new seed on every run.
# Seeds are made by the corpus generator (small healthy and damaged databases). An input that
# makes the run fail is printed as hexadecimal text: save it as fuzz/regressions/NAME.hex so the
# fuzz_replay_test and fuzz_page_replay_test tests keep replaying it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
page_seconds="${2:-30}"
seed="${FUZZ_SEED:-1}"
jobs="$(nproc)"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTRELL_BUILD_GUI=OFF -DOSTRELL_SANITIZE=ON -DOSTRELL_FUZZ=ON \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build build-fuzz -j "$jobs" --target ostrell-fuzz-recover ostrell-fuzz-pages ostrell-make-corpus

work=build-fuzz/fuzz-run
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts" "$work/page-corpus"
build-fuzz/bin/ostrell-make-corpus --small "$work/seeds" >/dev/null
for f in fuzz/regressions/*.hex; do
  [ -e "$f" ] || continue
  grep -v '^#' "$f" | tr -cd '0-9a-fA-F' | sed 's/../\\x&/g' | xargs -0 printf '%b' > "$work/seeds/$(basename "$f" .hex).db"
done

# run FUZZER CORPUS SECONDS LOG: one bounded run from the shared seeds; failing inputs land in artifacts.
run() {
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/bin/$1" "$2" "$work/seeds" \
      -max_total_time="$3" -seed="$seed" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
      -artifact_prefix="$work/artifacts/" -print_final_stats=1 >"$4" 2>&1
}

status=0
run ostrell-fuzz-recover "$work/corpus" "$seconds" "$work/fuzz.log" || status=$?
tail -n 15 "$work/fuzz.log"
if [ "$status" -eq 0 ]; then
  run ostrell-fuzz-pages "$work/page-corpus" "$page_seconds" "$work/fuzz-pages.log" || status=$?
  tail -n 15 "$work/fuzz-pages.log"
fi
if [ "$status" -ne 0 ]; then
  echo "The fuzzer found a failing input (logs: $work/fuzz.log, $work/fuzz-pages.log):" >&2
  for a in "$work"/artifacts/*; do
    [ -e "$a" ] || continue
    echo "--- $a, as fuzz/regressions/<name>.hex:" >&2
    od -An -tx1 -v "$a" | tr -d ' ' >&2
  done
  exit 1
fi
