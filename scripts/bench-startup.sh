#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the start-up benchmark under one virtual X server and one session bus, which every
# program launched shares (without a bus, a bare Qt program would start its own and pay for it).
#   bench-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-21}

display=":$((70 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
bus_pid=
cleanup() {
    kill "$server" ${bus_pid:+"$bus_pid"} 2>/dev/null || true
    [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
bus_pid=${bus##*$'\n'}

echo "start-up benchmark: $runs runs each, $(nproc) cores, $(date -u +%Y-%m-%d)"
"$build/app/bench/startup_bench" "$runs" "$build/app/qelvaran" \
    "$build/app/bench/reference_introduction" "$build/app/bench/reference_window"
