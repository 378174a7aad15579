#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under openbox on screens smaller and larger than the design, at the scales
# of small laptops, and checks where the window manager's frame lands, read from
# _NET_FRAME_EXTENTS and the window's place: the whole frame on the screen, title bar and
# buttons, the design drawn smaller where it must be, and on a screen that holds it at full
# size, centred; and that nothing offers to maximise a window that cannot grow.
#   try-window-manager.sh PROGRAM
set -euo pipefail
program=$1
. "$(dirname "$0")/../../../scripts/x-session.sh"

work=$(mktemp -d)
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "try-window-manager: $*" >&2
    cat "$work/program.log" >&2 2>/dev/null || true
    exit 1
}

# The main window: of the program's windows the normal one, once the window manager framed it.
main_window() {
    local w
    for w in $(xdotool search --name '^Qelvaran$' 2>/dev/null); do
        if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' &&
            xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | grep -q CARDINAL; then
            echo "$w"
            return
        fi
    done
}

# check WIDTHxHEIGHT SCALE
check() {
    local width=${1%x*} height=${1#*x} scale=$2 case="$1 at scale $2"
    start_xvfb "$work/display" "${1}x24" || exit 1
    local xvfb=$XVFB_PID
    pids+=("$xvfb")
    export DISPLAY=$XVFB_DISPLAY
    HOME=$work openbox >"$work/openbox.log" 2>&1 &
    local wm=$!
    pids+=("$wm")
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    kill -0 "$wm" 2>/dev/null || fail "$case: openbox did not start: $(cat "$work/openbox.log")"
    # The introduction comes first; Enter closes it, once it has the keyboard. A key pressed
    # before the box is mapped could make openbox take the box for one that steals the focus:
    # the box is found visible and activated first.
    local window= shown app
    QT_SCALE_FACTOR=$scale "$program" >"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    for _ in $(seq 200); do
        window=$(main_window)
        [ -n "$window" ] && break
        shown=$(xdotool search --onlyvisible --name '^Qelvaran$' 2>/dev/null | head -n 1 || true)
        if [ -n "$shown" ]; then
            xdotool windowactivate "$shown" >/dev/null 2>&1 || true
            xdotool key Return
        fi
        sleep 0.1
    done
    if [ -z "$window" ]; then
        tail -n 20 "$work/program.log" >&2
        fail "$case: the main window was never framed (the program" \
            "$(kill -0 "$app" 2>/dev/null && echo "still ran" || echo "had ended"))"
    fi
    sleep 0.5 # placed again once the frame is known

    local extents left right top bottom x y w h
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right top bottom <<<"$extents"
    x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
    local frame_left=$((x - left)) frame_top=$((y - top))
    local frame_width=$((w + left + right)) frame_height=$((h + top + bottom))
    echo "try-window-manager: $case: frame ${frame_width}x${frame_height} at $frame_left,$frame_top"
    ((frame_top >= 0)) || fail "$case: the title bar stands $((-frame_top)) px above the screen"
    ((frame_left >= 0)) || fail "$case: the frame starts $((-frame_left)) px left of the screen"
    # The whole window, buttons included, is on the screen: the design is drawn smaller.
    ((frame_top + frame_height <= height)) ||
        fail "$case: the window runs $((frame_top + frame_height - height)) px below the screen"
    ((frame_left + frame_width <= width)) ||
        fail "$case: the window runs $((frame_left + frame_width - width)) px right of the screen"
    if ((frame_width <= width && frame_height <= height)); then
        local off_x=$((frame_left - (width - frame_width) / 2))
        local off_y=$((frame_top - (height - frame_height) / 2))
        ((off_x * off_x <= 4 && off_y * off_y <= 4)) ||
            fail "$case: the frame is $off_x,$off_y px off the centre of the screen"
    fi
    if xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
        fail "$case: the window manager offers to maximise a window that cannot grow"
    fi

    kill "$app" "$wm" "$xvfb" 2>/dev/null || true
    wait "$app" "$wm" "$xvfb" 2>/dev/null || true
}

check 1366x768 1.5
check 1280x800 1.5
check 1280x1024 2
check 1024x768 1
echo "try-window-manager: the whole window stands on the screen in every case"
