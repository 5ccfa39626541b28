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
# The sources of the compile commands under the paths given, as regular expressions for run-clang-tidy.
python3 - "$commands/compile_commands.json" "$@" >"$work/sources" <<'EOF'
import json, os, re, sys
commands, wanted = sys.argv[1], [os.path.abspath(path) for path in sys.argv[2:]]
for entry in json.load(open(commands)):
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if any(source == path or source.startswith(path + os.sep) for path in wanted):
        print("^" + re.escape(source) + "$")
EOF
if [[ ! -s $work/sources ]]; then
    echo "tools/tidy.sh: the build compiles nothing under $*" >&2
    exit 1
fi

mapfile -t sources <"$work/sources"
run-clang-tidy-19 -quiet -p "$commands" -j "$jobs" -config-file=.clang-tidy "${sources[@]}" >"$work/all" 2>&1 ||
    broken=$?
# A finding in a header comes once from each source that includes it.
findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' "$work/all" | sed "s|^$PWD/||" | sort -uV) || true
if [[ $findings ]]; then
    echo "$findings"
    exit 1
fi
if [[ ${broken:-} ]]; then
    cat "$work/all" >&2
    echo "tools/tidy.sh: clang-tidy broke down" >&2
    exit 1
fi
