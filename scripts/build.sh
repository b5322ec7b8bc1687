#!/usr/bin/env bash
# Configures and builds Ostrell.
#   scripts/build.sh [BUILD_DIR [CMAKE_ARGS...]]     (default build folder: build)
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
[ $# -gt 0 ] && shift
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
