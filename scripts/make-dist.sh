#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release tarball, qelvaran-VERSION.tar.xz, from the files git tracks at HEAD, and
# prints its path. The same commit gives the same bytes: git takes every file's time from the
# commit, and xz compresses in one thread.
#   make-dist.sh OUT-DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
version=$(sed -n 's/^project(qelvaran VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=qelvaran-$version
mkdir -p "$out"
git -C "$root" archive --format=tar --prefix="$name/" HEAD | xz -9 -T1 >"$out/$name.tar.xz.part"
mv "$out/$name.tar.xz.part" "$out/$name.tar.xz"
echo "$(cd "$out" && pwd)/$name.tar.xz"
