#!/usr/bin/env bash
# Plays set-ups that the player state cannot hold, and checks that each fails its script and says why, so that no
# script goes on with a value other than the one it named. Usage: tests/refused-setups.sh PLAYTEST
set -uo pipefail

readonly playtest=$1
work=$(mktemp -d)
readonly work
trap 'rm -rf "$work"' EXIT
failed=0

# The set-up, and what the script must fail with.
cases=(
    "player set mIsCompleteFiveStar 2|player: mIsCompleteFiveStar cannot hold 2"
    "player set mIsCompleteFiveStar -1|player: mIsCompleteFiveStar cannot hold -1"
    "player set mLottryCount 2147483648|player: mLottryCount cannot hold 2147483648"
)
for entry in "${cases[@]}"; do
    setup=${entry%%|*} expected=${entry#*|}
    printf '%s\n' launch "player tutorial" "$setup" >"$work/script.play"
    if "$playtest" script "$work/script.play" --data-dir "$work/save" >"$work/play.log" 2>&1; then
        echo "FAILED: $setup was taken" >&2
        failed=1
    elif ! grep -qF -- "$expected" "$work/play.log"; then
        echo "FAILED: $setup did not fail with \"$expected\", but:" >&2
        cat "$work/play.log" >&2
        failed=1
    fi
done
exit "$failed"
