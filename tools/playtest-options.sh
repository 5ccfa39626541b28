#!/usr/bin/env bash
# Fails unless the playtest tool's guide names each of its commands and each of their options, as --help lists them.
#   tools/playtest-options.sh PLAYTEST GUIDE
set -euo pipefail
export LC_ALL=C

[[ $# -eq 2 ]] || { echo "usage: $0 PLAYTEST GUIDE" >&2; exit 2; }
readonly playtest=$1 guide=$2

missing=()
for command in $("$playtest" --help | awk '/^Subcommands:/ { listed = 1; next } listed && NF { print $1 }'); do
    grep -qF "\`$command" "$guide" || missing+=("$command")
    for option in $("$playtest" "$command" --help | sed -nE 's/^ +(--[a-z-]+).*/\1/p'); do
        grep -qE -- "$option([^a-z-]|$)" "$guide" || missing+=("$command $option")
    done
done
if ((${#missing[@]} > 0)); then
    printf '%s leaves out: %s\n' "$guide" "$(IFS=, && echo "${missing[*]}")" >&2
    exit 1
fi
