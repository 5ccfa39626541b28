#!/usr/bin/env bash
# The pace table of docs/content.md: the day by whose end each chapter was won, in the journeys of seeds 1 to 5.
#   tools/pace.sh PLAYTEST                 plays the journeys side by side, JOBS at a time, and prints the table
#   tools/pace.sh journey PLAYTEST SEED DIR   plays one journey and keeps its log in DIR
#   tools/pace.sh table DIR                prints the table that the logs in DIR give
#   tools/pace.sh check DIR DOC            fails unless DOC holds the table that the logs in DIR give
set -euo pipefail
export LC_ALL=C
source "$(dirname "$(readlink -f "$0")")/setup.sh"

readonly seeds=(1 2 3 4 5)
readonly chapters_per_table=15

journey() {
    local playtest=$1 seed=$2 folder=$3
    mkdir -p "$folder"
    rm -f "$folder/seed-$seed.log"
    "$playtest" journey --seed "$seed" >"$folder/seed-$seed.log.part"
    mv "$folder/seed-$seed.log.part" "$folder/seed-$seed.log"
}

# From lines such as "  chapter 7 won on day 1.5, 5 minutes into the visit".
table() {
    local folder=$1 seed
    for seed in "${seeds[@]}"; do
        [[ -f $folder/seed-$seed.log ]] || { echo "no journey of seed $seed in $folder" >&2; exit 1; }
        sed -nE 's/^ *chapter ([0-9]+) won on day ([0-9.]+),.*/\1 \2/p' "$folder/seed-$seed.log"
    done | sort -k1,1n -k2,2g | awk -v seeds=${#seeds[@]} -v per=$chapters_per_table '
        { days[$1, ++count[$1]] = $2; if ($1 > last) last = $1 }
        END {
            for (chapter = 1; chapter <= last; ++chapter) {
                if (count[chapter] != seeds) { print "chapter " chapter " was not won in every journey" > "/dev/stderr"; exit 1 }
            }
            split("Fastest Median Slowest", names, " ")
            for (first = 1; first <= last; first += per) {
                end = first + per - 1 < last ? first + per - 1 : last
                if (first > 1) print ""
                line = "| Chapter |"; rule = "|---|"
                for (chapter = first; chapter <= end; ++chapter) { line = line " " chapter " |"; rule = rule "---|" }
                print line; print rule
                for (row = 1; row <= 3; ++row) {
                    line = "| " names[row] " |"
                    for (chapter = first; chapter <= end; ++chapter) {
                        at = row == 1 ? 1 : row == 2 ? int((seeds + 1) / 2) : seeds
                        line = line " " days[chapter, at] " |"
                    }
                    print line
                }
            }
        }'
}

check() {
    local folder=$1 doc=$2 wanted found
    wanted=$(table "$folder")
    found=$(awk '/^\| Chapter \| 1 \|/ { on = 1 } on && !/^\|/ && !/^$/ { exit } on' "$doc" | sed -e '${/^$/d}')
    if [[ $wanted != "$found" ]]; then
        echo "$doc: the pace table is not what the journeys give; run tools/pace.sh and paste:" >&2
        echo "$wanted" >&2
        diff <(echo "$found") <(echo "$wanted") >&2 || true
        exit 1
    fi
}

case ${1:-} in
    journey) journey "$2" "$3" "$4" ;;
    table) table "$2" ;;
    check) check "$2" "$3" ;;
    "" | -h | --help) sed -n '2,6p' "$0" | sed 's/^# //' ;;
    *)
        folder=$(mktemp -d)
        trap 'rm -rf "$folder"' EXIT
        jobs=$(job_count)
        printf '%s\n' "${seeds[@]}" | xargs -P "$jobs" -I{} "$0" journey "$1" {} "$folder"
        table "$folder"
        ;;
esac
