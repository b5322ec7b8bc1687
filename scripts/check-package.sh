#!/usr/bin/env bash
# Builds the Debian package from a release build of the programs alone (no tests, no test hooks)
# into ./build-package and checks it: the desktop entry and the AppStream metadata validate, the
# package unpacked into a temporary root holds exactly the files expected, each in its place, its
# manual pages read without warnings, its dependencies name the libraries the programs use and
# apt can resolve them, lintian finds no error in it (its programs stripped, with a copyright file
# and a changelog), and the unpacked ostrell-cli tells its version and recovers a database.
#   scripts/check-package.sh          (needs the packages of scripts/install-deps.sh --test)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-package

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DOSTRELL_TEST_HOOKS=OFF -DOSTRELL_BUILD_GUI=ON -DOSTRELL_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/ostrell_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
version="$(sed -n 's/^project(Ostrell VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
deb="$build/ostrell_${version}-1_$(dpkg --print-architecture).deb"

failures=0
fail() { echo "check-package: $*" >&2; failures=$((failures + 1)); }

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
[ -f "$deb" ] || { fail "no package $deb"; exit 1; }
dpkg -x "$deb" "$root"

# Every file of the package, and nothing else.
expected=(
  usr/bin/ostrell
  usr/bin/ostrell-cli
  usr/share/applications/ostrell.desktop
  usr/share/metainfo/example.kimbrel.Ostrell.metainfo.xml
  usr/share/man/man1/ostrell.1.gz
  usr/share/man/man1/ostrell-cli.1.gz
  usr/share/doc/ostrell/copyright
  usr/share/doc/ostrell/changelog.Debian.gz
)
for icon in resources/icons/hicolor/*/apps/ostrell.png; do
  expected+=("usr/share/${icon#resources/}")
done
for page in resources/Help/*; do
  expected+=("usr/share/ostrell/help/${page#resources/Help/}")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) \
  >"$root.files" || { fail "the package's files differ from the expected ones (< expected, > in the package):"; cat "$root.files" >&2; }
rm -f "$root.files"
for page in resources/Help/*; do
  cmp -s "$page" "$root/usr/share/ostrell/help/$(basename "$page")" || fail "help page $(basename "$page") differs from the source"
done

desktop-file-validate "$root/usr/share/applications/ostrell.desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.kimbrel.Ostrell.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$root/usr/share/metainfo/example.kimbrel.Ostrell.metainfo.xml" >&2 || true;
    fail "appstreamcli refused the metainfo file"; }
for man in "$root"/usr/share/man/man1/*.gz; do
  warnings="$(zcat "$man" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)"
  [ -z "$warnings" ] || fail "$(basename "$man"): $warnings"
  zgrep -q "/usr/share/ostrell/help" "$man" || fail "$(basename "$man") does not name the installed Help folder"
done

# Dependencies as dpkg-shlibdeps read them off the programs.
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libc6 libsqlite3-0 libssl3 libqt6widgets6 libqt6network6; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# apt can resolve everything the package asks for (a simulation: nothing is installed).
apt-get install --simulate --no-install-recommends "./$deb" >/dev/null 2>"$root.apt" ||
  { cat "$root.apt" >&2; fail "apt cannot install the package"; }
rm -f "$root.apt"

# Debian's own checks: no error (warnings and notes are printed, not counted).
lintian --fail-on error --tag-display-limit 0 "$deb" >"$root.lintian" 2>&1 ||
  { cat "$root.lintian" >&2; fail "lintian found errors in the package"; }
grep -v '^E: ' "$root.lintian" || true
rm -f "$root.lintian"
for program in "$root"/usr/bin/*; do
  file -b "$program" | grep -q ', stripped' || fail "$(basename "$program") is not stripped"
done

# The unpacked console program runs from the temporary root.
cli="$root/usr/bin/ostrell-cli"
[ "$("$cli" --version)" = "ostrell-cli $version" ] || fail "ostrell-cli --version says '$("$cli" --version)'"
sqlite3 "$root/in.db" "CREATE TABLE t(a, b); INSERT INTO t VALUES(1, 'one'), (2, x'0002');"
"$cli" --quiet "$root/in.db" "$root/out.db" >/dev/null || fail "ostrell-cli did not recover a healthy database"
[ "$(sqlite3 "$root/out.db" "SELECT group_concat(a || quote(b)) FROM t")" = "1'one',2X'0002'" ] ||
  fail "the recovered database does not hold the rows"

if [ "$failures" -ne 0 ]; then
  echo "check-package: $failures problem(s) with $deb" >&2
  exit 1
fi
echo "check-package: $deb is complete and valid"
