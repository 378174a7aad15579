#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the start-up benchmark under one virtual X server and one session bus, which every
# program launched shares (without a bus, a bare Qt program would start its own and pay for it).
#   bench-startup.sh BUILD_DIR [RUNS]
#   bench-startup.sh BUILD_DIR RUNS WINDOWS_BUILD_DIR
# With a Windows build, the Windows program and its bare references are run in Wine instead
# (the benchmark itself is BUILD_DIR's), twice: warm, with the Wine server already running, and
# cold, each launch starting the Wine server anew.
set -euo pipefail
build=$(realpath "$1")
runs=${2:-21}
windows=${3:+$(realpath "$3")}

# shellcheck source=scripts/x-session.sh
. "$(dirname "$0")/x-session.sh"
number=$(mktemp)
server=
bus_pid=
window_manager=
cleanup() {
    # Wine's own processes leave with their server, a few seconds after the last program; the
    # X server must outlive them.
    if [ -n "$windows" ]; then
        timeout 30 wineserver -w 2>/dev/null || true
    fi
    kill ${window_manager:+"$window_manager"} ${server:+"$server"} ${bus_pid:+"$bus_pid"} 2>/dev/null || true
    [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR"
    rm -f "$number"
}
trap cleanup EXIT
# A display of its own, never one in use: the benchmark types into the windows it opens.
start_xvfb "$number" 1280x1024x24
server=$XVFB_PID
export DISPLAY=$XVFB_DISPLAY
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
bus_pid=${bus##*$'\n'}

echo "start-up benchmark: $runs runs each, $(nproc) cores, $(date -u +%Y-%m-%d)"
if [ -z "$windows" ]; then
    "$build/desktop/app/bench/startup_bench" "$runs" "$build/desktop/app/qelvaran" \
        "$build/desktop/app/bench/reference_introduction" "$build/desktop/app/bench/reference_window"
    exit
fi

# A window manager, as on any Windows user's desktop: without one, Wine holds each new
# top-level window back some two seconds before it shows it, bare programs and the program
# alike, and the figure would be that wait's.
openbox >/dev/null 2>&1 &
window_manager=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

# A Wine prefix of the benchmark's own, so that the Wine server it starts and stops serves
# nobody else; each program is started through a script that is the same for all three.
export WINEPREFIX=$windows/bench-wine HOME=$windows/home WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" PATH=/usr/lib/wine:$PATH
mkdir -p "$WINEPREFIX" "$HOME"
wineboot --init
wineserver -w
launchers=$XDG_RUNTIME_DIR/launchers
mkdir -p "$launchers"
for program in desktop/app/qelvaran desktop/app/bench/reference_introduction desktop/app/bench/reference_window; do
    printf '#!/bin/sh\nexec wine64 %s\n' "$windows/$program.exe" >"$launchers/${program##*/}"
    chmod +x "$launchers/${program##*/}"
done
bench() {
    "$build/desktop/app/bench/startup_bench" "$runs" "$launchers/qelvaran" \
        "$launchers/reference_introduction" "$launchers/reference_window" "$@"
}
echo "Windows build in Wine $(wine64 --version), warm: the Wine server already running"
# A server that outlives the gaps between launches, then leaves by itself with Wine's own
# processes (ending the server alone would leave them stranded).
wineserver -p10
wine64 cmd /c exit
bench
wineserver -w
echo "Windows build in Wine, cold: no Wine server before each launch"
bench "wineserver -w"
