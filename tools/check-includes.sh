#!/usr/bin/env bash
# Checks that each folder of src/ includes only itself and the folders listed before it in src/CMakeLists.txt,
# that only the engine includes SDL, Box2D and SQLite, that the model paints nothing, and that the combat engine and its
# actions include no player state and no village, so that a fight runs and is tested with whatever stages it.
set -euo pipefail
cd "$(dirname "$0")/../src"

order=$(sed -nE 's/^gf_folder\(([^ )]+).*/\1/p' CMakeLists.txt)
mapfile -t files < <(find . -name '*.h' -o -name '*.cpp' | cut -c3- | sort)

awk -v order="$order" '
    function rank(path,    i) {
        for (i = 1; i <= count; i++) if (index(path, folders[i] "/") == 1) return i
        return 0
    }
    function complain(reason) {
        print "src/" FILENAME ":" FNR ": " reason
        failed = 1
    }
    BEGIN { count = split(order, folders, "\n") }
    FNR == 1 && !rank(FILENAME) { complain("is in no folder of src/CMakeLists.txt") }
    /^#include "/ {
        split($0, quoted, "\"")
        if (!rank(quoted[2]) || quoted[2] ~ /\.\.\//) complain(quoted[2] " is not a path from src/")
        else if (rank(quoted[2]) > rank(FILENAME)) complain(quoted[2] " lies further up the tree")
        else if (FILENAME ~ /^combat\/(engine|actions)\// && quoted[2] ~ /^(model|village)\//)
            complain(quoted[2] " belongs to the stager of the fight, behind BattleDirector")
    }
    /^#include <(SDL|box2d|sqlite)/ && FILENAME !~ /^engine\// { complain($2 " belongs in the engine") }
    /^#include "engine\/ui\// && FILENAME ~ /^model\// { complain(quoted[2] " paints: the model needs no window") }
    END { exit failed }' "${files[@]}"
