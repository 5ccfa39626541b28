#!/usr/bin/env bash
# Checks the labels "nothing in the game calls these" against the linker's own view: the one over the rest of a
# designed surface, and the one over the seams that only the tests use. The game and the playtest tool are linked from
# every object of src/, each function in a section of its own and every inline function emitted, and the linker drops
# what nothing reaches. A function that it drops from the game and that neither program keeps is uncalled: it must
# stand under a label, and nothing under a label may be kept. Special members and functions local to a source file are
# left out, and so is a template that nothing instantiates.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/setup.sh"
cd "$root"

tree=build/surface
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF -DGOLDFEATHER_WERROR=ON \
        "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -ffunction-sections -fkeep-inline-functions" \
    "-DCMAKE_CXX_LINK_EXECUTABLE=<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> \
-o <TARGET> -Wl,--gc-sections,--print-gc-sections,--whole-archive <LINK_LIBRARIES> -Wl,--no-whole-archive \
><TARGET>.dropped" >/dev/null
cmake --build "$tree" -j "$(job_count)" --target goldfeather playtest >&2 ||
    { cat "$tree"/bin/*.dropped >&2 2>/dev/null; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Qualified function names, as the labels name them: no arguments, template arguments or ABI tags.
names() {
    c++filt | awk '
        /^(non-virtual thunk|virtual thunk|covariant return thunk|typeinfo|vtable|VTT|guard variable)/ { next }
        /\{lambda\(|\{unnamed type/ { next }
        {
            name = $0
            gsub(/\(anonymous namespace\)/, "{anonymous}", name)
            while (gsub(/<[^<>]*>/, "", name)) {}
            sub(/\(.*/, "", name)
            # A conversion operator names a type after its space.
            if (name ~ /(^|::)operator /) next
            sub(/.* /, "", name)
            sub(/\[clone .*/, "", name)
            gsub(/\[abi:[^]]*\]/, "", name)
            if (name ~ /^gf::/) print name
        }' | sort -u
}
kept() { nm --defined-only "$1" | awk '$2 ~ /^[TtWw]$/ { print $3 }' | names; }

sed -nE 's/^removing unused section .*\(\.text\.(.*)\)$/\1/p' "$tree/bin/goldfeather.dropped" | names >"$work/dropped"
sort -u <(kept "$tree/bin/goldfeather") <(kept "$tree/bin/playtest") >"$work/kept"
comm -23 "$work/dropped" "$work/kept" | awk -F'::' '
    $0 ~ /\{anonymous\}/ || $NF ~ /^(~|operator)/ || $NF == $(NF - 1) { next }
    { print }' >"$work/uncalled"

find src \( -name '*.h' -o -name '*.cpp' \) -print | sort | xargs awk -f tools/surface-labels.awk >"$work/labels"
grep -v '^!' "$work/labels" | sort -k1,1 >"$work/labelled" || true

failed=0
complain() {
    echo "$*"
    failed=1
}
while read -r line; do complain "${line#! }"; done < <(grep '^!' "$work/labels")
while read -r name where; do
    grep -qxF "$name" "$work/kept" && complain "$where: $name is called, yet it stands under the label"
done <"$work/labelled"
cut -d' ' -f1 "$work/labelled" | sort -u >"$work/labelled-names"
while read -r name; do
    complain "$name: nothing in the game calls it; label it as designed surface or as a seam for the tests, or delete it"
done < <(comm -23 "$work/uncalled" "$work/labelled-names")
exit "$failed"
