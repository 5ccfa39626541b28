# shellcheck shell=bash
# What run.sh, test.sh and .ci/run share. It is sourced, and leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# services_are_held NAME: whether Debian's policy-rc.d keeps the service NAME from being started.
services_are_held() {
    local status=0
    [[ -x /usr/sbin/policy-rc.d ]] || return 1
    /usr/sbin/policy-rc.d "$1" start >/dev/null 2>&1 || status=$?
    ((status == 101))
}

# install_packages LIST...: installs what is missing of tools/packages-LIST.txt (game: building and playing; tests: what
# test.sh needs beyond that; ci: the checks of .ci/run). Where that cannot be done it lists them, and the build may still
# succeed.
install_packages() {
    local list wanted=() missing as_root=()
    for list in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted < <(grep -vE '^(#|$)' "$root/tools/packages-$list.txt")
    done
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [[ -d $root/build/release/bin ]] || echo "Goldfeather needs your system's equivalents of: ${wanted[*]}" >&2
        return 0
    fi

    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    # These are wanted as programs that a test starts, never as the machine's own service: installing one starts its
    # daemon, which would set the clock. With systemd its unit is masked first; without, it is installed only where a
    # policy-rc.d forbids starting services (as in a container).
    local daemon services=(chrony)
    for daemon in "${services[@]}"; do
        [[ " ${missing[*]} " == *" $daemon "* ]] || continue
        if [[ -d /run/systemd/system ]]; then
            "${as_root[@]}" systemctl mask "$daemon.service" >&2
        elif ! services_are_held "$daemon"; then
            echo "Not installing $daemon, which would start as a service; its tests will be skipped." >&2
            mapfile -t missing < <(printf '%s\n' "${missing[@]}" | grep -vxF "$daemon")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Missing packages: ${missing[*]}" >&2
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2 ||
        echo "They could not be installed; trying to build without them." >&2
}

# How many jobs a build, a test run or a check may run side by side: JOBS where it is set, or else one for each core,
# but no more than the memory holds (a compiler can take a gigabyte).
job_count() {
    local cores gigabytes
    if [[ ${JOBS:-} ]]; then
        [[ $JOBS =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a number of jobs, not \"$JOBS\"" >&2; return 1; }
        echo "$JOBS"
        return
    fi
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576 + 0.5) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# Prints -UNAME for each cache variable that the options in $1 set (-DNAME=VALUE or -DNAME:TYPE=VALUE) and the options
# after it do not, so that it returns to its default.
dropped_options() {
    local word before=$1
    shift
    for word in $before; do
        [[ $word =~ ^-D([^:=]+) ]] || continue
        [[ " $* " == *" -D${BASH_REMATCH[1]}"[:=]* ]] || echo "-U${BASH_REMATCH[1]}"
    done
}

# build PRESET [TARGET...]
# GOLDFEATHER_CMAKE_OPTIONS holds cache variables beyond the preset's, such as -DBUILD_TESTING=OFF. A tree is configured
# afresh when the presets or the compiler (CXX) differ from those it was configured with. Other options change in
# place, which recompiles only what they touch: run.sh and test.sh differ in BUILD_TESTING alone, and share the game.
# The tree is configured again, too, where SOURCE_DATE_EPOCH differs, since configuring reads the build time from it.
build() {
    local preset=$1 tree=$root/build/$1 wanted options stale= configure=() jobs
    shift
    jobs=$(job_count)
    read -ra options <<<"${GOLDFEATHER_CMAKE_OPTIONS:-}"
    wanted=$({ cat "$root/CMakePresets.json" && printf '%s\n' "$preset" "${CXX:-}"; } | sha256sum)
    if [[ ! -f $tree/build.ninja || $(cat "$tree/configured-with" 2>/dev/null) != "$wanted" ]]; then
        stale=1 configure=(--fresh)
    elif [[ $(cat "$tree/configured-options" 2>/dev/null) != "${options[*]}" ]]; then
        stale=1
        mapfile -t configure < <(dropped_options "$(cat "$tree/configured-options" 2>/dev/null)" "${options[@]}")
    elif [[ $(cat "$tree/configured-epoch" 2>/dev/null) != "${SOURCE_DATE_EPOCH:-}" ]]; then
        stale=1
    fi
    if [[ $stale ]]; then
        rm -f "$tree/configured-with"
        cmake -S "$root" --preset "$preset" "${configure[@]}" "${options[@]}" >&2
        echo "$wanted" >"$tree/configured-with"
        echo "${options[*]}" >"$tree/configured-options"
        echo "${SOURCE_DATE_EPOCH:-}" >"$tree/configured-epoch"
    fi
    cmake --build "$tree" -j "$jobs" --target "${@:-all}" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local jobs
    jobs=$(job_count)
    ctest --test-dir "$root/build/$1" -j "$jobs" --output-on-failure --no-tests=error "${@:2}"
}
