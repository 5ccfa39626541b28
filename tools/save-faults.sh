#!/usr/bin/env bash
# Puts the real game's saves through kills, a full disk and damage of every kind, and checks that nothing readable is
# lost, nothing unreadable is overwritten and the player is told. Usage: tools/save-faults.sh BUILD_FOLDER [KILLS]
set -euo pipefail

readonly playtest=$1/bin/playtest kills=${2:-40}
work=$(mktemp -d)
readonly work
mounts=()
cleanup() {
    local point
    for point in "${mounts[@]}" "$work/damaged-read-only/prefs.db"; do umount "$point" 2>/dev/null || true; done
    kill $(jobs -p) 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
readonly key=KEY_USER_SAVE_DATA_Cock

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# play FOLDER LINE...: runs the lines as a script on the save in FOLDER.
play() {
    printf '%s\n' "${@:2}" >"$work/script.play"
    "$playtest" script "$work/script.play" --data-dir "$1" >"$work/play.log" 2>&1
}

# A save with a thousand roosters and 1000 gold.
make_save() {
    rm -rf "$1"
    play "$1" "begin MainScene advanced" "player roosters 1000" "player gold 1000" "unfocus" ||
        fail "cannot make a save: $(tail -3 "$work/play.log")"
}

# The only files beside the store are those that the game keeps of its own.
kept_files() { find "$1" -mindepth 1 -maxdepth 1 \( -name 'damaged-*' -o -name 'unreadable-*' \) | sort; }

kill_loop() {
    local save=$work/killed inside=0 kill line
    make_save "$save"
    {
        echo launch
        for ((line = 0; line < 2000; ++line)); do printf '%s\n' "player gold 2000" "unfocus" "player gold 1000" "unfocus"; done
    } >"$work/churn.play"
    for ((kill = 1; kill <= kills; ++kill)); do
        "$playtest" script "$work/churn.play" --data-dir "$save" >/dev/null 2>&1 &
        # Launching takes about a tenth of a second; after it every moment is inside a save or between two.
        sleep "0.$((RANDOM % 5 + 1))$((RANDOM % 10))"
        kill -KILL $! 2>/dev/null || fail "the game ended before it was killed"
        wait $! 2>/dev/null || true
        if [[ -e $save/prefs.db-journal ]]; then
            ((++inside))
            [[ $(stat -c %a "$save/prefs.db-journal") == 600 ]] || fail "the journal is open to others"
        fi
        play "$save" "launch" "expect mCocks.size > 1000" "expect mGold >= 1000" "expect mGold <= 2000" \
            "expect no \"存档无法读取\"" || fail "after kill $kill: $(tail -3 "$work/play.log")"
        [[ -z $(kept_files "$save") ]] || fail "after kill $kill the save was damaged: $(kept_files "$save")"
    done
    echo "$kills kills, $inside of them inside a save: every save whole"
    ((inside > 0)) || fail "no kill landed inside a save"
}

# fill_disk FOLDER: with tmpfs FOLDER becomes a real full disk; else `limit` becomes a refused write of the same kind,
# for the game to run under. Answers whether it took tmpfs.
limit=()
fill_disk() {
    mkdir -p "$1"
    limit=()
    if mount -t tmpfs -o size=4m tmpfs "$1" 2>/dev/null; then
        mounts+=("$1")
        return 0
    fi
    # Ignored here, the signal stays ignored in the game, which then sees the write refused.
    trap '' XFSZ
    limit=(prlimit --fsize=0)
    return 1
}

# fill_up FOLDER: takes whatever room is left on a tmpfs.
fill_up() { if ((${#limit[@]} == 0)); then dd if=/dev/zero of="$1/filler" bs=64k 2>/dev/null || true; fi; }

# play_limited FOLDER LINE...: plays as `play` does, under `limit`, through a pipe, which a limit on file sizes leaves
# alone.
play_limited() {
    printf '%s\n' "${@:2}" >"$work/script.play"
    "${limit[@]}" "$playtest" script "$work/script.play" --data-dir "$1" 2>&1 | cat >"$work/play.log"
}

full_disk() {
    local disk=$work/disk
    if fill_disk "$disk"; then
        make_save "$disk/save"
        fill_up "$disk"
    else
        make_save "$disk/save"
    fi
    play_limited "$disk/save" "launch" "player gold 4242" "unfocus" "wait for \"进度未能保存\" within 2" ||
        fail "a full disk was not shown: $(tail -3 "$work/play.log")"
    trap - XFSZ
    rm -f "$disk/filler"
    play "$disk/save" "launch" "expect mGold == 1000" "expect mCocks.size > 1000" ||
        fail "a full disk cost the last save: $(tail -3 "$work/play.log")"
    echo "full disk ($([[ ${#limit[@]} -eq 0 ]] && echo tmpfs || echo refused writes)): shown, last save whole"
}

# A first start that cannot make its store makes none: once there is room, there is no save to call damaged.
first_start_on_a_full_disk() {
    local disk=$work/first
    fill_disk "$disk" || true
    fill_up "$disk"
    ! play_limited "$disk/save" "launch" || fail "the game started without a store"
    grep -q "progress cannot be saved in" "$work/play.log" || fail "a full first start gave no reason: $(tail -3 "$work/play.log")"
    trap - XFSZ
    rm -f "$disk/filler"
    play "$disk/save" "launch" "expect no \"存档无法读取\"" || fail "after a full first start: $(tail -3 "$work/play.log")"
    [[ -z $(kept_files "$disk/save") ]] || fail "a full first start left a save to keep: $(kept_files "$disk/save")"
    echo "first start on a full disk: refused with the reason, and no damaged save after it"
}

# A save written by a newer build, with a field that this one does not know: kept aside before it is saved over. The
# player state's record counts one more field, which comes first.
newer_build() {
    local save=$work/newer
    make_save "$save"
    sqlite3 "$save/prefs.db" "SELECT writefile('$work/newer.txt', value) FROM prefs WHERE key = '$key'" >/dev/null
    perl -MMIME::Base64 -0777 -pi -e '$_ = encode_base64(decode_base64($_) =~
        s/^(GFB1\x09UserModel\x09)(.)/$1 . chr(ord($2) + 1) . "\x0bmNewerField\x03\x0a"/ser, "")' "$work/newer.txt"
    sqlite3 "$save/prefs.db" "UPDATE prefs SET value = CAST(readfile('$work/newer.txt') AS TEXT) WHERE key = '$key'"
    play "$save" "scene StartScene" "wait for \"存档来自更新的版本\" within 5" "tap @ok" "expect mCocks.size > 1000" \
        "player gold 7" "unfocus" || fail "newer build: the player was not told: $(tail -3 "$work/play.log")"
    local kept
    kept=$(kept_files "$save")
    [[ $(wc -l <<<"$kept") -eq 1 && -n $kept ]] || fail "newer build: kept $kept"
    cmp -s "$kept" "$work/newer.txt" || fail "newer build: $kept is not the newer save"
    play "$save" "launch" "expect no \"存档来自更新的版本\"" "expect mGold == 7" "expect mCocks.size > 1000" ||
        fail "newer build, once saved: $(tail -3 "$work/play.log")"
    [[ $(kept_files "$save") == "$kept" ]] || fail "newer build, once saved: kept $(kept_files "$save")"
    echo "save from a newer build: kept aside, told once, played on"
}

# A limit on the size of files, above the store's, cuts a save short with EFBIG: a full disk, as far as the player is
# concerned.
size_limit() {
    local save=$work/limited
    make_save "$save"
    trap '' XFSZ
    limit=(prlimit --fsize=$(($(stat -c %s "$save/prefs.db") + 4096)))
    play_limited "$save" "launch" "player roosters 1000" "unfocus" "wait for \"磁盘空间不足\" within 2" ||
        fail "a size limit was not shown as a full disk: $(grep -o '进度未能保存：[^。]*' "$work/play.log" | head -1)"
    trap - XFSZ
    limit=()
    play "$save" "launch" "expect mGold == 1000" "expect mCocks.size > 1000" "expect mCocks.size < 2000" ||
        fail "a size limit cost the last save: $(tail -3 "$work/play.log")"
    echo "a size limit: shown as a full disk, last save whole"
}

# A link where a file of the save should be is never read or written through: a copy of what it points to is kept,
# and the player is told. A save folder that another user could write is refused.
links() {
    local save=$work/linked outside=$work/outside before kept
    make_save "$outside"
    printf '%04000d\n' 0 >"$work/long.txt"
    before=$(sha256sum "$outside/prefs.db" "$work/long.txt")
    make_save "$save"
    rm -f "$save/prefs.db" "$save/device-id.txt"
    ln -s "$outside/prefs.db" "$save/prefs.db"
    ln -s "$work/long.txt" "$save/device-id.txt"
    play "$save" "scene StartScene" "wait for \"指向别处的链接\" within 5" "tap @ok" "player tutorial" "player gold 7" \
        "unfocus" ||
        fail "links: the player was not told: $(tail -3 "$work/play.log")"
    [[ $(sha256sum "$outside/prefs.db" "$work/long.txt") == "$before" ]] || fail "links: a file was written through"
    [[ ! -L $save/prefs.db && ! -L $save/device-id.txt ]] || fail "links: a link is still used"
    kept=$(kept_files "$save")
    [[ -n $kept && ! -L $kept ]] && cmp -s "$kept" "$outside/prefs.db" || fail "links: kept ${kept:-nothing}"
    grep -qxE '[A-HJKMNP-TW-Za-fh-kmnpr-tw-z2-8]{16}' "$save/device-id.txt" || fail "links: the device id is no id"
    play "$save" "launch" "expect mGold == 7" "expect no \"指向别处的链接\"" || fail "links, once saved: $(tail -3 "$work/play.log")"

    # A link at the journal costs nothing of the store, which is whole.
    make_save "$save"
    ln -s "$work/long.txt" "$save/prefs.db-journal"
    play "$save" "scene StartScene" "wait for \"指向别处的链接\" within 5" "tap @ok" "expect mGold == 1000" \
        "expect mCocks.size > 1000" "expect no \"存档无法读取\"" ||
        fail "a link for the journal: $(tail -3 "$work/play.log")"
    [[ $(sha256sum "$outside/prefs.db" "$work/long.txt") == "$before" ]] || fail "links: the journal was written through"
    [[ -z $(kept_files "$save") ]] || fail "a link for the journal cost the store: $(kept_files "$save")"
    echo "links in the save folder: never written through, a copy kept, the player told"

    make_save "$save"
    before=$(sha256sum "$save/prefs.db")
    local owner
    for owner in "0777 $EUID" "0755 65534"; do
        ((EUID == 0)) || [[ $owner == *" $EUID" ]] || continue
        chmod "${owner% *}" "$save"
        chown "${owner#* }" "$save"
        ! play "$save" "launch" || fail "the game started in a folder that another user can write ($owner)"
        grep -qE "progress cannot be saved in .*(other users can write|belongs to another user)" "$work/play.log" ||
            fail "a folder that another user can write ($owner): $(tail -3 "$work/play.log")"
    done
    chmod 0755 "$save"
    chown "$EUID" "$save"
    [[ $(sha256sum "$save/prefs.db") == "$before" ]] || fail "a refused folder's save was changed"
    play "$save" "launch" "expect mGold == 1000" || fail "the folder of the player's own: $(tail -3 "$work/play.log")"
    echo "a save folder that another user can write: refused with the reason"
}

# A link put at the journal while the game plays is removed by the next save, which goes through: nothing after it is
# lost, and nothing is written through it.
journal_link_in_play() {
    local save=$work/journal-link gold
    make_save "$save"
    printf 'not a journal\n' >"$work/target.txt"
    local before
    before=$(sha256sum "$work/target.txt")
    {
        echo launch
        for ((gold = 1001; gold <= 5000; ++gold)); do printf '%s\n' "player gold $gold" "unfocus"; done
    } >"$work/rising.play"
    "$playtest" script "$work/rising.play" --data-dir "$save" >"$work/rising.log" 2>&1 &
    local game=$! links=0
    # Past the start, which would find the link itself.
    sleep 1
    while kill -0 "$game" 2>/dev/null; do
        if [[ ! -L $save/prefs.db-journal ]] && ln -s "$work/target.txt" "$save/prefs.db-journal" 2>/dev/null; then
            ((++links))
        fi
        sleep 0.2
    done
    wait "$game" || fail "a link at the journal in play: $(tail -3 "$work/rising.log")"
    [[ $(sha256sum "$work/target.txt") == "$before" ]] || fail "a link at the journal in play was written through"
    rm -f "$save/prefs.db-journal"
    play "$save" "launch" "expect mGold == 5000" || fail "a link at the journal in play lost: $(tail -3 "$work/play.log")"
    [[ -z $(kept_files "$save") ]] || fail "a link at the journal in play cost the store: $(kept_files "$save")"
    ((links > 1)) || fail "the link at the journal was never removed"
    echo "a link at the journal in play, $links times: removed by the next save, nothing lost or written through"
}

# A pipe where a file of the save should be would hold the game up, and the device of zeros would feed it without end.
# They are never read: they go, and the player is told.
pipes_and_devices() {
    local save=$work/no-file kind file kinds=(pipe)
    ((EUID != 0)) || kinds+=(device)
    for kind in "${kinds[@]}"; do
        for file in device-id.txt prefs.db-journal prefs.db feedback.jsonl; do
            make_save "$save"
            rm -f "$save/$file"
            if [[ $kind == pipe ]]; then mkfifo "$save/$file"; else mknod "$save/$file" c 1 5; fi
            local lines=("scene StartScene" "wait for \"不是文件的东西\" within 5" "tap @ok")
            [[ $file == prefs.db ]] || lines+=("expect mGold == 1000")
            [[ $file != feedback.jsonl ]] ||
                lines=("launch" "tap @questionTip" "tap mInput" "type 在$kind之后" "tap @commit" "wait for \"提交成功\"")
            printf '%s\n' "${lines[@]}" >"$work/script.play"
            local status=0
            timeout 60 "$playtest" script "$work/script.play" --data-dir "$save" >"$work/play.log" 2>&1 || status=$?
            ((status != 124)) || fail "a $kind at $file held the game up"
            ((status == 0)) || fail "a $kind at $file: $(tail -3 "$work/play.log")"
            [[ ! -e $save/$file || -f $save/$file && ! -L $save/$file ]] || fail "a $kind at $file is still there"
            [[ $file != feedback.jsonl ]] || grep -q "在$kind之后" "$save/$file" || fail "the feedback after a $kind was lost"
        done
    done
    echo "in place of each file of the save, a ${kinds[*]}: never read, removed, the player told"
}

# A file of the save that has another name, outside, is copied before it is written: the outside one stays as it was.
hard_links() {
    local save=$work/hard-linked outside=$work/hard-outside before
    make_save "$outside"
    mv "$outside/prefs.db" "$outside/victim.db"
    printf 'victim\n' >"$outside/fb.txt"
    before=$(sha256sum "$outside/victim.db" "$outside/fb.txt")
    make_save "$save"
    rm "$save/prefs.db"
    ln "$outside/victim.db" "$save/prefs.db"
    ln "$outside/fb.txt" "$save/feedback.jsonl"
    play "$save" "launch" "player gold 4242" "unfocus" "tap @questionTip" "tap mInput" "type 硬链接之后" "tap @commit" \
        "wait for \"提交成功\"" || fail "hard links: $(tail -3 "$work/play.log")"
    [[ $(sha256sum "$outside/victim.db" "$outside/fb.txt") == "$before" ]] || fail "hard links: written through"
    [[ $(stat -c %h "$outside/victim.db" "$outside/fb.txt" | sort -u) == 1 ]] || fail "hard links: still shared"
    grep -q 硬链接之后 "$save/feedback.jsonl" || fail "hard links: the feedback was lost"
    play "$save" "launch" "expect mGold == 4242" || fail "hard links, once saved: $(tail -3 "$work/play.log")"
    echo "files of the save with another name outside: copied before they are written, the outside ones unchanged"
}

# Another user who can write in a folder above the save could swap the save's folder for one of theirs during play.
# A sticky one, as /tmp, lets nobody move what is not theirs. The folders that the game makes are the player's alone.
parents() {
    local above=$work/above
    mkdir -p "$above"
    chmod 0777 "$above"
    ! play "$above/goldfeather" "launch" || fail "the game started below a folder that others can write"
    grep -q "progress cannot be saved in .*other users can write in $above, a folder above it" "$work/play.log" ||
        fail "a folder above that others can write: $(tail -3 "$work/play.log")"
    [[ ! -e $above/goldfeather/prefs.db ]] || fail "the game saved below a folder that others can write"
    if ((EUID == 0)); then
        chmod 0755 "$above"
        chown 65534 "$above"
        ! play "$above/goldfeather" "launch" || fail "the game started below a folder of another user"
        grep -q "$above, a folder above it, belongs to another user" "$work/play.log" ||
            fail "a folder above of another user: $(tail -3 "$work/play.log")"
        chown "$EUID" "$above"
    fi
    chmod 1777 "$above"
    rm -rf "$above/goldfeather"
    (umask 022 && play "$above/goldfeather/saves" "launch" "player tutorial" "unfocus") ||
        fail "below a sticky folder: $(tail -3 "$work/play.log")"
    [[ $(stat -c %a "$above/goldfeather" "$above/goldfeather/saves" | sort -u) == 700 ]] ||
        fail "the folders that the game made are open to others"
    [[ $(stat -c %a "$above/goldfeather/saves"/* | sort -u) == 600 ]] || fail "the files of the save are open to others"
    echo "a folder above the save that another user owns or can write: refused with the reason; a sticky one is used"
}

# damage NAME COMMAND: damages a fresh save with COMMAND (run in its folder) and checks what the game makes of it.
# Readable damage must load whole; unreadable damage must be kept byte for byte and told.
damage() {
    local name=$1
    local save=$work/damaged-$name
    make_save "$save"
    (cd "$save" && eval "$2")
    local before
    before=$(sha256sum "$save/prefs.db" 2>/dev/null | cut -d' ' -f1 || echo none)
    case $name in
    type-byte | blob)
        play "$save" "launch" "expect mCocks.size > 1000" "expect mGold == 1000" ||
            fail "$name: a readable save was lost: $(tail -3 "$work/play.log")"
        ;;
    integer | scrambled | truncated | empty | garbage)
        # A damaged value stays in the store until it is saved over, and so is met at every start until then, while
        # the rest of the store changes.
        local start
        for start in 1 2; do
            [[ $name == integer || $name == scrambled ]] || break
            play "$save" "scene StartScene" "wait for \"存档无法读取\" within 5" "tap @ok" "wait 65" "unfocus" ||
                fail "$name, start $start: the player was not told: $(tail -3 "$work/play.log")"
        done
        play "$save" "scene StartScene" "wait for \"存档无法读取\" within 5" "tap @ok" "player tutorial" "player gold 7" \
            "unfocus" || fail "$name: the player was not told: $(tail -3 "$work/play.log")"
        local kept
        kept=$(kept_files "$save")
        [[ $(wc -l <<<"$kept") -eq 1 && -n $kept ]] || fail "$name: kept $kept"
        [[ $name != scrambled ]] || before=$(printf scrambled | sha256sum | cut -d' ' -f1)
        [[ $(sha256sum "$kept" | cut -d' ' -f1) == "$before" ]] || fail "$name: $kept is not the damaged save"
        ;;
    directory | read-only)
        ! play "$save" "launch" || fail "$name: the game started on a save that it cannot write"
        grep -q "progress cannot be saved in" "$work/play.log" || fail "$name: no reason given: $(tail -3 "$work/play.log")"
        [[ $(sha256sum "$save/prefs.db" 2>/dev/null | cut -d' ' -f1 || echo none) == "$before" ]] ||
            fail "$name: the save was changed"
        ;;
    esac
    echo "damaged save, $name: as it should be"
}

damaged_saves() {
    # The value's serial type is the varint just before the key's bytes; its lowest bit tells text from blob.
    damage type-byte "perl -0777 -pi -e 's/(.)(?=${key}R0ZCMQ)/chr(ord(\$1) ^ 1)/se' prefs.db"
    damage blob "sqlite3 prefs.db \"UPDATE prefs SET value = CAST(value AS BLOB) WHERE key = '$key'\""
    damage integer "sqlite3 prefs.db \"UPDATE prefs SET value = 7 WHERE key = '$key'\""
    damage scrambled "sqlite3 prefs.db \"UPDATE prefs SET value = 'scrambled' WHERE key = '$key'\""
    damage truncated 'truncate -s $(($(stat -c %s prefs.db) / 2)) prefs.db'
    damage empty ': >prefs.db'
    damage garbage 'head -c 300000 /dev/urandom >prefs.db'
    damage directory 'rm prefs.db && mkdir prefs.db'
    # As root only a read-only mount refuses writes.
    damage read-only 'chmod 444 prefs.db; ((EUID != 0)) || { mount --bind prefs.db prefs.db && mount -o remount,bind,ro prefs.db; }'
}

kill_loop
full_disk
first_start_on_a_full_disk
newer_build
size_limit
links
journal_link_in_play
pipes_and_devices
hard_links
parents
damaged_saves
