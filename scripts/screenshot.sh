#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the real window on a virtual X server, reads 15/6/1990 into it as a user would and
# saves a screenshot of the window.
#   screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail
program=$(realpath "$1")
output=$2

display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 800x650x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
cleanup() { kill "${app:-}" "$server" 2>/dev/null || true; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" >/dev/null 2>&1 &
app=$!
for _ in $(seq 50); do xdotool search --name Qelvaran >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
xdotool key Return  # dismisses the introduction
sleep 0.5
xdotool type 15
xdotool key Tab
xdotool type 6
xdotool key Tab
xdotool type 1990
xdotool key Return
sleep 0.5
window=$(xdotool search --onlyvisible --name '^Qelvaran$' | tail -n 1)
import -window "$window" "$output"
echo "saved $output"
