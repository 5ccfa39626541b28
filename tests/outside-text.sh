#!/usr/bin/env bash
# Feeds the game text with control characters from the settings file and the command line, and checks that the
# terminal is told about it with every one of them escaped, so that none can clear the screen or retitle the window.
# Usage: tests/outside-text.sh GAME
set -euo pipefail

readonly game=$1
work=$(mktemp -d)
readonly work
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The refusal's box would wait for a click.
printf '#!/bin/sh\nexit 0\n' >"$work/bin/zenity"
chmod +x "$work/bin/zenity"
export PATH=$work/bin:$PATH XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=none SDL_VIDEODRIVER=offscreen
unset DISPLAY WAYLAND_DISPLAY
failed=0

# told NAME EXPECTED ARGUMENT...: runs the game, which must refuse to start, and checks what stderr says.
told() {
    local name=$1 expected=$2 log=$work/$1.log
    shift 2
    "$game" --data-dir "$work/save" "$@" 2>"$log" && { echo "FAILED: $name: the game started" >&2; failed=1; }
    if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]' "$log"; then
        echo "FAILED: $name: a control character reached the terminal:" >&2
        od -c "$log" | head -n 8 >&2
        failed=1
    elif ! grep -qF -- "$expected" "$log"; then
        echo "FAILED: $name: the terminal was not told $expected, but:" >&2
        cat "$log" >&2
        failed=1
    fi
}

cat >"$work/settings.toml" <<'TOML'
"\u001b[2J\u001b]0;x\u0007y" = 1
[table]
"\u009b31m" = 2
TOML
told settings-key 'settings.toml:1: \u001b[2J\u001b]0;x\u0007y: not a setting; ignored' \
    --settings "$work/settings.toml" --scene Nope
told table-key 'settings.toml:3: table.\u009b31m: not a setting; ignored' --settings "$work/settings.toml" --scene Nope
told scene 'there is no scene \u001b]0;x\u0007' --settings "$work/none.toml" --scene $'\e]0;x\a'
told option 'The following argument was not expected: --\u001b[2J' $'--\e[2J'
mkdir "$work/"$'\e[2J\n\xff'
told settings-file '\u001b[2J\u000a\xff: is a folder' --settings "$work/"$'\e[2J\n\xff'
exit "$failed"
