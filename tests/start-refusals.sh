#!/usr/bin/env bash
# Starts the game where it must refuse to, and checks what the player is told, and that the refusal's message box
# neither holds up a script nor outlives the game. The game asks the desktop's dialog tool for the box, zenity and
# then kdialog; the stand-ins on PATH wait, as a box waits for its OK, and note what they were asked to show. Where no
# box was answered the reason goes to the system log. Usage: tests/start-refusals.sh GAME
set -euo pipefail

readonly game=$1
work=$(mktemp -d)
readonly work plain_path=$PATH
trap 'kill $(jobs -p) "$(cat "$work/box.pid" 2>/dev/null)" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/cwd"

# stand_in FOLDER TOOL COMMAND: a dialog tool in FOLDER that notes its name and arguments, one a line, then runs
# COMMAND.
stand_in() {
    mkdir -p "$work/$1"
    cat >"$work/$1/$2" <<EOF
#!/bin/sh
printf '%s\n' "\${0##*/}" "\$@" >"$work/box.text"
echo \$\$ >"$work/box.pid"
$3
EOF
    chmod +x "$work/$1/$2"
}
# The tools are started with no more than their own folder on PATH.
stand_in bin zenity "exec $(command -v sleep) 600"
stand_in kdialog kdialog "exec $(command -v sleep) 600"
stand_in failing zenity "exit 1"
stand_in answered zenity "exit 0"
mkdir "$work/nothing"
export PATH=$work/bin:$PATH XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=none SDL_VIDEODRIVER=offscreen
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*" >&2
    tail -n 5 "$work"/*.log "$work/box.text" >&2 2>/dev/null || true
    exit 1
}

# A process that has ended but not been waited for still answers kill -0.
gone() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1") == Z* ]]; }

# wait_for SECONDS WHAT COMMAND...
wait_for() {
    local deadline=$((SECONDS + $1))
    until "${@:3}"; do
        ((SECONDS < deadline)) || fail "$2"
        sleep 0.1
    done
}

# start_refused NAME COMMAND...: starts the game, its stderr going to NAME.log, and waits for its box.
start_refused() {
    rm -f "$work/box.pid" "$work/box.text"
    (cd "$work/cwd" && exec "${@:2}") 2>"$work/$1.log" &
    pid=$!
    wait_for 30 "$1: no box was shown" test -s "$work/box.pid"
    box=$(cat "$work/box.pid")
}

# told_no_scene WHO: a start on the same save, without a box, is refused for the scene and not for a copy running.
told_no_scene() {
    local told
    told=$(PATH=$plain_path "$game" --data-dir "$work/save" --scene Nope 2>&1) && fail "$1 ran"
    [[ $told == *"there is no scene Nope"* ]] || fail "$1 was told: $told"
}

box_says() { grep -qF "$1" "$work/box.text" || fail "the box does not say $1"; }

# A refusal once the save is open: the box holds no lock, and a termination signal ends the game and its box.
start_refused scene "$game" --data-dir "$work/save" --scene Nope
box_says "金羽村无法启动"
told_no_scene "a second start"
kill -TERM "$pid"
wait_for 5 "SIGTERM did not end the game" gone "$pid"
wait_for 5 "the box outlived the game's SIGTERM" gone "$box"

start_refused killed "$game" --data-dir "$work/save" --scene Nope
{ kill -KILL "$pid" && wait "$pid"; } 2>/dev/null || true
wait_for 5 "the box outlived the game's kill -9" gone "$box"
told_no_scene "the next start"

# Without a folder for the save it would go under whatever folder the game was started in.
start_refused home env -u HOME -u XDG_DATA_HOME "$game"
box_says "找不到存档的文件夹"
grep -q "neither XDG_DATA_HOME nor HOME" "$work/home.log" || fail "the terminal was not told why"
[[ -z $(ls -A "$work/cwd") ]] || fail "the game wrote into the working folder"
kill -TERM "$pid"
wait_for 5 "SIGTERM did not end the game" gone "$pid"

start_refused command-line "$game" --server http://-/
box_says "命令行有误"
kill -TERM "$pid"
wait_for 5 "SIGTERM did not end the game" gone "$pid"
wait_for 5 "the box outlived the game's SIGTERM" gone "$box"

# Another user who can write in the save folder could put anything where a save should be.
mkdir "$work/shared"
chmod 0777 "$work/shared"
start_refused shared "$game" --data-dir "$work/shared"
box_says "进度无法保存在 $work/shared"
grep -q "other users can write in the folder" "$work/shared.log" || fail "the terminal was not told why"
kill -TERM "$pid"
wait_for 5 "SIGTERM did not end the game" gone "$pid"
[[ -z $(ls -A "$work/shared") ]] || fail "the game wrote into a folder that it refused"

# So can one who can write in a folder above it, who could put a folder of their own in its place.
mkdir -m 0777 "$work/public"
start_refused public "$game" --data-dir "$work/public/goldfeather"
box_says "进度无法保存在 $work/public/goldfeather"
grep -qF "other users can write in $work/public, a folder above it" "$work/public.log" || fail "the terminal was not told why"
kill -TERM "$pid"
wait_for 5 "SIGTERM did not end the game" gone "$pid"
[[ ! -e $work/public/goldfeather/prefs.db ]] || fail "the game saved below a folder that others can write"

# Where there is no zenity kdialog is asked, each text an argument of its own, with no shell between.
# shellcheck disable=SC2016
start_refused kdialog env PATH="$work/kdialog" "$game" --data-dir "$work/save" --scene 'Nope$(touch made)'
[[ $(head -n 4 "$work/box.text") == $'kdialog\n--title\n金羽村 Goldfeather\n--error' ]] || fail "kdialog was asked wrongly"
# shellcheck disable=SC2016
box_says 'there is no scene Nope$(touch made)'
kill -TERM "$pid"
wait_for 5 "SIGTERM did not end the game" gone "$pid"
wait_for 5 "the box outlived the game's SIGTERM" gone "$box"
[[ ! -e $work/cwd/made ]] || fail "a shell ran the box's text"

# A launcher shows no terminal, so a reason that no box showed the player goes to the system log. That is /dev/log,
# which a mount namespace of the test's own replaces with a socket that it reads; in_own_log starts a command there.
in_own_log=()
if unshare -m true 2>/dev/null; then
    cat >"$work/own-log" <<'EOF'
#!/usr/bin/env bash
# own-log WORK COMMAND...
mkdir -p "$1/host-dev"
# shellcheck disable=SC2016
exec unshare -m bash -c '
    mount --make-rprivate / && mount --rbind /dev "$1/host-dev" && mount -t tmpfs tmpfs /dev
    for entry in "$1"/host-dev/*; do
        name=/dev/${entry##*/}
        if [[ -L $entry ]]; then cp -P "$entry" "$name"; continue; fi
        if [[ -d $entry ]]; then mkdir "$name"; else touch "$name"; fi
        mount --rbind "$entry" "$name"
    done
    touch /dev/log && mount --bind "$1/log.sock" /dev/log
    exec "${@:2}"' - "$@"
