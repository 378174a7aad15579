#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages as a distribution does: the release tarball unpacked, its
# packaging/debian as debian/, the source package by dpkg-source and the binary packages by
# dpkg-buildpackage, with the package's tests unless --no-check is given. Leaves the .deb
# files and the source package in OUT-DIR.
#   debian-package.sh OUT-DIR [--no-check]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
if [ "${2:-}" = --no-check ]; then
    export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
fi

# The packages are built from the tarball of HEAD: make-dist.sh says so when the tree differs.
tarball=$("$root/scripts/make-dist.sh" "$out/dist" --dirty-ok)
upstream=$("$root/scripts/version.sh")
released=$(dpkg-parsechangelog -l "$root/packaging/debian/changelog" -S Version)
work=$out/work
rm -rf "$work" "$out"/*.deb "$out"/*.dsc "$out"/*.debian.tar.xz "$out"/*.orig.tar.xz
mkdir -p "$work"
cp "$tarball" "$work/qelvaran_$upstream.orig.tar.xz"
tar -xf "$tarball" -C "$work"
tree=$work/qelvaran-$upstream
[ -d "$tree" ] || { echo "debian-package: the tarball is not qelvaran-$upstream" >&2; exit 1; }
cp -r "$tree/packaging/debian" "$tree/debian"
# A commit that is not the release is packaged under its own version, dated by the commit, so
# that its packages are told apart from the release's and still built reproducibly.
if [ "$upstream-1" != "$released" ]; then
    date=$(git -C "$root" log -1 --format=%cD HEAD)
    { printf 'qelvaran (%s-1) unstable; urgency=medium\n\n' "$upstream"
      printf '  * Built from commit %s, after release %s.\n\n' \
          "$(git -C "$root" rev-parse --short=7 HEAD)" "${released%-*}"
      printf ' -- Qelvaran developers <developers@qelvaran.org>  %s\n\n' "$date"
      cat "$tree/debian/changelog"; } >"$tree/debian/changelog.new"
    mv "$tree/debian/changelog.new" "$tree/debian/changelog"
fi

(cd "$work" && dpkg-source --build "qelvaran-$upstream")
(cd "$tree" && dpkg-buildpackage -us -uc -b "-j${JOBS:-2}")
mv "$work"/*.deb "$work"/*.dsc "$work"/*.debian.tar.xz "$work"/*.orig.tar.xz "$out"/
rm -rf "$work"
ls "$out"/*.deb
