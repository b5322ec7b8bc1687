#!/usr/bin/env bash
# Installs the Debian packages Ostrell needs, when any is missing.
#   scripts/install-deps.sh          what building and running the programs needs
#   scripts/install-deps.sh --test   that, and what the tests, the fuzzer and the package check need
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libsqlite3-dev libssl-dev nlohmann-json3-dev
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    googletest libgtest-dev libgmock-dev
    sqlite3 sqlcipher
    clang libclang-rt-14-dev clang-format
    fonts-dejavu-core
    dpkg-dev file desktop-file-utils appstream groff-base lintian
  )
elif [ $# -gt 0 ]; then
  echo "usage: scripts/install-deps.sh [--test]" >&2
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
