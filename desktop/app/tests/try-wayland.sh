#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program natively on Wayland, on weston's headless backend, with a session bus of
# its own. There is no keyboard there: the program is driven through the accessibility bus,
# and watched through the Wayland requests it makes. Qt chooses the platform itself: only
# WAYLAND_DISPLAY names a session. The program must show the introduction, then the main
# window, tell the compositor its application id (which ties its windows to the desktop entry),
# show Qt's own texts in Arabic and from right to left, and end with status 0 when its exit
# button is pressed.
#   try-wayland.sh PROGRAM ATSPI-DRIVER APPLICATION-ID
set -euo pipefail
program=$1
driver=$2
app_id=$3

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

env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=qelvaran-test \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=1 "$program" 2>"$log" &
app=$!
pids+=("$app")

"$driver" qelvaran "خروج" | tee "$runtime/driver.log"

status=0
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
wait "$app" || status=$?
titles=$(grep -ac 'xdg_toplevel@[0-9]*\.set_title("Qelvaran")' "$log" || true)
commits=$(grep -ac 'wl_surface@[0-9]*\.commit()' "$log" || true)
app_ids=$(grep -acF "set_app_id(\"$app_id\")" "$log" || true)
echo "toplevels titled Qelvaran: $titles; with the id $app_id: $app_ids;" \
     "surface commits: $commits; status: $status"
if [ "$titles" -lt 2 ] || [ "$commits" -lt 2 ]; then
    echo "try-wayland: expected the introduction and the main window as Wayland toplevels" >&2
    exit 1
fi
# The application's own preparation: Qt's texts in Arabic (its button is not "OK"), laid out
# from right to left (a message box's button goes to the left). Arabic letters start with the
# bytes D8 to DB in UTF-8.
arabic_on_the_left=$'^introduction button: [^A-Za-z,]*[\xd8-\xdb][^A-Za-z,]*, on the left'
if ! LC_ALL=C grep -aq "$arabic_on_the_left" "$runtime/driver.log"; then
    echo "try-wayland: expected the introduction's button named in Arabic, on the left" >&2
    exit 1
fi
if [ "$app_ids" -lt 2 ]; then
    echo "try-wayland: expected both toplevels to carry the application id $app_id" >&2
    grep -a "set_app_id" "$log" >&2 || true
    exit 1
fi
if [ "$status" -ne 0 ]; then grep -av "^\[[0-9]" "$log" | tail -n 40 >&2; fi
exit "$status"
