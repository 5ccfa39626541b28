#!/usr/bin/env bash
# Feeds the game text with control characters from the settings file and the command line, and checks that the
# terminal is told about it with every one of them escaped, so that none can clear the screen or retitle the window,
# nor hide or reorder the text around it.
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
    # C0 and C1 controls; U+200B-U+200F, U+2028-U+202E, U+2066-U+2069 and U+FEFF.
    if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]\|\xe2\x80[\x8b-\x8f\xa8-\xae]\|\xe2\x81[\xa6-\xa9]\|\xef\xbb\xbf' "$log"; then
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
cat >"$work/format.toml" <<'TOML'
"a\u200bb\u200fc\u2028d\u202ee\u2066f\u2069g\ufeffh\u200ai\u2010j\u202fk\u206al" = 1
TOML
told settings-key 'settings.toml:1: \u001b[2J\u001b]0;x\u0007y: not a setting; ignored' \
    --settings "$work/settings.toml" --scene Nope
told table-key 'settings.toml:3: table.\u009b31m: not a setting; ignored' --settings "$work/settings.toml" --scene Nope
# The characters beside each range are printed as they are.
told format-key 'format.toml:1: a\u200bb\u200fc\u2028d\u202ee\u2066f\u2069g\ufeffh'$'\xe2\x80\x8ai\xe2\x80\x90j\xe2\x80\xafk\xe2\x81\xaal'': not a setting; ignored' \
    --settings "$work/format.toml" --scene Nope
told scene 'there is no scene \u001b]0;x\u0007' --settings "$work/none.toml" --scene $'\e]0;x\a'
told option 'The following argument was not expected: --\u001b[2J' $'--\e[2J'
mkdir "$work/"$'\e[2J\n\xff'
told settings-file '\u001b[2J\u000a\xff: is a folder' --settings "$work/"$'\e[2J\n\xff'
exit "$failed"
