// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

namespace qelvaran::ui {

// A piece of a text, [start, end) in UTF-16 offsets; empty where there is none.
struct TextPiece {
    int start = 0;
    int end = 0;

    bool operator==(const TextPiece&) const = default;
};

// The pieces a screen reader asks for by offset, at every offset from 0 to the text's length
// included, for every kind of boundary, in a bounded number of steps:
// - a character: one grapheme; at the end of the text, none;
// - a word: a run of characters between blanks; at a blank or at the end, the word before it
//   (or after it, at a leading blank);
// - a sentence: as Unicode segments sentences;
// - a line: from one of `lineStarts`, the offsets where drawn lines begin, to the next; without
//   them, the whole text, which is then one line;
// - a paragraph, or no boundary: the whole text.
// pieceBefore and pieceAfter give the piece of the same kind that ends before, or starts after,
// the piece at the offset.
TextPiece pieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  const QList<int>& lineStarts = {});
TextPiece pieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      const QList<int>& lineStarts = {});
TextPiece pieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                     const QList<int>& lineStarts = {});

}  // namespace qelvaran::ui
