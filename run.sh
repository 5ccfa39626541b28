#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try --help.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/tools/setup.sh"

install_packages game
# The tests and their libraries are not needed to play.
GOLDFEATHER_CMAKE_OPTIONS="-DBUILD_TESTING=OFF ${GOLDFEATHER_CMAKE_OPTIONS:-}" build release goldfeather
exec "$root/build/release/bin/goldfeather" "$@"
