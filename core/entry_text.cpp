// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/entry_text.h"

#include <algorithm>
#include <iterator>

#include "core/character_classes.h"
#include "core/number_text.h"
#include "core/utf8.h"

namespace qelvaran {
namespace {

// What no one sees in a date, met in the order of the text: format characters anywhere, and
// the marks that follow a digit.
class UnseenInADate {
  public:
    bool drops(char32_t c) {
        if (isFormatCharacter(c) || (m_afterDigit && isCombiningMark(c))) {
            return true;
        }
        m_afterDigit = isDecimalDigit(c);
        return false;
    }

  private:
    bool m_afterDigit = false;
};

std::u32string withoutUnseen(std::u32string_view text) {
    std::u32string seen;
    UnseenInADate unseen;
    for (const char32_t c : text) {
        if (!unseen.drops(c)) {
            seen.push_back(c);
        }
    }
    return seen;
}

bool isBlankOrPlus(char32_t c) {
    return isBlank(c) || c == U'+';
}

}  // namespace

bool isReadAsDigit(char32_t c) {
    return digitAt(utf8Of(std::u32string_view(&c, 1)), 0).has_value();
}

bool isDateSeparator(char32_t c) {
    return isBlank(c) || c == U'/' || c == U'-' || c == U'.' || c == U'\\' || c == U'\u060C' ||
           c == U'\u060D' || c == U'\u066B';
}

std::u32string cleanedPiece(std::u32string_view piece) {
    const std::u32string seen = withoutUnseen(piece);
    const auto first = std::find_if_not(seen.begin(), seen.end(), isBlank);
    const auto last = std::find_if_not(seen.rbegin(), std::make_reverse_iterator(first), isBlank);
    return {first, last.base()};
}

EntryText cleanedEntryText(std::u32string_view text, std::size_t caret, std::size_t limit) {
    // Each kept code point with its place in the text, so that the caret can follow.
    struct Kept {
        char32_t value;
        std::size_t at;
    };
    std::vector<Kept> kept;
    UnseenInADate unseen;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (unseen.drops(c)) {
            continue;
        }
        if (!(kept.empty() && isBlankOrPlus(c))) {
            kept.push_back({c, i});
        }
    }
    const auto trimEnd = [&kept] {
        while (!kept.empty() && isBlank(kept.back().value)) {
            kept.pop_back();
        }
    };
    trimEnd();

    // Too long: drop the code points just before the caret, then those at the end.
    if (kept.size() > limit) {
        std::size_t excess = kept.size() - limit;
        const auto end = std::find_if(kept.begin(), kept.end(),
                                      [caret](const Kept& k) { return k.at >= caret; });
        const auto fromCaret =
            std::min(excess, static_cast<std::size_t>(std::distance(kept.begin(), end)));
        kept.erase(end - static_cast<std::ptrdiff_t>(fromCaret), end);
        excess -= fromCaret;
        kept.erase(kept.end() - static_cast<std::ptrdiff_t>(excess), kept.end());
        trimEnd();
    }

    EntryText cleaned;
    for (const Kept& k : kept) {
        cleaned.text.push_back(k.value);
        if (k.at < caret) {
            cleaned.caret = cleaned.text.size();
        }
    }
    return cleaned;
}

JudgedPiece judgePiece(std::u32string_view piece) {
    if (auto date = readWholeDate(utf8Of(piece))) {
        return {PieceKind::WholeDate, std::move(date)};
    }
    std::u32string seen = withoutUnseen(piece);
    const auto digits = std::find_if_not(seen.begin(), seen.end(), isBlankOrPlus);
    const bool onlyDigits =
        std::all_of(digits, seen.end(), [](char32_t c) { return isReadAsDigit(c) || isBlank(c); });
    return {onlyDigits ? PieceKind::Digits : PieceKind::NoDate, std::nullopt};
}

KeyOutcome judgeKey(std::u32string_view typed, const BoxAtKey& box) {
    const bool digit = std::all_of(typed.begin(), typed.end(), isReadAsDigit);
    const bool separator = typed.size() == 1 && isDateSeparator(typed.front());
    if (separator && box.hasNext && box.length > 0) {
        // «15/» or «15 » typed in one go: the day is done, the month comes next.
        return KeyOutcome::MoveOn;
    }
    const bool blank = separator && isBlank(typed.front());  // cleaned away, as pasted
    if (!digit && !blank) {
        return KeyOutcome::NotADigit;
    }
    if (blank || box.length < box.limit || box.selection) {
        return KeyOutcome::Take;
    }
    if (box.hasNext && box.nextIsEmpty && box.caretAtEnd) {
        // A date typed in one go («15061990») goes on into the next box while it is empty.
        return KeyOutcome::GoOnIntoNext;
    }
    return KeyOutcome::Full;
}

std::optional<std::string> enteredDigits(std::string_view utf8, std::size_t limit) {
    const std::u32string text = codePointsOf(utf8);
    if (text.empty()) {
        return std::string();
    }
    if (judgePiece(text).kind != PieceKind::Digits) {
        return std::nullopt;
    }
    return utf8Of(cleanedEntryText(cleanedPiece(text), text.size(), limit).text);
}

}  // namespace qelvaran
