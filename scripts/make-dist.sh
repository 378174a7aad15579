#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release tarball, qelvaran-VERSION.tar.xz, from the files git tracks at HEAD, and
# prints its path. VERSION is scripts/version.sh's, and the tarball keeps it in
# .tarball-version for what is built from it. The same commit gives the same bytes: git takes
# every file's time from the commit, and xz compresses in one thread.
# A tree that differs from HEAD would be left out of the tarball without a word: refused, or,
# with --dirty-ok (the package tests, which build from the tarball), said loudly.
#   make-dist.sh OUT-DIR [--dirty-ok]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
changes=$(git -C "$root" status --porcelain --untracked-files=normal)
if [ -n "$changes" ]; then
    if [ "${2:-}" != --dirty-ok ]; then
        echo "make-dist: the tree differs from HEAD, and the tarball would hold HEAD without" \
             "these changes; commit or stash them first:" >&2
        echo "$changes" >&2
        exit 1
    fi
    echo "make-dist: WARNING: the tree differs from HEAD; the tarball, and all that is built" \
         "and tested from it, is HEAD's, without these changes:" >&2
    echo "$changes" >&2
fi
version=$("$root/scripts/version.sh")
name=qelvaran-$version
mkdir -p "$out"
git -C "$root" archive --format=tar --prefix="$name/" \
    --add-virtual-file="$name/.tarball-version:$version" HEAD |
    xz -9 -T1 >"$out/$name.tar.xz.part"
mv "$out/$name.tar.xz.part" "$out/$name.tar.xz"
echo "$(cd "$out" && pwd)/$name.tar.xz"
