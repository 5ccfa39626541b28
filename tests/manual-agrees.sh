#!/usr/bin/env bash
# The manual page lists the options that --help lists, with the same values, and reads cleanly in man.
# Usage: tests/manual-agrees.sh GAME PAGE
set -euo pipefail

readonly game=$1 page=$2

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Each option as NAME VALUE, from lines that begin with an option.
options() { grep -E '^ +-' | sed -E 's/^ +//; s/ {2,}.*//; s/,/ /; s/ +/ /g; s/ +$//' | sort; }

# Without preconv, which man runs but plain groff does not, a character beyond ASCII is a warning.
warnings=$(groff -Tutf8 -man -ww -z "$page" 2>&1) || fail "groff could not read the page"
[[ -z $warnings ]] || fail "groff warns: $warnings"

rendered=$(MANWIDTH=200 MAN_KEEP_FORMATTING= man --nh --nj -P cat -l "$page" 2>/dev/null | col -b)
grep -qF '金羽村' <<<"$rendered" || fail "the page does not show the game's Chinese name"
listed=$(sed -n '/^OPTIONS$/,/^FILES$/p' <<<"$rendered" | options)
helped=$(HOME=/nonexistent XDG_CONFIG_HOME=/nonexistent "$game" --help | sed -E 's/=\S*//' | options)
[[ -n $helped ]] || fail "--help listed no option"
diff <(echo "$helped") <(echo "$listed") >&2 || fail "the manual page and --help list different options (< help, > page)"
echo "the manual page lists the $(wc -l <<<"$helped") options of --help"
