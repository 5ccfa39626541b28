#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest: ./test.sh -R combat
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/tools/setup.sh"

install_packages game tests
build release
run_tests release "$@"
