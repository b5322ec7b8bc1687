#!/usr/bin/env bash
# Strips an executable for the package, keeping its function symbols where the crash report looks
# for them: two sections that are not loaded, .ostrell_symtab and .ostrell_strtab (read by
# reporting/ThrowTrace.cpp), which strip and the checks for stripped files leave alone.
#   scripts/strip-keeping-symbols.sh FILE...
set -euo pipefail
tables="$(mktemp -d)"
trap 'rm -rf "$tables"' EXIT

# Copies section $2 of file $1 to file $3 (objcopy does not hand out the symbol tables).
dump_section() {
  local place
  place="$(readelf -SW "$1" | awk -v name="$2" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 3), $(i + 4) }')"
  [ -n "$place" ] || { echo "strip-keeping-symbols: $1 has no $2" >&2; return 1; }
  read -r offset size <<<"$place"
  dd if="$1" of="$3" iflag=skip_bytes,count_bytes skip=$((16#$offset)) count=$((16#$size)) status=none
}

for file in "$@"; do
  dump_section "$file" .symtab "$tables/symtab"
  dump_section "$file" .strtab "$tables/strtab"
  strip --strip-all --remove-section=.comment "$file"
  objcopy --add-section .ostrell_symtab="$tables/symtab" --add-section .ostrell_strtab="$tables/strtab" "$file"
done
