#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version and the tarball in a scratch repository: the release's own version on its tag, the
# commit's elsewhere (an older version's tag included), the tarball's own once unpacked (even
# inside another repository); a tree that differs from HEAD, by a change or a file never added,
# is refused, or packed with a warning when asked.
#   versions_follow_the_commit.sh SOURCE-ROOT
set -euo pipefail
source_root=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
repo=$scratch/repo
mkdir -p "$repo/scripts"
cp "$source_root/scripts/version.sh" "$source_root/scripts/make-dist.sh" "$repo/scripts/"
echo 'project(qelvaran VERSION 2.3.4 LANGUAGES CXX)' >"$repo/CMakeLists.txt"
git() { command git -C "$repo" -c user.name=test -c user.email=test@example.org "$@"; }
git init -q
git add .
git commit -qm first

failures=0
expect() {  # expect WHAT ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then
        echo "ok: $1: $2"
    else
        echo "FAILED: $1: got '$2', expected '$3'" >&2
        failures=$((failures + 1))
    fi
}
version() { "$repo/scripts/version.sh"; }

expect "before any tag" "$(version)" "2.3.4+1.g$(git rev-parse --short=7 HEAD)"
git tag v2.3.4
expect "on the release tag" "$(version)" "2.3.4"
echo more >"$repo/NEWS"
git add NEWS
git commit -qm second
second=$(git rev-parse --short=7 HEAD)
expect "one commit after the tag" "$(version)" "2.3.4+1.g$second"

expect "make-dist names the tarball so" \
    "$(basename "$("$repo/scripts/make-dist.sh" "$scratch/out")")" "qelvaran-2.3.4+1.g$second.tar.xz"
mkdir "$scratch/unpacked"
tar -xJf "$scratch/out/qelvaran-2.3.4+1.g$second.tar.xz" -C "$scratch/unpacked"
unpacked=$scratch/unpacked/qelvaran-2.3.4+1.g$second
expect "the unpacked tarball keeps it" "$("$unpacked/scripts/version.sh")" "2.3.4+1.g$second"
# Unpacked inside another repository, as a distribution's packaging repository holds it.
rm "$unpacked/.tarball-version"
mv "$scratch/unpacked" "$repo/unpacked"
expect "inside another repository, without its file" \
    "$("$repo/unpacked/qelvaran-2.3.4+1.g$second/scripts/version.sh")" "2.3.4"
rm -rf "$repo/unpacked"

echo changed >>"$repo/NEWS"
status=0
"$repo/scripts/make-dist.sh" "$scratch/dirty" >/dev/null 2>"$scratch/refusal" || status=$?
expect "a changed tree is refused" "$status" "1"
expect "the refusal names the change" "$(grep -c ' M NEWS' "$scratch/refusal")" "1"
"$repo/scripts/make-dist.sh" "$scratch/dirty" --dirty-ok >/dev/null 2>"$scratch/warning"
expect "asked, it packs HEAD and warns" "$(grep -c WARNING "$scratch/warning")" "1"
expect "HEAD's NEWS, without the change" \
    "$(tar -xOJf "$scratch/dirty/qelvaran-2.3.4+1.g$second.tar.xz" \
        "qelvaran-2.3.4+1.g$second/NEWS")" "more"

git checkout -q -- NEWS

# A source file never added to git would be left out of the tarball too.
echo 'int main() {}' >"$repo/forgotten.cpp"
status=0
"$repo/scripts/make-dist.sh" "$scratch/untracked" >/dev/null 2>"$scratch/refusal" || status=$?
expect "a file never added is refused" "$status" "1"
expect "the refusal names it" "$(grep -c '?? forgotten.cpp' "$scratch/refusal")" "1"
rm "$repo/forgotten.cpp"

# A commit tagged with an older version is no release of the version the source names.
echo third >>"$repo/NEWS"
git commit -qam third
git tag v2.3.3
expect "a tag of an older version makes no release" "$(version)" \
    "2.3.4+2.g$(git rev-parse --short=7 HEAD)"

[ "$failures" -eq 0 ]
