#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page into WEB_BUILD_DIR/site from the engine's modules in WEB_BUILD_DIR/api: the
# npm packages as package-lock.json pins them, the fonts cut down to the characters the page
# shows, the sky and the icons, then the bundle and its service worker.
#   build-site.sh WEB_BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
export QELVARAN_ENGINE_DIR=$build/api QELVARAN_GENERATED_DIR=$build/generated \
    QELVARAN_SITE_DIR=$build/site
cd "$root/web"
# Installed again only when the lock file changed.
if ! cmp -s package-lock.json node_modules/.qelvaran-installed-lock 2>/dev/null; then
    npm ci --no-audit --no-fund
    cp package-lock.json node_modules/.qelvaran-installed-lock
fi
node scripts/generate.js
npx vite build
