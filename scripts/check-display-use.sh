#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every script that needs an X server starts its own through start_xvfb (scripts/x-session.sh),
# on a display the server picks free: a display number chosen by the script may be another
# session's, whose windows would then get the script's keys. Lists each script that starts
# Xvfb itself or names a display by its number.
#   check-display-use.sh SOURCE_DIR
set -euo pipefail
cd "$1"
found=$(git ls-files -z -- '*.sh' '*.cmake' 'Makefile' '.ci/*' |
    xargs -0 grep -nE '(^|[^-])\bXvfb[[:space:]]|DISPLAY=:?[0-9]|RANDOM[[:space:]]*%' |
    grep -vE '^scripts/x-session\.sh:|^[^:]+:[0-9]+:[[:space:]]*#' || true)
if [ -n "$found" ]; then
    echo "check-display-use: a display not picked by the X server:"
    echo "$found"
    exit 1
fi
echo "check-display-use: every X server is started on a display it picks free"
