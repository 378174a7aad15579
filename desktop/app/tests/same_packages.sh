#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages a second time, in another folder and without their tests, and
# checks that every .deb is byte for byte the one of the first build.
#   same_packages.sh PACKAGE-SCRIPT FIRST-DIR SECOND-DIR
set -euo pipefail
script=$1
first=$2
second=$3
# From the first build's own tarball, so that a commit made meanwhile changes nothing.
"$script" "$second" --no-check --from "$(ls "$first"/dist/qelvaran-*.tar.xz)" >"$second.log" 2>&1 ||
    { tail -n 40 "$second.log" >&2; exit 1; }
compared=0
for package in "$first"/*.deb; do
    cmp "$package" "$second/${package##*/}"
    compared=$((compared + 1))
done
# The program and its debug symbols.
if [ "$compared" -lt 2 ]; then
    echo "same_packages: expected two packages in $first, found $compared" >&2
    exit 1
fi
echo "$compared packages built twice, identical"
