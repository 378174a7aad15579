#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts an installed program on a virtual X server as a user would: dismisses the
# introduction, sees the main window, and leaves by the exit button, from the keyboard.
# Succeeds when the program ends with status 0, having started no session bus: it is given
# none, and a bus that the accessibility bridge autolaunched would outlive it.
#   try-installed.sh PROGRAM
set -euo pipefail
program=$1
# Whatever ends the script early says where and what.
trap 'echo "try-installed: failed at line $LINENO: $BASH_COMMAND" >&2' ERR

# shellcheck source=scripts/x-session.sh
. "$(dirname "$0")/../../../scripts/x-session.sh"

number=$(mktemp)
home=$(mktemp -d)
server=
app=
cleanup() { kill ${app:+"$app"} ${server:+"$server"} 2>/dev/null || true; rm -rf "$number" "$home"; }
trap cleanup EXIT
start_xvfb "$number" 800x650x24 || { server=$XVFB_PID; exit 1; }
server=$XVFB_PID
export DISPLAY=$XVFB_DISPLAY

visible() { xdotool search --onlyvisible --name '^Qelvaran$' 2>/dev/null | wc -l; }
# A window titled Qelvaran that is not the introduction.
main_window() { xdotool search --onlyvisible --name '^Qelvaran$' 2>/dev/null | grep -vx "$box" | head -n 1 || true; }
wait_for() {  # wait_for CONDITION WHAT: up to 10 s
    for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
    echo "try-installed: $2 did not happen" >&2
    return 1
}

env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" "$program" &
app=$!
wait_for '[ "$(visible)" -ge 1 ]' "the introduction"
box=$(xdotool search --onlyvisible --name '^Qelvaran$' | head -n 1)
sleep 0.3
xdotool key Return
wait_for '[ -n "$(main_window)" ]' "the main window"
window=$(main_window)
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
echo "main window mapped: $geometry"
sleep 0.3
# The focus starts in the day box; the exit button is the sixth stop of the tab order.
xdotool key Tab Tab Tab Tab Tab Tab space
status=0
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
    echo "try-installed: the program did not end" >&2
    exit 1
fi
wait "$app" || status=$?
app=
echo "the program ended with status $status"
# An autolaunched bus leaves its address in the home folder, and its launcher keeps watching
# the display. Only a launcher started from the program's own home counts; another build's or
# another session's is none of this test's business.
mapfile -t launchers < <(launchers_from_home "$home")
if [ -e "$home/.dbus" ] || [ "${#launchers[@]}" -ne 0 ]; then
    echo "try-installed: the program started a session bus, which outlives it" \
         "(${home}/.dbus: $([ -e "$home/.dbus" ] && echo present || echo absent);" \
         "dbus-launch from that home: ${launchers[*]:-none})" >&2
    exit 1
fi
exit "$status"
