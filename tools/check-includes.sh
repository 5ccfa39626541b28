#!/usr/bin/env bash
# Checks that every file of src/ lies in a folder of src/CMakeLists.txt and names its includes by their path from src/
# (the build lets each folder see only itself and the folders listed before it, and a path with ".." would get round
# that), that only the engine includes SDL, Box2D and SQLite, that the model paints nothing, and that a source lies
# beside the header of what it defines: X.cpp beside X.h, and the members of a class beside the class.
set -euo pipefail
cd "$(dirname "$0")/../src"

order=$(sed -nE 's/^gf_folder\(([^ )]+).*/\1/p' CMakeLists.txt)
mapfile -t files < <(find . -name '*.h' -o -name '*.cpp' | cut -c3- | sort)
mapfile -t headers < <(printf '%s\n' "${files[@]}" | grep '\.h$')

awk -v order="$order" '
    function rank(path,    i) {
        for (i = 1; i <= count; i++) if (index(path, folders[i] "/") == 1) return i
        return 0
    }
    function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
    function complain(reason) {
        print "src/" FILENAME ":" FNR ": " reason
        failed = 1
    }
    BEGIN { count = split(order, folders, "\n") }
    # The headers are read first for what they declare, then every file is checked.
    pass != 2 && FNR == 1 { base = FILENAME; sub(/.*\//, "", base); named[base] = named[base] " " FILENAME }
    pass != 2 && /^(class|struct) [A-Za-z_][A-Za-z0-9_]*( final)?( :[^;]*)? \{/ {
        split($0, words, " ")
        declared[words[2]] = declared[words[2]] " " FILENAME
    }
    pass != 2 && FILENAME ~ /\.h$/ { next }

    FNR == 1 && !rank(FILENAME) { complain("is in no folder of src/CMakeLists.txt") }
    /^#include "/ {
        split($0, quoted, "\"")
        if (!rank(quoted[2]) || quoted[2] ~ /\.\.\//) complain(quoted[2] " is not a path from src/")
    }
    /^#include <(SDL|box2d|sqlite)/ && FILENAME !~ /^engine\// { complain($2 " belongs in the engine") }
    /^#include "engine\/ui\// && FILENAME ~ /^model\// { complain(quoted[2] " paints: the model needs no window") }

    FILENAME ~ /\.cpp$/ && FNR == 1 {
        base = FILENAME; sub(/.*\//, "", base); sub(/\.cpp$/, ".h", base)
        if ((base in named) && index(named[base] " ", " " folder(FILENAME) "/" base " ") == 0)
            complain("its header" named[base] " lies in another folder")
    }
    # A definition of a member at the start of a line: Type Class::Name( or Class::Class(.
    FILENAME ~ /\.cpp$/ && match($0, /^([A-Za-z_][^=(]*[ *&])?[A-Z][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*\(/) {
        owner = substr($0, 1, RLENGTH)
        sub(/::~?[A-Za-z_][A-Za-z0-9_]*\($/, "", owner)
        sub(/.*[^A-Za-z0-9_]/, "", owner)
        if (!(owner in declared) || (FILENAME, owner) in seen) next
        seen[FILENAME, owner] = 1
        beside = 0
        n = split(declared[owner], where, " ")
        for (i = 1; i <= n; i++) if (folder(where[i]) == folder(FILENAME)) beside = 1
        if (!beside) complain("defines members of " owner ", declared in" declared[owner])
    }
    END { exit failed }' "${headers[@]}" pass=2 "${files[@]}"
