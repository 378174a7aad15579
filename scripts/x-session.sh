# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the system tests' scripts share about X sessions; sourced, not run.

# start_xvfb NUMBER-FILE SCREEN: starts Xvfb at SCREEN (WIDTHxHEIGHTxDEPTH) on a display it picks
# free and tells in NUMBER-FILE, so that tests run side by side and never on a display in use.
# Sets XVFB_PID and XVFB_DISPLAY (":N"); fails, saying so, when no number comes within 10 s.
# Without -noreset the server starts afresh whenever its last client leaves, and a client
# that connects in that moment (a window manager started beside a probe) is refused.
start_xvfb() {
    # Emptied here, not by the background redirection: a file left by an earlier server would
    # otherwise be read before the new server's shell empties it.
    : >"$1"
    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp -noreset 3>"$1" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$1" ] && break; sleep 0.1; done
    if ! [ -s "$1" ]; then
        echo "$(basename "$0"): Xvfb told no display within 10 s" >&2
        return 1
    fi
    XVFB_DISPLAY=":$(cat "$1")"
}

# launchers_from_home HOME: the ids of the dbus-launch processes started with HOME as their home,
# one a line. The caller gives its launchers a home of its own; the display is no mark, since a
# stranger's launcher may outlive its X server and hold a number the caller's server takes next.
launchers_from_home() {
    local pid
    for pid in $(pgrep -x dbus-launch || true); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "HOME=$1"; then
            echo "$pid"
        fi
    done
}
