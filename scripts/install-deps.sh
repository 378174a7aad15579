#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a task needs, and nothing when all are present.
#   install-deps.sh build       compilers, Qt, fonts, test tools (make test, make run)
#   install-deps.sh ci          build, plus clang's fuzzer runtime, clang-format and clang-tidy,
#                               and the X libraries of the start-up benchmark, which it checks
#   install-deps.sh screenshot  build, plus a virtual X server, ImageMagick and zopflipng
#   install-deps.sh bench       build, plus a virtual X server, a session bus and the X
#                               extensions the start-up benchmark watches and types with
#   install-deps.sh web         build, plus Debian's emscripten (its recommends would upgrade
#                               systemd, and are left out as everywhere here), brotli, fontTools
#                               with its WOFF2 support (the page's fonts), pngquant (its icons)
#                               and Chromium (its tests); the npm packages are the page's own
#                               (build-site.sh)
#   install-deps.sh windows     build, plus the MinGW-w64 cross compilers, Wine, NSIS, the tools
#                               of the Windows icon and installer test (the locales' sources:
#                               an Arabic Windows user's test makes its locale), Python (which
#                               reads Qt's notices), and the source packages' index (Qt for Windows is
#                               built from Debian's qt6-base source)
set -euo pipefail

build=(cmake ninja-build g++ pkg-config googletest libgtest-dev libbenchmark-dev
       qt6-base-dev qt6-translations-l10n libgl-dev fonts-noto-ui-core fonts-hosny-amiri
       fonts-dejavu-core
       librsvg2-bin desktop-file-utils appstream dpkg-dev lintian xvfb xauth x11-utils xdotool
       xclip weston qt6-wayland reuse orca speech-dispatcher openbox dbus-daemon dbus-x11 at-spi2-core
       debhelper devscripts xz-utils procps man-db libicu-dev)
# The start-up benchmark watches and types through Xlib's XTest and XDamage extensions.
bench_x11=(libx11-dev libxtst-dev libxdamage-dev)
packages=("${build[@]}")
case "${1:-build}" in
    build) ;;
    ci) packages+=(clang libclang-rt-14-dev clang-format clang-tidy "${bench_x11[@]}") ;;
    screenshot) packages+=(xvfb xauth x11-utils xdotool imagemagick zopfli) ;;
    bench) packages+=(xvfb x11-utils dbus-daemon "${bench_x11[@]}") ;;
    web) packages+=(emscripten brotli python3-fonttools python3-brotli pngquant chromium) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 wine64-preloader nsis
                        icoutils python3 xclip imagemagick locales) ;;
    *) echo "usage: $0 [build|ci|screenshot|bench|web|windows]" >&2; exit 2 ;;
esac

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Another apt or an unattended upgrade may hold the lock: wait for it, up to ten minutes.
apt=(apt-get -o DPkg::Lock::Timeout=600)

# Source packages come from the same archives as the binary ones: each deb entry gets its
# deb-src twin, once.
if [ "${1:-build}" = windows ] && ! grep -rqs '^\(Types: \)\?deb-src' /etc/apt/sources.list \
        /etc/apt/sources.list.d/; then
    echo "Adding the source packages of the configured archives"
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -e "$list" ] && sed 's/^Types: deb$/Types: deb-src/' "$list"
        echo
    done | "${sudo[@]}" tee /etc/apt/sources.list.d/qelvaran-deb-src.sources >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${sudo[@]}" tee /etc/apt/sources.list.d/qelvaran-deb-src.list >/dev/null
    fi
    "${sudo[@]}" "${apt[@]}" update -q
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
"${sudo[@]}" "${apt[@]}" update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
