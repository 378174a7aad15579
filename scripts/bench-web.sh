#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web module's size, raw and brotli, and the time of a reading and of a whole answer,
# WebAssembly under Node beside native, in one run.
#   bench-web.sh NATIVE_BUILD_DIR WEB_BUILD_DIR
set -euo pipefail
native=$1
web=$2
wasm=$web/api/qelvaran_page_engine.wasm  # the one a page loads

raw=$(stat -c %s "$wasm")
compressed=$(brotli -c -q 11 "$wasm" | wc -c)
awk -v name="$(basename "$wasm")" -v raw="$raw" -v brotli="$compressed" 'BEGIN {
    printf "web module %s: %d bytes, %d bytes brotli (%.1f KB; goal: at most 40 KB)\n",
        name, raw, brotli, brotli / 1024 }'

native_times=$("$native/api/bench/engine_bench" 2>/dev/null)
web_times=$(node --no-experimental-fetch "$web/api/bench/engine_bench.js" 2>/dev/null)
printf '%-8s %12s %12s %8s\n' "each" "native (us)" "node (us)" "ratio"
while read -r what native_us; do
    web_us=$(awk -v what="$what" '$1 == what { print $2 }' <<<"$web_times")
    awk -v what="$what" -v native="$native_us" -v web="$web_us" \
        'BEGIN { printf "%-8s %12.2f %12.2f %7.2fx\n", what, native, web, web / native }'
done <<<"$native_times"
echo "(goal: a reading under Node costs at most 3x the native one)"
