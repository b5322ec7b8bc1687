#!/usr/bin/env bash
# Installs what building and running needs, builds the programs (without the tests), and starts
# the desktop program, or, without a display, says how to run the console program instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DBUILD_TESTING=OFF -DOSTRELL_TEST_HOOKS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): run the console program instead, e.g. build/bin/ostrell-cli --help"
  exit 0
fi
exec build/bin/ostrell
