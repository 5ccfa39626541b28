#!/usr/bin/env bash
# Renders one source of assets/Sound/ into a levelled OGG. docs/sound.md describes the sources.
set -euo pipefail
export LC_ALL=C

[[ $# -eq 3 ]] || { echo "usage: $0 SOURCE OUTPUT.ogg SOUNDFONT" >&2; exit 2; }
readonly source=$1 output=$2 soundfont=$3
readonly rate=44100
# Vorbis quality, of -1 to 10: a tenth of the size of the samples, with no difference that a player hears.
readonly quality=5
# In dB: the average of a piece of music, the loudest 50 ms of an effect, and the highest sample of either.
readonly music_level=-19 effect_level=-15 ceiling=-3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a tool that only warns of a wrong note or of clipping, and makes that an error.
strictly() {
    if ! "$@" >"$work/log" 2>&1 || grep -qiE 'warn|error' "$work/log"; then
        sed "s|^|$source: |" "$work/log" >&2
        exit 1
    fi
}

# -R makes noise the same in every build.
process() { strictly sox -R -D "$@"; }

render_notes() {
    strictly abc2midi "$source" -o "$work/notes.mid"
    strictly fluidsynth -niq -g 0.3 -r $rate -O s32 -F "$work/raw.wav" "$soundfont" "$work/notes.mid"
}

render_layers() {
    local start length attack level wave pitch effects decay layers=()
    while read -r start length attack level wave pitch effects; do
        [[ $pitch == - ]] && pitch=
        decay=$(awk "BEGIN { print $length - $attack - 0.001 }")
        layers+=("$work/layer${#layers[@]}.wav")
        # shellcheck disable=SC2086  # The effects are several words, and noise has no pitch.
        process -r $rate -c 1 -n -b 32 "${layers[-1]}" synth "$length" "$wave" $pitch gain -15 $effects \
            fade h "$attack" "$length" 0 fade t 0 "$length" "$decay" fade t 0 "$length" "$decay" gain "$level" pad "$start"
    done < <(grep -vE '^\s*(#|$)' "$source")
    ((${#layers[@]} > 1)) && layers=(-m "${layers[@]}")
    process "${layers[@]}" "$work/raw.wav" highpass 40
}

# What still rings after the last bar is laid over the first, as it would sound if the band played on.
close_loop() {
    process "$work/raw.wav" "$work/tail.wav" trim "$1"
    process -m -v 1 "$work/raw.wav" -v 1 "$work/tail.wav" "$work/cut.wav" trim 0 "$1"
}

trim_silence() {
    process "$work/raw.wav" "$work/cut.wav" gain -n -6 reverse silence 1 0.002 -56d fade t 0.01 reverse
}

# Brings the statistic named $1 to $2 dB, as far as the ceiling allows. The padding lets the meter settle.
set_level() {
    local gain
    gain=$(sox "$work/cut.wav" -n pad 0.3 0.3 stats 2>&1 | awk -v name="$1" -v level="$2" -v ceiling=$ceiling '
        index($0, name) == 1 { wanted = level - $4 }
        /^Pk lev dB/ { most = ceiling - $4 }
        END { print (wanted < most ? wanted : most) }')
    process "$work/cut.wav" -C $quality "$output" gain "$gain"
}

if [[ $source == *.abc ]]; then render_notes; else render_layers; fi

loop_seconds=$(awk -F'[= ]' '/^Q:/ { tempo = $2 } /^% loop-beats / { beats = $3 } END { if (beats) print beats * 60 / tempo }' "$source")
if [[ -n $loop_seconds ]]; then
    close_loop "$loop_seconds"
    set_level "RMS lev dB" $music_level
else
    trim_silence
    set_level "RMS Pk dB" $effect_level
fi
