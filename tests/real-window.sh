#!/usr/bin/env bash
# Plays the installed game in a real window, by real clicks: a level is won and paid, the next is picked, and the
# progress outlasts a restart. Usage: xvfb-run -a -s "-screen 0 1280x1080x24" tests/real-window.sh BUILD_FOLDER
set -euo pipefail

readonly playtest=$1/bin/playtest
work=$(mktemp -d)
# The tree may be configured to install the game elsewhere than bin/, such as games/.
bin=$(sed -n 's/^CMAKE_INSTALL_BINDIR:PATH=//p' "$1/CMakeCache.txt")
readonly work game=$work/prefix/$bin/goldfeather save=$work/save
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=none

fail() {
    echo "FAILED: $*" >&2
    cat "$work/game.log" >&2
    exit 1
}

# script FOLDER LINE...
script() {
    printf '%s\n' "${@:2}" >"$work/script.play"
    "$playtest" script "$work/script.play" --data-dir "$1" >/dev/null
}

start_game() {
    (cd / && exec "$game" --data-dir "$save" --seed 1) 2>>"$work/game.log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Goldfeather) || fail "no window opened"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

stop_game() {
    kill "-$1" "$pid"
    wait "$pid" || fail "SIG$1 did not end the game cleanly"
}

# Points are on the virtual screen: 1080 x 1920, y up.
point_at() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(((1920 - $2) * HEIGHT / 1920)); }

tap() {
    point_at "$1" "$2"
    xdotool mousedown 1 sleep 0.05 mouseup 1 sleep 0.2
}

# The game saves when it loses the focus; a copy of that save is then read by the playtest tool.
saved_state_has() {
    xdotool windowfocus "$window" sleep 0.3 windowfocus "$(xdotool search --maxdepth 0 --name '')" sleep 0.5
    rm -rf "$work/copy" && cp -r "$save" "$work/copy"
    script "$work/copy" launch "expect $1"
}

# repeat_until CONDITION COMMAND...
repeat_until() {
    local deadline=$((SECONDS + 150))
    until "${@:2}" && saved_state_has "$1"; do
        ((SECONDS < deadline)) || fail "never reached $1"
    done
    echo "reached $1"
}

enter_village() { tap 540 310; }
# The buttons of the village and the ready panel lie here.
go_on() { tap 540 125; }
# The level map's 挑战 stands higher, apart from the buttons before and after it.
challenge() { tap 540 340; }
claim_reward() { tap 290 460; }

fight() {
    point_at 270 330
    xdotool mousedown 1 sleep 0.05
    point_at 400 330
    xdotool sleep 0.6 mouseup 1
    for _ in 1 2 3 4 5 6; do tap 880 265; done
}

cmake --install "$1" --prefix "$work/prefix" >/dev/null

# Started from a launcher without its files, the game says so in a box on the desktop, and the box ends with it: the
# desktop's dialog tool's (zenity's), else SDL's own. In a language that is named but not installed it reads as well.
# SDL's box names its window in a form that xdotool cannot read, so the boxes are looked for by xwininfo.
boxes() { LC_ALL=C.UTF-8 xwininfo -root -children | grep -F '"金羽村 Goldfeather"' || true; }
# SDL's box draws in the X server's core fonts: where there are none it cannot be shown, and the game ends at once.
sdl_fonts=$(xlsfonts -fn '-*-*-medium-r-normal--*-120-*-*-*-*-*-*' 2>/dev/null || true)
# A process that has ended but not been waited for still answers kill -0.
gone() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1") == Z* ]]; }
mkdir -p "$work/lone/bin" "$work/no-tools" && cp "$game" "$work/lone/bin/"
for tools in "$PATH" "$work/no-tools"; do
    [[ $tools == "$PATH" ]] && with="with the dialog tools" || with="without a dialog tool"
    setsid env PATH="$tools" LC_ALL=xx_XX.UTF-8 "$work/lone/bin/goldfeather" --data-dir "$save" </dev/null >/dev/null \
        2>"$work/lone.log" &
    lone=$!
    for _ in $(seq 100); do [[ $(boxes) ]] || gone "$lone" && break; sleep 0.1; done
    case $tools:${sdl_fonts:+fonts}:$(boxes) in
        "$PATH":*'("zenity" "Zenity")'* | "$work/no-tools":fonts:*': ()'*) echo "$with, the box was shown" ;;
        "$work/no-tools"::) gone "$lone" || fail "with no box to show, the game waited"
            echo "without a dialog tool or the X core fonts, no box could be shown, and the game ended at once" ;;
        *) fail "no box told that the files are missing, $with: $(boxes)" ;;
    esac
    grep -q "files are missing" "$work/lone.log" || fail "the game did not say why it stopped"
    kill -TERM "$lone" 2>/dev/null || true
    wait "$lone" 2>/dev/null || true
    for _ in $(seq 50); do [[ $(boxes) ]] || break; sleep 0.1; done
    [[ -z $(boxes) ]] || fail "$with, the box outlived the game"
done
script "$save" launch "player tutorial" "player gold 500" "player rooster 1401 6"

start_game
# The enter button shows once the player has been loaded and has caught up with the clock.
repeat_until "mLastReflashTime > $(($(date +%s) - 60))000" true
enter_village
repeat_until "mFightGameLevelID == 1" eval "go_on; sleep 1; challenge; sleep 2; go_on"
repeat_until "mGameLevelID == 2" eval "go_on; fight"
# A copy of the save pays a won level at its start, so only the next level shows that the reward was claimed here.
repeat_until "mFightGameLevelID == 2" eval "claim_reward; sleep 1; challenge; sleep 2; go_on"
saved_state_has "mGold > 500" || fail "the reward was not paid"

# Without a display its message box cannot wait for a click.
DISPLAY= WAYLAND_DISPLAY= "$game" --data-dir "$save" 2>"$work/second.log" && fail "a second copy ran on the same save"
grep -q "already running" "$work/second.log" || fail "the second copy did not say why it stopped"
stop_game TERM

start_game
sleep 2
stop_game INT
script "$save" launch "expect mGameLevelID == 2" "expect mGold > 500" || fail "the progress was lost"
! grep critical "$work/game.log" || fail "the game reported a fault"
echo "the real window plays"
