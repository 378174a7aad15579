#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's browser tests in the system's Chromium, against the site build-site.sh made.
# Screenshots of every state, on a phone and a desktop, go to WEB_BUILD_DIR/screenshots.
#   test-site.sh WEB_BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
export QELVARAN_ENGINE_DIR=$build/api QELVARAN_GENERATED_DIR=$build/generated \
    QELVARAN_SITE_DIR=$build/site QELVARAN_SCREENSHOT_DIR=$build/screenshots \
    QELVARAN_TEST_OUTPUT=$build/test-results
cd "$root/web"
npx playwright test
# Then a blind reader's walk through the page, with Orca.
tests/try-screen-reader.sh "$QELVARAN_SITE_DIR"
