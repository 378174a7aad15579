#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program natively on Wayland, on weston's headless backend, with a session bus of
# its own. There is no keyboard there: the program is driven through the accessibility bus,
# and watched through the Wayland requests it makes. It must show the introduction, then the
# main window, and end with status 0 when its exit button is pressed.
#   try-wayland.sh PROGRAM ATSPI-DRIVER
set -euo pipefail
program=$1
driver=$2

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
log=$runtime/wayland.log
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
pids+=("${bus##*$'\n'}")

weston --backend=headless-backend.so --socket=qelvaran-test --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/qelvaran-test" ] && break; sleep 0.1; done
[ -S "$runtime/qelvaran-test" ] || { echo "try-wayland: weston did not start" >&2; exit 1; }

WAYLAND_DISPLAY=qelvaran-test QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    WAYLAND_DEBUG=1 "$program" 2>"$log" &
app=$!
pids+=("$app")

"$driver" qelvaran "خروج"

status=0
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
wait "$app" || status=$?
titles=$(grep -ac 'xdg_toplevel@[0-9]*\.set_title("Qelvaran")' "$log" || true)
commits=$(grep -ac 'wl_surface@[0-9]*\.commit()' "$log" || true)
echo "toplevels titled Qelvaran: $titles; surface commits: $commits; status: $status"
if [ "$titles" -lt 2 ] || [ "$commits" -lt 2 ]; then
    echo "try-wayland: expected the introduction and the main window as Wayland toplevels" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then grep -av "^\[[0-9]" "$log" | tail -n 40 >&2; fi
exit "$status"
