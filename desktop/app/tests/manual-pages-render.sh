#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each manual page as man does, at 50 to 120 columns, and holds the lines to the
# window's own rules: none begins with a mark (، ؛ : . ,), none ends with a lone «و», no word
# is hyphenated, and no example (a date, a command) is cut between two lines. Each sentence has
# at most one colon. groff draws no Arabic vowel mark, so a page may have none to lose.
#   manual-pages-render.sh PAGE...
set -euo pipefail
export LC_ALL=C.UTF-8 MANPAGER=cat
failures=0
for page in "$@"; do
    # Vowel marks (fathatan to sukun, and the dagger alif) in the text, comments aside.
    marked=$(grep -v '^\.\\"' "$page" | grep -nP '[\x{064B}-\x{0652}\x{0670}]' || true)
    if [ -n "$marked" ]; then
        echo "$page: vowel marks, which groff drops:"$'\n'"$marked"
        failures=$((failures + 1))
    fi
    # The examples: the first argument of each italic or bold request, as man draws it.
    mapfile -t examples < <(perl -CSD -ne 'print "$1$2\n" if /^\.(?:I|IR|B|BR) (?:"([^"]+)"|(\S+))/' "$page" |
        sed -e 's/\\~/ /g' -e 's/\\%//g' -e 's/\\-/-/g')
    for width in 50 60 70 80 90 100 110 120; do
        # Bold and underline are drawn by overstriking: keep only the letters.
        rendered=$(MANWIDTH=$width man -l "$page" 2>&1 | sed 's/.\x08//g')
        [ "$(printf '%s\n' "$rendered" | wc -l)" -gt 20 ] || {
            echo "$page at $width columns rendered as: $rendered"; failures=$((failures + 1)); }
        bad=$(printf '%s\n' "$rendered" |
            grep -nP '^\s*[،؛:.,](\s|$)|(^|\s)و\s*$|\x{2010}\s*$|[A-Za-z]-$' || true)
        if [ -n "$bad" ]; then
            echo "$page at $width columns:"$'\n'"$bad"
            failures=$((failures + 1))
        fi
        for example in "${examples[@]}"; do
            # Words joined by \~ may be spread apart, as justified spaces are.
            if ! printf '%s\n' "$rendered" |
                EXAMPLE=$example perl -CSDA -ne '
                    BEGIN { $x = $ENV{EXAMPLE}; utf8::decode($x);
                            $e = join "\\s+", map { quotemeta } split / /, $x; $found = 0 }
                    $found = 1 if /$e/; END { exit !$found }'; then
                echo "$page at $width columns: «$example» is cut between two lines"
                failures=$((failures + 1))
            fi
        done
    done
    # Sentences end at a full stop before a blank or the line's end; the colon of a time or a
    # command's own words aside, each has one colon at most.
    colons=$(MANWIDTH=1000 man -l "$page" 2>&1 | sed 's/.\x08//g' | tr '\n' ' ' |
        perl -CSD -ne 'for (split /(?<=\.)\s+/) { print "$_\n" if (() = / [:：]( |$)/g) > 1 }')
    if [ -n "$colons" ]; then
        echo "$page: a sentence with two colons:"$'\n'"$colons"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "both pages hold the line rules at 50 to 120 columns"
