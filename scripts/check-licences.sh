#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lints the licences of the files git tracks, and of nothing else: a packager's debian/ or
# build folder inside the tree is not the project's.
#   check-licences.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 cp --parents -t "$copy")
reuse --root "$copy" lint
