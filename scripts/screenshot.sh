#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the real window on a virtual X server, reads 15/6/1990 into it as a user would and
# saves a screenshot of the window.
# With a third argument, also saves the window with the context menu of a paragraph open.
#   screenshot.sh PROGRAM OUTPUT.png [MENU.png]
set -euo pipefail
program=$(realpath "$1")
output=$2
menu_output=${3:-}

# shellcheck source=scripts/x-session.sh
. "$(dirname "$0")/x-session.sh"
number=$(mktemp)
server=
cleanup() {
    kill ${app:+"$app"} ${server:+"$server"} 2>/dev/null || true
    rm -f "$number"
}
trap cleanup EXIT
# A display of its own, never one in use: the script types into the window it opens.
start_xvfb "$number" 800x650x24
server=$XVFB_PID
export DISPLAY=$XVFB_DISPLAY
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
if [ -n "$menu_output" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # A right click on the weekday's paragraph; the menu is a window of its own, so the
    # picture is cut from the whole screen.
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 6 / 10)) click 3
    sleep 0.5
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$menu_output"
    echo "saved $menu_output"
fi
# The pictures travel in every tarball: compressed as far as PNG goes, the same to the pixel.
for picture in "$output" ${menu_output:+"$menu_output"}; do
    zopflipng -y -m "$picture" "$picture" >/dev/null
done
