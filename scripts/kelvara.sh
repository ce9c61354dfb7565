#!/usr/bin/env bash
# Set-up, build, run and test of the Kelvara Console on Debian 12.
#   scripts/kelvara.sh run    install what is missing, build, start a simulated instrument and the console
#                             (KELVARA_SIM_MODEL picks the model, KELVARA_SIM_LINK=serial a pseudo-terminal)
#   scripts/kelvara.sh test   install what is missing, build with sanitizers, run every test
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(g++ cmake ninja-build pkg-config qtbase5-dev libqt5serialport5-dev qtdeclarative5-dev
          qml-module-qtquick2 qml-module-qtquick-window2 libqcustomplot-dev libfftw3-dev libbenchmark-dev
          fonts-crosextra-carlito fonts-droid-fallback)
[ "$mode" = test ] && packages+=(clang libclang-rt-14-dev lld xvfb xauth python3-numpy)

# Starts the simulated instrument in the background (sim_pid) on TCP 127.0.0.1:10001, or on a
# pseudo-terminal when the link is "serial", and waits until it serves: it prints where (HOST:PORT,
# or the terminal's path, kept in sim_where) once it does, and ends with a message when it cannot
# (the port is taken, for one). Says which; returns 1 when nothing serves.
start_simulator() {
    local program=$1 model=$2 link=$3 line status
    local where="TCP 127.0.0.1:10001" serve=(--tcp 127.0.0.1:10001)
    if [ "$link" = serial ]; then
        where="a pseudo-terminal"
        serve=(--pty)
    fi
    sim_ready=$(mktemp)
    "$program" --model "$model" "${serve[@]}" >"$sim_ready" &
    sim_pid=$!
    trap 'if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; fi; rm -f "$sim_ready"' EXIT
    for ((tenths = 0; tenths < 100; tenths++)); do
        if read -r line <"$sim_ready" && [ -n "$line" ]; then
            sim_where=$line
            if [ "$link" = serial ]; then
                echo "Simulated instrument $model on the pseudo-terminal $line (in the console: Connect, USB/RS232," \
                     "pick $line in the port list once the scan has labelled it with the model, Connect)"
            else
                echo "Simulated instrument $model on TCP $line (in the console: Connect, TCP/IP, 127.0.0.1)"
            fi
            return 0
        fi
        if ! kill -0 "$sim_pid" 2>/dev/null; then
            status=0
            wait "$sim_pid" || status=$?
            sim_pid=""
            echo "No simulated instrument: kelvara-sim could not serve on $where (exit status $status," \
                 "see its message above); the console starts without it." >&2
            return 1
        fi
        sleep 0.1
    done
    kill "$sim_pid" 2>/dev/null || true
    sim_pid=""
    echo "No simulated instrument: kelvara-sim did not start serving on $where within 10 s;" \
         "the console starts without it." >&2
    return 1
}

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
    sim_link=${KELVARA_SIM_LINK:-tcp}
    if [ "$sim_link" != tcp ] && [ "$sim_link" != serial ]; then
        echo "KELVARA_SIM_LINK must be tcp or serial, not \"$sim_link\"" >&2
        exit 2
    fi
    install_missing
    cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_TESTS=OFF -DKELVARA_BENCH=OFF
    cmake --build "$top/build/release" -j "$jobs"
    sim_pid=""
    sim_where=""
    # The console dials TCP port 10001, or finds the pseudo-terminal in its serial port list; it
    # starts once the simulator serves or has failed.
    if [ -x "$top/build/release/sim/kelvara-sim" ]; then
        start_simulator "$top/build/release/sim/kelvara-sim" "${KELVARA_SIM_MODEL:-QK5140}" "$sim_link" || true
    fi
    if [ "$sim_link" = serial ] && [ -n "$sim_where" ]; then
        export KELVARA_EXTRA_SERIAL_PORTS="${KELVARA_EXTRA_SERIAL_PORTS:+$KELVARA_EXTRA_SERIAL_PORTS:}$sim_where"
    fi
    "$top/build/release/app/kelvara-console"
    ;;
test)
    install_missing
    build="$top/build/test"
    # The LLVM linker links the sanitized tests in less than half the default linker's time.
    # Line tables are all a sanitizer report needs; fuller debug information costs build time.
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON -DKELVARA_SHARED_LAYERS=ON \
          -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_CXX_FLAGS_DEBUG=-g1
    cmake --build "$build" -j "$jobs"
    # intercept_tls_get_addr=0: GCC 12's sanitizer runtime misreads glibc's dynamic TLS blocks at
    # some addresses and the leak check crashes at exit (see cmake/Kelvara.cmake); the tests, the
    # consoles they start and the fuzzers all take it from here.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
    # Fuzzers first (clang only), about 30 s in all; any crash fails the run. Each starts from
    # the seed corpus the fuzz build writes (well-formed frames and streams of every model).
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
            seeds="$fuzz/fuzz/seeds/$(basename "$t")"
            [ -d "$seeds" ] || seeds=""
            LSAN_OPTIONS=suppressions="$top/tests/lsan.supp" "$t" -max_total_time="$per" -print_final_stats=0 "$corpus" ${seeds:+"$seeds"} 2>&1 | tail -n 3
            rm -rf "$corpus"
        done
    fi
    cd "$build"
    ctest --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
