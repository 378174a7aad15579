#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a font's own copyright and licence, as its name table holds them (names 0 and 13),
so that a carried font keeps its whole notice: DejaVu's tells of the Arev glyphs too, which
the distribution's copyright file leaves out.
   font-licence.py FONT OUT"""
import struct
import sys


def names(data):
    """The Windows Unicode names of an OpenType font, by name id."""
    count = struct.unpack_from(">H", data, 4)[0]
    for i in range(count):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        if tag == b"name":
            break
    else:
        sys.exit("font-licence.py: the font has no name table")
    _, records, strings = struct.unpack_from(">HHH", data, offset)
    found = {}
    for i in range(records):
        platform, encoding, _, name, length, at = struct.unpack_from(
            ">HHHHHH", data, offset + 6 + 12 * i)
        if platform == 3 and encoding in (0, 1) and name not in found:
            start = offset + strings + at
            found[name] = data[start:start + length].decode("utf-16-be")
    return found


def main():
    font, out = sys.argv[1:3]
    with open(font, "rb") as f:
        found = names(f.read())
    if 13 not in found:
        sys.exit(f"font-licence.py: {font} states no licence")
    text = found.get(0, "").strip() + "\n\n" + found[13].strip() + "\n"
    with open(out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
