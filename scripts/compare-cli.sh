#!/usr/bin/env bash
# Runs two builds of ostrell-cli over the same inputs and compares what the user sees: standard
# output, standard error and the exit status of every case, with the run's timings masked.
#
#   scripts/compare-cli.sh OLD_CLI NEW_CLI MAKE_CORPUS
#
# MAKE_CORPUS is an ostrell-make-corpus binary: the damaged files it writes are the inputs, with
# healthy, encrypted and refused inputs beside them. Prints one line per differing case and the
# totals; the status is 0 when every case is identical.
set -u

if [ $# -ne 3 ]; then
    echo "usage: $0 OLD_CLI NEW_CLI MAKE_CORPUS" >&2
    exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
make_corpus=$(realpath "$3")
here=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
inputs="$work/inputs"
mkdir -p "$inputs"
"$make_corpus" --small "$inputs/corpus" >/dev/null
cp "$here/tests/data/sqlcipher/sqlcipher-4.0-testkey.db" "$inputs/secret.db"
head -c 3000 /dev/zero | tr '\0' 'n' >"$inputs/notes.txt"
mkdir "$inputs/folder.db"
printf 'testkey\n' >"$inputs/key.txt"
printf 'wrong\n' >"$inputs/wrong.txt"

cases=()
add() { cases+=("$*"); }
for db in "$inputs"/corpus/*.db; do
    add "$db out.db"
    add "--list $db"
done
healthy="$inputs/corpus/source.db"
add "--quiet $healthy out.db"
add "--report - $healthy out.db"
add "--report report.json $healthy out.db"
add "--quiet --report - $inputs/corpus/tiny.db out.db"
for db in "$inputs"/corpus/*.db; do
    add "--report - $db out.db"
done
add "--bound plain=5 $healthy out.db"
add "--bound nosuch=5 $healthy out.db"
add "--key testkey $inputs/secret.db out.db"
add "--key-file $inputs/key.txt --quiet $inputs/secret.db out.db"
add "--list --key testkey $inputs/secret.db"
add "--key-file $inputs/wrong.txt $inputs/secret.db out.db"
add "--key wrong --list $inputs/secret.db"
add "$inputs/secret.db out.db"
add "$inputs/missing.db out.db"
add "--list $inputs/missing.db"
add "$inputs/notes.txt out.db"
add "--list $inputs/notes.txt"
add "$inputs/folder.db out.db"
add "$healthy EXISTING"
add "--force $healthy EXISTING"
add "$healthy $healthy"
add "--force $healthy $healthy-journal"
add "$healthy no/such/folder/out.db"
add "--report $healthy $healthy out.db"
add "$healthy"
add "--version"

# One run: a fresh folder with an old output in it; the outputs are masked where they hold the
# folder's name or a time.
run_one() {
    local cli=$1 dir=$2 args=$3
    rm -rf "$dir"
    mkdir -p "$dir"
    printf 'old output' >"$dir/EXISTING"
    (cd "$dir" && eval "\"$cli\" $args" </dev/null >"$dir.out" 2>"$dir.err"; echo $? >"$dir.status")
    for f in "$dir.out" "$dir.err"; do
        sed -i -e "s#$dir#DIR#g" -e 's/in [0-9]*\.[0-9][0-9] seconds/in X seconds/g' \
            -e 's/"seconds": [0-9.e+-]*/"seconds": X/g' "$f"
    done
}

same=0
differ=0
for args in "${cases[@]}"; do
    run_one "$old" "$work/old" "$args"
    run_one "$new" "$work/new" "$args"
    if cmp -s "$work/old.out" "$work/new.out" && cmp -s "$work/old.err" "$work/new.err" \
        && cmp -s "$work/old.status" "$work/new.status"; then
        same=$((same + 1))
    else
        differ=$((differ + 1))
        echo "DIFFERS: ostrell-cli $args"
        diff "$work/old.out" "$work/new.out" | head -5
        diff "$work/old.err" "$work/new.err" | head -5
        diff "$work/old.status" "$work/new.status"
    fi
done
echo "$((same + differ)) cases: $same identical, $differ differ"
[ "$differ" -eq 0 ]
