#!/usr/bin/env bash
# Runs clang-tidy over the given sources or folders (paths from the root), or over all the code. JOBS sets how many
# cores it takes.
#
# It checks what the build compiles, as the build compiles it: each source of the compile commands of the clang tree,
# which is the release preset built by clang 19, with that source's own flags and the tree's precompiled headers. Code
# that only another preset compiles (the developer-only buttons of `debug`) is left out, as the release build leaves it.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/setup.sh"
cd "$root"

readonly commands=build/clang
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A missing tool or a faulty configuration must not look like a clean result.
clang-tidy-19 --config-file=.clang-tidy --list-checks >/dev/null
jobs=$(job_count)
# The compile commands, and the precompiled headers that they include.
build clang gf_common_headers gf_test_headers

(($# > 0)) || set -- src tools tests
# A source is checked again only when what decides its findings has changed since a run found it clean: see
# tools/tidy-sources.py. What it remembers lies beside ccache's own cache, unless GOLDFEATHER_TIDY_CACHE says where.
if [[ ! ${GOLDFEATHER_TIDY_CACHE:-} ]]; then
    GOLDFEATHER_TIDY_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/goldfeather-tidy
    if command -v ccache >/dev/null; then GOLDFEATHER_TIDY_CACHE=$(dirname "$(ccache -k cache_dir)")/goldfeather-tidy; fi
fi
python3 tools/tidy-sources.py "$root" "$root/$commands" "$root/.clang-tidy" "$jobs" "$GOLDFEATHER_TIDY_CACHE" "$@" \
    >"$work/all" || broken=$?
# Each run touches what it finds still clean; what no run has met for a month is of a change long gone.
find "$GOLDFEATHER_TIDY_CACHE" -type f -mtime +30 -delete 2>/dev/null || true
# A finding in a header comes once from each source that includes it, by way of that source's folder of links.
findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' "$work/all" |
    sed -E -e "s|^$PWD/||" -e "s|^$commands/layers/gf_[a-z_]+-[0-9a-f]+/|src/|" | sort -uV) || true
if [[ $findings ]]; then
    echo "$findings"
    exit 1
fi
if [[ ${broken:-} ]]; then
    cat "$work/all" >&2
    echo "tools/tidy.sh: clang-tidy broke down" >&2
    exit 1
fi
