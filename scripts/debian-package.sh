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

tarball=$("$root/scripts/make-dist.sh" "$out/dist")
version=$(dpkg-parsechangelog -l "$root/packaging/debian/changelog" -S Version)
upstream=${version%-*}
work=$out/work
rm -rf "$work" "$out"/*.deb "$out"/*.dsc "$out"/*.debian.tar.xz "$out"/*.orig.tar.xz
mkdir -p "$work"
cp "$tarball" "$work/qelvaran_$upstream.orig.tar.xz"
tar -xf "$tarball" -C "$work"
tree=$work/qelvaran-$upstream
[ -d "$tree" ] || { echo "debian-package: the tarball is not qelvaran-$upstream" >&2; exit 1; }
cp -r "$tree/packaging/debian" "$tree/debian"

(cd "$work" && dpkg-source --build "qelvaran-$upstream")
(cd "$tree" && dpkg-buildpackage -us -uc -b "-j${JOBS:-2}")
mv "$work"/*.deb "$work"/*.dsc "$work"/*.debian.tar.xz "$work"/*.orig.tar.xz "$out"/
rm -rf "$work"
ls "$out"/*.deb
