#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types «qelvaran …» into an interactive cmd on a terminal of its own (script), as a console
# user does, in the folder of the program, each command once cmd prompts for it, and checks
# that each answer comes before the next prompt, that %ERRORLEVEL% is the program's status,
# and that an Arabic argument comes back as typed.
#   console-interactive.sh PROGRAM_FOLDER VERSION
set -euo pipefail
cd "$1"
folder=$(winepath -w "$1")
version=$2
scratch=$(mktemp -d)
console=
cleanup() {
    exec 3>&- 2>/dev/null || true
    [ -z "$console" ] || kill "$console" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
said() { sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g; s/\x1b\][^\x07]*\x07//g' "$scratch/shown" | tr -d '\r'; }
fail() { echo "console-interactive: $*" >&2; echo "the console showed:" >&2; said >&2; exit 1; }

mkfifo "$scratch/typed"
: >"$scratch/shown"
script -qec 'wine64 cmd' /dev/null <"$scratch/typed" >"$scratch/shown" 2>&1 &
console=$!
exec 3>"$scratch/typed"
# Types a line once cmd has shown its N-th prompt: typed sooner, the terminal would cook it.
prompts=0
type_line() {
    prompts=$((prompts + 1))
    for _ in $(seq 600); do
        [ "$(said | grep -oF -- "$folder>" | wc -l)" -ge "$prompts" ] && break
        sleep 0.1
    done
    [ "$(said | grep -oF -- "$folder>" | wc -l)" -ge "$prompts" ] || fail "no prompt for «$1» within 60 s"
    printf '%s\r' "$1" >&3
}
arabic="عربي"
for command in "qelvaran --version" "qelvaran --colour" "qelvaran $arabic"; do
    type_line "$command"
    type_line "echo status=%ERRORLEVEL%"
done
type_line exit
for _ in $(seq 300); do kill -0 "$console" 2>/dev/null || break; sleep 0.1; done
kill -0 "$console" 2>/dev/null && fail "cmd did not end"

# The answers and statuses, in the order the console shows them; the typed lines follow a
# prompt, so none starts a line.
answers=$(said | grep -E '^(qelvaran[ :]|status=)' || true)
expected="qelvaran $version
status=0
qelvaran: Unknown option 'colour'. Try 'qelvaran --help'.
status=2
qelvaran: unexpected argument '$arabic'. Try 'qelvaran --help'.
status=2"
[ "$answers" = "$expected" ] || fail "expected, in this order:"$'\n'"$expected"$'\n'"got:"$'\n'"$answers"
echo "the console waits for each answer, shows it whole, and takes the status"
