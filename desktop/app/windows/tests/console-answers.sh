#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program from a Windows console with --version, --help and a wrong argument, as
# a user at a terminal would, and checks what the console shows and the status. Wine's cmd
# hands its own streams to a program it starts directly, which a Windows console does not do
# for a program with a window; `start /wait` starts it without them, as Windows would. The
# console is Wine's, on a terminal of its own (script).
#   console-answers.sh PROGRAM VERSION
set -euo pipefail
export QELVARAN_PROGRAM
QELVARAN_PROGRAM=$(winepath -w "$1")
version=$2

fail() { echo "console-answers: $*" >&2; exit 1; }
# What the console shows, without its cursor and colour sequences and carriage returns; the
# status in $status.
in_console() {
    local said
    # shellcheck disable=SC2016 # expanded by the shell that script starts
    said=$(QELVARAN_ARGUMENT=$1 timeout 60 script -qec \
        'wine64 cmd /c start /wait "$QELVARAN_PROGRAM" "$QELVARAN_ARGUMENT"; echo "status=$?"' \
        /dev/null </dev/null | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r')
    status=$(printf '%s\n' "$said" | sed -n 's/^status=//p')
    shown=$(printf '%s\n' "$said" | grep -v '^status=' || true)
}

in_console --version
[ "$(printf '%s\n' "$shown" | head -n 1)" = "qelvaran $version" ] ||
    fail "--version showed '$shown'"
[ "$status" = 0 ] || fail "--version ended with '$status'"
in_console --help
printf '%s\n' "$shown" | grep -q '^Usage: qelvaran \[--help\] \[--version\]$' ||
    fail "--help showed '$shown'"
[ "$status" = 0 ] || fail "--help ended with '$status'"
in_console --colour
printf '%s\n' "$shown" | grep -q "^qelvaran: Unknown option 'colour'" ||
    fail "a wrong argument showed '$shown'"
[ "$status" = 2 ] || fail "a wrong argument ended with '$status'"
echo "the console shows the version, the usage and the error"
