#!/usr/bin/env bash
# Set-up, build, run and test of the Kelvara Console on Debian 12.
#   scripts/kelvara.sh run    install what is missing, build, start a simulated instrument and the console
#   scripts/kelvara.sh test   install what is missing, build with sanitizers, run every test
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(g++ cmake ninja-build pkg-config qtbase5-dev libqt5serialport5-dev qtdeclarative5-dev
          qml-module-qtquick2 qml-module-qtquick-window2 libqcustomplot-dev libfftw3-dev libbenchmark-dev
          fonts-crosextra-carlito fonts-droid-fallback)
[ "$mode" = test ] && packages+=(clang libclang-rt-14-dev xvfb xauth python3-numpy)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

case "$mode" in
run)
    install_missing
    cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_TESTS=OFF -DKELVARA_BENCH=OFF
    cmake --build "$top/build/release" -j "$jobs"
    sim_pid=""
    if [ -x "$top/build/release/sim/kelvara-sim" ]; then
        "$top/build/release/sim/kelvara-sim" --model "${KELVARA_SIM_MODEL:-QK5140}" --tcp 127.0.0.1:10001 &
        sim_pid=$!
        trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null' EXIT
        echo "Simulated instrument on TCP 127.0.0.1:10001"
    fi
    "$top/build/release/app/kelvara-console"
    ;;
test)
    install_missing
    build="$top/build/test"
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON
    cmake --build "$build" -j "$jobs"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    # Fuzzers first (clang only), about 30 s in all; any crash fails the run.
    if command -v clang++ >/dev/null; then
        fuzz="$top/build/fuzz"
        CXX=clang++ CC=clang cmake -S "$top" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_FUZZ=ON
        cmake --build "$fuzz" -j "$jobs" --target fuzz_all
        targets=()
        for t in "$fuzz"/fuzz/fuzz_*; do
            [ -f "$t" ] && [ -x "$t" ] && targets+=("$t")
        done
        per=$(( 30 / (${#targets[@]} > 0 ? ${#targets[@]} : 1) )); [ "$per" -lt 5 ] && per=5
        for t in "${targets[@]}"; do
            echo "Fuzzing $(basename "$t") for ${per}s"
            corpus=$(mktemp -d)
            LSAN_OPTIONS=suppressions="$top/tests/lsan.supp" "$t" -max_total_time="$per" -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
            rm -rf "$corpus"
        done
    fi
    cd "$build"
    ctest --output-on-failure -j "$jobs" --repeat until-pass:2
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