EOF
    chmod +x "$work/own-log"
    python3 -c '
import socket, sys
log = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
log.bind(sys.argv[1])
while True:
    message = log.recv(65536)
    with open(sys.argv[2], "ab") as text:
        text.write(message)' "$work/log.sock" "$work/syslog.text" &
    wait_for 5 "the log's socket was not made" test -S "$work/log.sock"
    in_own_log=("$work/own-log" "$work")
fi
logged() { wait_for 5 "$1: the system log was not told why" grep -qF "设置有误" "$work/syslog.text"; }

# Left alone, the box closes by itself, so that a script goes on.
mkdir -p "$work/config/goldfeather"
echo 'time-server = 5' >"$work/config/goldfeather/settings.toml"
: >"$work/syslog.text"
start_refused settings "${in_own_log[@]}" env PATH="$work/bin" "$game" --data-dir "$work/save"
box_says "设置有误"
box_says "settings.toml:1: time-server: "
# A box may wait unseen, so one not answered within seconds leaves its reason in the log while it stays up.
((${#in_own_log[@]} == 0)) || logged "a box not answered within seconds"
gone "$box" && fail "the box closed once its reason was logged"
started=$SECONDS
wait_for 60 "the box held the game up for a minute" gone "$pid"
((SECONDS - started >= 20)) || fail "the box closed after $((SECONDS - started)) s, before the player could read it"
gone "$box" || fail "the box outlived the game"
wait "$pid" && fail "the game did not fail"
echo "the box closed by itself after $((SECONDS - started)) s"
# Nobody may have read it.
((${#in_own_log[@]} == 0)) || logged "a box left alone"

# At a terminal the reason is read there, and there is no box.
rm -f "$work/box.pid"
script -qec "$game --data-dir $work/save" /dev/null >"$work/terminal.log" && fail "the game started"
grep -q "time-server" "$work/terminal.log" || fail "the terminal was not told why"
[[ ! -e $work/box.pid ]] || fail "a box was shown beside the terminal"

# With no dialog tool and no display, SDL's box cannot be shown either.
if ((${#in_own_log[@]} > 0)); then
    for tools in nothing failing answered; do
        : >"$work/syslog.text"
        (cd "$work/cwd" && exec "${in_own_log[@]}" env PATH="$work/$tools" "$game" --data-dir "$work/save") \
            </dev/null 2>"$work/$tools.log" && fail "$tools: the game started"
        grep -qF "time-server" "$work/$tools.log" || fail "$tools: the terminal was not told why"
        if [[ $tools != answered ]]; then
            logged "$tools"
        else
            sleep 1
            [[ ! -s $work/syslog.text ]] || fail "a box that the player answered was logged too"
        fi
    done
    echo "a box that nobody answered, or none at all, leaves the reason in the system log"
else
    echo "no mount namespace can be made here, so the system log's fallback is not tried"
fi

echo "the refusals are told, and their box neither waits nor outlives the game"
