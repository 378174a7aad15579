#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages as a distribution does: the release tarball unpacked, its
# packaging/debian as debian/, the source package by dpkg-source and the binary packages by
# dpkg-buildpackage, with the package's tests unless --no-check is given. Leaves the .deb
# files and the source package in OUT-DIR. The tarball is HEAD's, made here, or the one given
# with --from (a second build of the same source).
#   debian-package.sh OUT-DIR [--no-check] [--from TARBALL]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
tarball=
while [ $# -gt 0 ]; do
    case $1 in
        --no-check) export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" ;;
        --from) tarball=$(realpath "$2"); shift ;;
        *) echo "debian-package: unknown argument '$1'" >&2; exit 2 ;;
    esac
    shift
done

# The tarball of HEAD: make-dist.sh says so when the tree differs from it.
if [ -z "$tarball" ]; then
    rm -rf "$out/dist"
    tarball=$("$root/scripts/make-dist.sh" "$out/dist" --dirty-ok)
fi
name=$(basename "$tarball" .tar.xz)
upstream=${name#qelvaran-}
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
# The commit's time is every file's time in the tarball.
if [ "$upstream-1" != "$released" ]; then
    # shellcheck disable=SC2016 # tar expands TAR_MTIME for the command it runs
    mtime=$(tar -xJf "$tarball" --to-command='echo $TAR_MTIME' "$name/.tarball-version")
    date=$(LC_ALL=C date -u -R -d "@${mtime%.*}")
    { printf 'qelvaran (%s-1) unstable; urgency=medium\n\n' "$upstream"
      printf '  * Built from commit %s, after release %s.\n\n' "${upstream##*.g}" \
          "${released%-*}"
      printf ' -- Qelvaran developers <developers@qelvaran.org>  %s\n\n' "$date"
      cat "$tree/debian/changelog"; } >"$tree/debian/changelog.new"
    mv "$tree/debian/changelog.new" "$tree/debian/changelog"
fi

(cd "$work" && dpkg-source --build "qelvaran-$upstream")
(cd "$tree" && dpkg-buildpackage -us -uc -b "-j${JOBS:-2}")
mv "$work"/*.deb "$work"/*.dsc "$work"/*.debian.tar.xz "$work"/*.orig.tar.xz "$out"/
rm -rf "$work"
ls "$out"/*.deb
