#!/usr/bin/env bash
# Runs clang-tidy over the given sources or folders (paths from the root), or over all the code. JOBS sets how many cores it takes.
#
# Nearly all of clang-tidy's time goes into the headers that every source shares, so sources are checked in batches,
# each batch as one translation unit. A source whose private names clash with its batch is put off to a later one.
# Unused using-declarations are found only in the unit's own file, so the few sources that have one are checked alone
# for them as well.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

batch_size=40
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The build gives every source these headers, precompiled.
sed -n '/^set(GF_COMMON_HEADERS/,/)/p' cmake/Folders.cmake | grep -o '<[^>]*>' | sed 's/^/#include /' >"$work/common.h"

# Checks the sources as one unit, and prints the findings.
tidy() {
    local unit=$1
    if (($# > 1)); then
        unit=$(mktemp -p "$work" --suffix .cpp)
        printf '#include "%s" // NOLINT(bugprone-suspicious-include)\n' "${@/#/$PWD/}" >"$unit"
    fi
    # The GF_ macros stand for the build settings that src/CMakeLists.txt gives BuildInfo.cpp.
    # shellcheck disable=SC2046
    clang-tidy-19 --quiet --config-file=.clang-tidy ${CHECKS:+"--checks=$CHECKS"} "$unit" -- -std=c++20 -ferror-limit=0 \
        -DGLM_FORCE_CTOR_INIT -DSPDLOG_COMPILED_LIB -DSPDLOG_FMT_EXTERNAL \
        -DGF_VERSION='"0"' -DGF_DEVELOPER=1 -DGF_BUILD_TIME=0 -DGF_SHARE_FROM_PROGRAM='"."' \
        -I"$PWD"/{src,tests,tools} \
        -include "$work/common.h" $(pkg-config --cflags sdl2 cpp-httplib) 2>/dev/null ||
        (($? == 1)) || echo "$1: error: clang-tidy broke down on the batch that starts here"
}

# Prints those of the sources that fail to compile when they are one unit.
clashing() {
    local errors
    errors=$(CHECKS='-*,misc-unused-using-decls' tidy "$@" | grep -F '[clang-diagnostic-error]') || return 0
    # An error in a header does not tell whose fault it is.
    printf '%s\n' "$@" | grep -Fxf <(cut -d: -f1 <<<"${errors//$PWD\//}") || printf '%s\n' "${@:$# / 2 + 1}"
}

check_batch() {
    local batch=("$@") later=() clashes
    while ((${#batch[@]} > 1)) && clashes=$(clashing "${batch[@]}") && [[ $clashes ]]; do
        # The first source always stays, so that every round checks something.
        clashes=$(grep -Fxv "${batch[0]}" <<<"$clashes") || clashes=$(printf '%s\n' "${batch[@]:1}")
        mapfile -t -O "${#later[@]}" later <<<"$clashes"
        mapfile -t batch < <(printf '%s\n' "${batch[@]}" | grep -Fxv "$clashes")
    done
    tidy "${batch[@]}" >"$(mktemp -p "$work" --suffix .log)"
    ((${#later[@]} == 0)) || check_batch "${later[@]}"
}

check_using() {
    CHECKS='-*,misc-unused-using-decls' tidy "$1" >"$(mktemp -p "$work" --suffix .log)"
}

# A missing tool or a faulty configuration must not look like a clean result.
clang-tidy-19 --config-file=.clang-tidy --list-checks >/dev/null
(($# > 0)) || set -- src tools tests
export work
export -f tidy clashing check_batch check_using
find "$@" -name '*.cpp' | sort >"$work/sources"
xargs -r -n "$batch_size" -P "${JOBS:-$(nproc)}" bash -c 'check_batch "$@"' check_batch <"$work/sources"
# A superset of the using-declarations: it takes directives too, and leaves out only aliases.
{ xargs -r grep -lE '\busing\s+[^=;]*::[^=;]*;' <"$work/sources" || true; } |
    xargs -r -n 1 -P "${JOBS:-$(nproc)}" bash -c 'check_using "$@"' check_using

# A finding in a header comes once from each unit that includes it.
cat "$work"/*.log >"$work/all"
findings=$(grep -E '(warning|error): ' "$work/all" | sed "s|^$PWD/||" | sort -uV) || exit 0
echo "$findings"
exit 1
