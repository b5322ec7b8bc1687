#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -x build/bin/ostrell ]; then
  exec build/bin/ostrell
fi
exec build/bin/ostrell-cli --help
