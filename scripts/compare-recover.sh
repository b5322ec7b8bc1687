#!/usr/bin/env bash
# Recovers every damaged file of the corpus with ostrell-cli and with a SQLite shell's .recover, and
# counts per recipe, against the healthy file the damage started from:
#   own   rows back in their own table with the same row id (or key) and the same values
#   lost  rows in lost_and_found
#   wrong rows in a table that are no row of that table in the healthy file
#
#   scripts/compare-recover.sh [--small | --evidence] MAKE_CORPUS OSTRELL_CLI [RECOVER_SHELL]
#
# MAKE_CORPUS is an ostrell-make-corpus binary (--small: its small file, a quick look; --evidence: its
# table pairs of one shape, whose orphan pages only other evidence places); RECOVER_SHELL
# a SQLite shell whose .recover works (default ../shared/tools/sqlite3-dbpage beside the
# repository). The system's sqlite3 reads the outputs. Prints one line per recipe and the totals.
set -u

corpus=""
if [ "${1:-}" = "--small" ] || [ "${1:-}" = "--evidence" ]; then
    corpus=$1
    shift
fi
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 [--small | --evidence] MAKE_CORPUS OSTRELL_CLI [RECOVER_SHELL]" >&2
    exit 2
fi
make_corpus=$(realpath "$1")
cli=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
shell=${3:-$here/../shared/tools/sqlite3-dbpage}
if [ ! -x "$shell" ]; then
    echo "$0: no shell with a working .recover at $shell" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_corpus" $corpus "$work/corpus" >/dev/null || exit 1
source_db="$work/corpus/source.db"

# The healthy file's tables (no internal or shadow tables of virtual tables: both tools rebuild those).
tables=$(sqlite3 "$source_db" "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'
    AND sql NOT LIKE 'CREATE VIRTUAL%'")

# count OUTPUT: prints "own lost wrong" for one output file.
count() {
    local out=$1 own=0 wrong=0 lost=0 t n m
    [ -f "$out" ] || { echo "0 0 0"; return; }
    for t in $tables; do
        # A table without row ids compares by its columns alone.
        local key="rowid, *"
        sqlite3 "$source_db" "SELECT rowid FROM \"$t\" LIMIT 1" >/dev/null 2>&1 || key="*"
        n=$(sqlite3 "$out" "ATTACH '$source_db' AS h;
            SELECT count(*) FROM (SELECT $key FROM main.\"$t\" INTERSECT SELECT $key FROM h.\"$t\")" 2>/dev/null) || n=0
        m=$(sqlite3 "$out" "SELECT count(*) FROM \"$t\"" 2>/dev/null) || m=0
        own=$((own + ${n:-0}))
        wrong=$((wrong + ${m:-0} - ${n:-0}))
    done
    lost=$(sqlite3 "$out" "SELECT count(*) FROM lost_and_found" 2>/dev/null) || lost=0
    echo "$own ${lost:-0} $wrong"
}

printf '%-44s %10s %8s %6s   %10s %8s %6s\n' "recipe" "Ostrell" "l&f" "wrong" ".recover" "l&f" "wrong"
total=(0 0 0 0 0 0)
for db in "$work"/corpus/*.db; do
    name=$(basename "$db" .db)
    [ "$name" = source ] || [ "$name" = tiny ] && continue
    "$cli" --quiet --force "$db" "$work/ostrell.db" >/dev/null 2>&1
    rm -f "$work/recover.db"
    "$shell" "$db" .recover 2>/dev/null | sqlite3 "$work/recover.db" >/dev/null 2>&1
    read -r o1 o2 o3 < <(count "$work/ostrell.db")
    read -r r1 r2 r3 < <(count "$work/recover.db")
    printf '%-44s %10d %8d %6d   %10d %8d %6d\n' "$name" "$o1" "$o2" "$o3" "$r1" "$r2" "$r3"
    rm -f "$work/ostrell.db"
    total=($((total[0] + o1)) $((total[1] + o2)) $((total[2] + o3)) $((total[3] + r1)) $((total[4] + r2)) $((total[5] + r3)))
done
printf '%-44s %10d %8d %6d   %10d %8d %6d\n' "total" "${total[@]}"
