#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the WebAssembly build of the engine to the native one: what each makes of every date
# from 1/1/1900 to 31/12/2010 (the reading's keys and sums, both Hijri conversions, the whole
# answer in both calendars) and of a table of pasted texts must agree byte for byte; then random
# calls of raw bytes (DIFFERENTIAL_CALLS of them, DIFFERENTIAL_SEED to repeat a run) through the
# native engine and both WebAssembly modules.
#   compare-web-build.sh NATIVE_BUILD_DIR WEB_BUILD_DIR
set -euo pipefail
native=$1/api/tests/engine_dump
web=$2/api/tests/engine_dump.js

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native" >"$out/native.txt"
# Emscripten 3.1.6's JavaScript takes Node's fetch for a browser's.
node --no-experimental-fetch "$web" >"$out/web.txt"

lines=$(wc -l <"$out/native.txt")
if [ "$lines" -lt 40542 ]; then
    echo "compare-web-build: the native build printed $lines lines, fewer than the dates" >&2
    exit 1
fi
if ! cmp -s "$out/native.txt" "$out/web.txt"; then
    echo "compare-web-build: the WebAssembly build answers otherwise than the native one:" >&2
    diff "$out/native.txt" "$out/web.txt" | head -20 >&2
    exit 1
fi
echo "compare-web-build: the WebAssembly build agrees with the native one on all $lines lines"
node --no-experimental-fetch "$(dirname "$0")/../api/tests/random_differential.mjs" \
    "$1/api/tests/engine_replay" "$2/api" "${DIFFERENTIAL_CALLS:-20000}" ${DIFFERENTIAL_SEED:+"$DIFFERENTIAL_SEED"}
