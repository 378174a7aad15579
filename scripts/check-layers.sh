#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Dependencies point downward: desktop/app → desktop/window → api → texts → core, where the
# window may still reach texts and core past the engine's door. Every library's include root is the source tree, so the compiler
# would let any file include any other; this lists each include of the project's own headers
# that reaches a folder its own folder may not use, tests, fuzz targets and benchmarks included.
#   check-layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# A folder, and the folders its files may include from besides its own.
layers=(
    "core:"
    "texts:core"
    "api:texts core"
    "desktop/window:api texts core"
    "desktop/app:desktop/window api texts core"
)
status=0
for layer in "${layers[@]}"; do
    folder=${layer%%:*}
    allowed="$folder ${layer#*:}"
    while IFS= read -r line; do
        included=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$line")
        ok=
        for root in $allowed; do
            [[ $included == "$root"/* ]] && ok=1
        done
        if [ -z "$ok" ]; then
            echo "check-layers: ${line%%:*} includes $included, above $folder"
            status=1
        fi
    done < <(git ls-files -- "$folder/*.cpp" "$folder/*.h" |
                 xargs -r grep -HE '^[[:space:]]*#[[:space:]]*include "(core|texts|api|desktop)/' || true)
done
exit $status
