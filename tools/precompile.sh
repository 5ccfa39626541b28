#!/usr/bin/env bash
# Makes a precompiled header for clang, as the compiler launcher of the targets that make one:
#   tools/precompile.sh ROOT COMMAND...
# runs COMMAND, which writes OUTPUT.pch, and writes beside it OUTPUT.pch.sum: the digest of COMMAND with ROOT taken out.
#
# Clang writes the whole path of each header into a precompiled header, so that its bytes differ from one clone to the
# next. ccache hashes them into the key of every compile that reads it, and would find nothing made in another clone;
# it is told to hash the .sum in their place. The headers themselves are in the key all the same: clang lists those
# that a precompiled header holds among the dependencies of each compile that reads it.
set -euo pipefail

readonly root=$1
shift
"$@"
output=
for ((word = 1; word < $#; word++)); do
    if [[ ${!word} == -o ]]; then
        next=$((word + 1))
        output=${!next}
    fi
done
if [[ $output == *.pch ]]; then
    printf '%s\n' "${@//"$root"/<root>}" | sha256sum >"$output.sum"
fi
