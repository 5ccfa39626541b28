#!/usr/bin/env bash
# Runs a playtest command on a seed, and where it fails, says how to play that very run again.
# seeded.sh PLAYTEST SEED|commit ARGUMENT...
# "commit" takes the seed from the commit that is checked out, so that over many commits every seed gets its turn; out
# of a git checkout it is the number of the day.
set -uo pipefail
playtest=$1 seed=$2
shift 2
if [[ $seed == commit ]]; then
    if head=$(git -C "$(dirname "$0")" rev-parse HEAD 2>/dev/null); then
        seed=$((16#${head:0:8}))
    else
        seed=$(($(date +%s) / 86400))
    fi
fi
"$playtest" "$@" --seed "$seed" && exit 0
status=$?
echo "failed on seed $seed; to play it again: $playtest $* --seed $seed" >&2
exit "$status"
