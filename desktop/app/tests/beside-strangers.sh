#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test beside what another build or another session of the same user leaves on the
# machine: an X server on a display of its own, a dbus-launch that watches it (as Qt's
# autolaunch leaves one), a launcher left by an earlier session whose display had the same
# number, and a screen reader's process named orca. The test must pass as it would alone, and
# all of them must still run after it: a test ends only what it started.
#   beside-strangers.sh COMMAND [ARGUMENT...]
set -euo pipefail
# shellcheck source=scripts/x-session.sh
. "$(dirname "$0")/../../../scripts/x-session.sh"
scratch=$(mktemp -d)
strangers=()
# Ends the strangers and waits until they are gone, so that a display number taken next does not
# meet them.
cleanup() {
    kill "${strangers[@]}" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "${strangers[@]}" 2>/dev/null || break
        sleep 0.1
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

start_xvfb "$scratch/display" 320x240x24 || { strangers+=("$XVFB_PID"); exit 1; }
strangers+=("$XVFB_PID")
display=$XVFB_DISPLAY

# A launcher whose X server is gone keeps the display in its environment; only its name and
# environment matter here.
mkdir "$scratch/earlier-home"
cp "$(command -v sleep)" "$scratch/dbus-launch"
env HOME="$scratch/earlier-home" DISPLAY="$display" "$scratch/dbus-launch" 3600 &
strangers+=($!)

# It keeps its address under a home of its own.
mkdir "$scratch/home"
launched=$(env -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home" DISPLAY="$display" \
    dbus-launch --autolaunch="$(cat /etc/machine-id)" --sh-syntax --close-stderr)
bus=$(echo "$launched" | sed -n 's/^DBUS_SESSION_BUS_PID=\([0-9]*\);$/\1/p')
strangers+=("$bus")
# The launcher that stays to watch the display may show a moment after the bus.
for _ in $(seq 50); do
    launcher=$(launchers_from_home "$scratch/home")
    [ -z "$launcher" ] || break
    sleep 0.1
done
[ -z "$launcher" ] || strangers+=($launcher)
if [ "${#strangers[@]}" -ne 4 ]; then
    echo "beside-strangers: expected a bus and its dbus-launch, found: ${strangers[*]:2}" >&2
    exit 1
fi

cp "$(command -v sleep)" "$scratch/orca"
"$scratch/orca" 3600 &
strangers+=($!)

names=("the X server on $display" "the earlier session's dbus-launch" "the session bus" "dbus-launch"
       "orca")
status=0
"$@" || status=$?
for i in "${!strangers[@]}"; do
    if ! kill -0 "${strangers[$i]}" 2>/dev/null; then
        echo "beside-strangers: the test ended ${names[$i]}, which it did not start" >&2
        status=1
    fi
done
exit "$status"
