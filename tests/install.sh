#!/usr/bin/env bash
# Installs as the README says, after a build of the game alone (as run.sh makes it): what the install takes from the
# build tree must have been made by that build, and the installed tree holds what a distribution ships.
# Usage: tests/install.sh BUILD_FOLDER
set -euo pipefail

readonly tree=$1
work=$(mktemp -d)
readonly work
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The files that the install copies from the build tree, apart from the program and the rendered assets, which the
# other tests share: those are made by the game's own target whatever is said here.
mapfile -t made < <(grep -rhoE 'FILES "[^"]+"' "$tree" --include=cmake_install.cmake | sed -E 's/^FILES "|"$//g' |
    grep -F "$(cd "$tree" && pwd)/" | grep -vE '/bin/goldfeather$')
((${#made[@]} > 0)) || fail "the install takes nothing from the build tree"
rm -f "${made[@]}"
cmake --build "$tree" --target goldfeather >/dev/null
cmake --install "$tree" --prefix "$work/prefix" >"$work/install.log" 2>&1 || fail "the install failed: $(tail -n 3 "$work/install.log")"

datarootdir=$(sed -n 's/^CMAKE_INSTALL_DATAROOTDIR:PATH=//p' "$tree/CMakeCache.txt")
mandir=$(sed -n 's/^CMAKE_INSTALL_MANDIR:PATH=//p' "$tree/CMakeCache.txt")
cd "$work/prefix"
for file in "${mandir:-$datarootdir/man}/man6/goldfeather.6" "$datarootdir/doc/goldfeather/LICENSE" \
    "$datarootdir/doc/goldfeather/README.md" "$datarootdir/icons/hicolor/16x16/apps/goldfeather.png"; do
    [[ -s $file ]] || fail "the install has no $file"
done
grep -q 'GNU GENERAL PUBLIC LICENSE' "$datarootdir/doc/goldfeather/LICENSE" || fail "the licence is not the GPL"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$datarootdir/metainfo/"*.metainfo.xml ||
    fail "the description for software centres names no licence"
echo "the game alone builds all that its install takes: ${#made[@]} files"
