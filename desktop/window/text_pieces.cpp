// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/text_pieces.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace qelvaran::ui {
namespace {

using Pieces = std::vector<TextPiece>;

// Segments between consecutive boundaries that Unicode's rules find; each step moves forward,
// so the walk ends at the text's end.
Pieces segments(const QString& text, QTextBoundaryFinder::BoundaryType type) {
    Pieces pieces;
    QTextBoundaryFinder finder(type, text);
    int start = 0;
    // At the end toNextBoundary() gives -1, which fails the test; an empty text therefore yields
    // no piece. For "ab" by grapheme the boundaries 1, 2, -1 give [0, 1) and [1, 2).
    for (auto next = finder.toNextBoundary(); next > start;
         start = static_cast<int>(next), next = finder.toNextBoundary()) {
        pieces.push_back({start, static_cast<int>(next)});
    }
    return pieces;
}

// Blanks belong to no piece, so unlike the other kinds words leave gaps that at() has to settle: "
// ab c" gives [1, 3) and [4, 5). Punctuation stays with the word it touches.
Pieces words(const QString& text) {
    Pieces pieces;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length;) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < length && !text.at(i).isSpace()) {
            ++i;
        }
        pieces.push_back({start, i});
    }
    return pieces;
}

// The drawn lines; starts outside the text or out of order are passed over.
Pieces lines(const QString& text, const QList<int>& lineStarts) {
    Pieces pieces;
    const int length = static_cast<int>(text.size());
    for (const int start : lineStarts) {
        const int from = pieces.empty() ? 0 : pieces.back().end;
        // With length 10 and starts 0, 4, 4, 7, the 0 and the second 4 are passed over, leaving
        // [0, 4) and [4, 7); the piece after the loop adds [7, 10). Requiring start < length keeps
        // that last piece from being empty.
        if (start > from && start < length) {
            pieces.push_back({from, start});
        }
    }
    if (length > 0) {
        pieces.push_back({pieces.empty() ? 0 : pieces.back().end, length});
    }
    return pieces;
}

Pieces piecesOf(const QString& text, QAccessible::TextBoundaryType boundary,
                const QList<int>& lineStarts) {
    switch (boundary) {
        case QAccessible::CharBoundary:
            return segments(text, QTextBoundaryFinder::Grapheme);
        case QAccessible::WordBoundary:
            return words(text);
        case QAccessible::SentenceBoundary:
            return segments(text, QTextBoundaryFinder::Sentence);
        case QAccessible::LineBoundary:
            return lines(text, lineStarts);
        case QAccessible::ParagraphBoundary:
        case QAccessible::NoBoundary:
            break;
    }
    // An empty text gives no piece rather than an empty one, as the other kinds do.
    return text.isEmpty() ? Pieces{} : Pieces{{0, static_cast<int>(text.size())}};
}

int clamped(const QString& text, int offset) {
    // The length itself is allowed: it is the place after the last character, which no piece
    // holds.
    return std::clamp(offset, 0, static_cast<int>(text.size()));
}

// The piece holding the offset; else, but for a character, the one before it, else the one
// after it; else an empty piece at the offset.
TextPiece at(const Pieces& pieces, int offset, QAccessible::TextBoundaryType boundary) {
    const auto holding = std::ranges::find_if(pieces, [offset](const TextPiece& piece) {
        return piece.start <= offset && offset < piece.end;
    });
    if (holding != pieces.end()) {
        return *holding;
    }
    // Keeping the end of the text as an empty piece lets pieceBefore() return the last grapheme
    // from there. Falling back to that grapheme here would make it return the one before.
    if (boundary == QAccessible::CharBoundary) {
        return {offset, offset};
    }
    // No piece holds the offset, so the one ahead of the first later piece ends at or before it.
    // In "ab  cd", offset 3 finds [4, 6) and steps back to [0, 2). If no piece starts later, the
    // step back is from the end, to the last piece.
    const auto after = std::ranges::find_if(
        pieces, [offset](const TextPiece& piece) { return piece.start >= offset; });
    if (after != pieces.begin()) {
        return *std::prev(after);
    }
    return after != pieces.end() ? *after : TextPiece{offset, offset};
}

}  // namespace

TextPiece pieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  const QList<int>& lineStarts) {
    return at(piecesOf(text, boundary, lineStarts), clamped(text, offset), boundary);
}

TextPiece pieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      const QList<int>& lineStarts) {
    const Pieces pieces = piecesOf(text, boundary, lineStarts);
    const int from = at(pieces, clamped(text, offset), boundary).start;
    // Searching backwards finds the nearest piece first. In "ab cd", offset 4 lies in [3, 5), so
    // from is 3 and the result is [0, 2).
    const auto before =
        std::ranges::find_if(pieces.rbegin(), pieces.rend(),
                             [from](const TextPiece& piece) { return piece.end <= from; });
    return before != pieces.rend() ? *before : TextPiece{from, from};
}

TextPiece pieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                     const QList<int>& lineStarts) {
    const Pieces pieces = piecesOf(text, boundary, lineStarts);
    // Measured from the end of the piece at() chose, not from the offset. In " ab cd", offset 0
    // already stands for [1, 3), so the piece after it is [4, 6).
    const int from = at(pieces, clamped(text, offset), boundary).end;
    const auto after = std::ranges::find_if(
        pieces, [from](const TextPiece& piece) { return piece.start >= from; });
    return after != pieces.end() ? *after : TextPiece{from, from};
}

}  // namespace qelvaran::ui
