#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the desktop's bold faces down to the characters the page shows, as WOFF2.

   subset-fonts.py CHARACTERS_FILE OUT_DIR

Noto Naskh Arabic UI Bold draws every character it has; DejaVu Sans Bold the rest, as
fontconfig gives them on the desktop. A character neither has stops the build."""
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

FACES = [
    Path("/usr/share/fonts/truetype/noto/NotoNaskhArabicUI-Bold.ttf"),
    Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
]
# Blanks and marks of direction draw nothing of their own.
UNDRAWN = {" ", "\u00a0", "\u200e", "\u200f"}


def main() -> int:
    characters, out_dir = Path(sys.argv[1]).read_text(encoding="utf-8"), Path(sys.argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    left = set(characters) - UNDRAWN
    for face in FACES:
        cmap = TTFont(face).getBestCmap()
        # The Arabic face also keeps the blank, so that words are spaced by its own metrics.
        drawn = {c for c in left if ord(c) in cmap} | {" "}
        left -= drawn
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["*"]  # joining forms, ligatures and mark placement
        options.name_IDs = ["*"]         # the copyright and licence stay in the face
        options.notdef_outline = True
        font = subset.load_font(str(face), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text="".join(sorted(drawn)))
        subsetter.subset(font)
        target = out_dir / (face.stem + ".woff2")
        subset.save_font(font, str(target), options)
        print(f"{target.name}: {len(drawn)} characters, {target.stat().st_size} bytes")
    if left:
        print("no face draws: " + " ".join(f"U+{ord(c):04X}" for c in sorted(left)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
