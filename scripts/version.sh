#!/bin/sh
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the version that the program, its manual pages, its tarball and its packages carry.
# - In a release tarball: the version it was made with, from its .tarball-version.
# - In a checkout, on the commit tagged vVERSION (VERSION from CMakeLists.txt): VERSION.
# - In a checkout, on any other commit: VERSION+N.gHASH, N commits after the tag (or from the
#   first commit, before there is one) and HASH the commit's, as git describe names it, so
#   that two commits never make two different tarballs of one name.
# - Anywhere else: VERSION.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
base=$(sed -n 's/^project(qelvaran VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

if [ -f "$root/.tarball-version" ]; then
    cat "$root/.tarball-version"
    exit 0
fi
# Only the project's own repository counts, not one that a tarball was unpacked into.
if ! top=$(git -C "$root" rev-parse --show-toplevel 2>/dev/null) ||
    [ "$(cd "$top" && pwd -P)" != "$(cd "$root" && pwd -P)" ]; then
    echo "$base"
    exit 0
fi
if described=$(git -C "$root" describe --tags --long --abbrev=7 --match "v$base" HEAD 2>/dev/null); then
    distance=$(echo "$described" | sed 's/^.*-\([0-9]*\)-g[0-9a-f]*$/\1/')
    if [ "$distance" = 0 ]; then
        echo "$base"
        exit 0
    fi
else
    distance=$(git -C "$root" rev-list --count HEAD)
fi
echo "$base+$distance.g$(git -C "$root" rev-parse --short=7 HEAD)"
