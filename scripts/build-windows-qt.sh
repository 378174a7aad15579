#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package, statically, with only
# what the program and its tests use, and prints the folder it is installed in. The build is
# kept outside the clone, keyed by the Debian version of Qt, these options and the toolchain
# file, and made again only when the key changes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-2}

# The same Debian version as the host's Qt, so that its moc, rcc and uic fit the headers.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    # The repacked source has no wintab, which tablet support needs. OpenGL stays: the
    # Windows platform plugin does not compile without it.
    -DFEATURE_tabletevent=OFF
    # Direct2D is only a second Windows platform plugin, which the program never loads;
    # DirectWrite, which draws its text, stays.
    -DFEATURE_direct2d1_1=OFF
)
toolchain=$root/cmake/windows/mingw-w64.cmake
notices=$root/scripts/qt-notices.py
# The notices are read from the build tree, so a change in how they are read builds Qt again.
key=$( { echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain" "$notices"; } |
       sha256sum | cut -c1-12)
cache=${QELVARAN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qelvaran}
prefix=$cache/qt-${version%%+*}-mingw-w64-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
echo "Building Qt $version for Windows into $prefix (about a quarter of an hour on two cores)" >&2
start=$(date +%s)
(
    cd "$work"
    # The source package, with Debian's patches applied.
    apt-get source -q "qt6-base=$version" >&2
) 
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
# Qt's generated toolchain file refers to this one; keep a copy beside the build that outlives
# the clone.
cp "$toolchain" "$prefix/mingw-w64.cmake"
cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
cmake --install "$work/build" >&2
# What a Windows package of the program owes its users: Qt's licences, and the notice of every
# piece of third-party code, each with the members of Qt's libraries it was compiled into, so
# that the program's build can ship the notices of exactly what it links.
licences=$prefix/share/licenses
mkdir -p "$licences"
cp "$source_dir/LICENSES/LGPL-3.0-only.txt" "$licences/Qt-LGPL-3.0.txt"
cp "$source_dir/LICENSES/GPL-3.0-only.txt" "$licences/Qt-GPL-3.0.txt"
python3 "$notices" "$source_dir" "$work/build" "$prefix" >&2
echo "$version" >"$prefix/debian-source-version"
[ -n "${QELVARAN_KEEP_QT_WORK:-}" ] || rm -rf "$work"
touch "$prefix/.complete"
echo "Qt for Windows built in $(( $(date +%s) - start )) s" >&2
echo "$prefix"
