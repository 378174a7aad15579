#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program from a Windows console (Wine's cmd) with --version, --help and a wrong
# argument, and checks what the console shows and the status.
#   console-answers.sh PROGRAM VERSION
set -euo pipefail
program=$(winepath -w "$1")
version=$2

fail() { echo "console-answers: $*" >&2; exit 1; }
# What the console shows, without its carriage returns; the status in $status.
in_console() {
    status=0
    shown=$(wine64 cmd /c "$program" "$@" 2>&1 </dev/null | tr -d '\r') || status=$?
}

in_console --version
[ "$(printf '%s\n' "$shown" | head -n 1)" = "qelvaran $version" ] ||
    fail "--version showed '$shown'"
[ "$status" -eq 0 ] || fail "--version ended with $status"
in_console --help
printf '%s\n' "$shown" | grep -q '^Usage: qelvaran \[--help\] \[--version\]$' ||
    fail "--help showed '$shown'"
in_console --colour
printf '%s\n' "$shown" | grep -q "^qelvaran: Unknown option 'colour'" ||
    fail "a wrong argument showed '$shown'"
echo "the console shows the version, the usage and the error"
