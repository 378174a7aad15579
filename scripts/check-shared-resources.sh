#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The scripts share the machine with other work, and leave alone what it holds:
# - every X server is started through start_xvfb (scripts/x-session.sh), on a display the
#   server picks free: a number chosen by a script may be another session's display, whose
#   windows would then get the script's keys;
# - every apt-get that takes apt's lock waits for it, as another apt may hold it for a while.
# Lists each line that does otherwise.
#   check-shared-resources.sh SOURCE_DIR
set -euo pipefail
cd "$1"
scripts=$(git ls-files -- '*.sh' '*.cmake' 'Makefile' '.ci/*')
comments='^[^:]+:[0-9]+:[[:space:]]*#'
displays=$(echo "$scripts" | xargs grep -nE '(^|[^-])\bXvfb[[:space:]]|DISPLAY=:?[0-9]|RANDOM[[:space:]]*%' |
    grep -vE "^scripts/x-session\.sh:|$comments" || true)
locks=$(echo "$scripts" | xargs grep -nE '\bapt-get\b.*\b(update|install|remove|upgrade)\b' |
    grep -vE "Lock::Timeout|$comments" || true)
apt_calls=$(echo "$scripts" | xargs grep -lE '"\$\{apt\[@\]\}"' || true)
for file in $apt_calls; do
    grep -q '^apt=(apt-get -o DPkg::Lock::Timeout=' "$file" ||
        locks+=$'\n'"$file: apt is called without a lock timeout"
done
status=0
if [ -n "$displays" ]; then
    echo "check-shared-resources: a display not picked by the X server:"$'\n'"$displays"
    status=1
fi
if [ -n "${locks#$'\n'}" ]; then
    echo "check-shared-resources: apt-get without waiting for apt's lock:"$'\n'"${locks#$'\n'}"
    status=1
fi
[ "$status" -eq 0 ] && echo "check-shared-resources: every display picked free, every apt lock waited for"
exit "$status"
