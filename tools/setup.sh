# shellcheck shell=bash
# What run.sh, test.sh and .ci/run share. It is sourced, and leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs what is missing of packages.txt. Where that cannot be done it lists them, and the build may still succeed.
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(grep -vE '^(#|$)' "$root/tools/packages.txt")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [[ -d $root/build/release/bin ]] || echo "Goldfeather needs your system's equivalents of: ${wanted[*]}" >&2
        return 0
    fi

    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]} > 0)) || return 0

    echo "Missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2 ||
        echo "They could not be installed; trying to build without them." >&2
}

# One job for each core, but no more than the memory holds: a compiler can take a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576 + 0.5) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "${@:-all}" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/build/$1" -j "$(job_count)" --output-on-failure --no-tests=error "${@:2}"
}
