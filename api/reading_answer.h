// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/entered_date.h"
#include "core/hijri.h"
#include "texts/reading_text.h"

// Everything a front end shows after «الصفات», in one call. What it promises:
// - The same boxes, calendar and texts give the same answer, byte for byte, on every platform.
// - Each box's text is taken as the window's box would keep it (see core/entry_text.h).
// - The four paragraphs come top to bottom, with their captions; a paragraph left blank has
//   empty texts. A Gregorian month outside 1 to 12 shows the error display as the last one.
// - A refused date has its faults, the box at fault first; its reason says what to type.
// - Every text is UTF-8 and has a spoken form, for a screen reader.
// kAnswerVersion rises whenever a C call's arguments or a field change their meaning or go.
namespace qelvaran {

inline constexpr int kAnswerVersion = 2;

struct AnsweredParagraph {
    std::string_view caption;
    std::string text;    // trimmed; empty for a paragraph left blank
    std::string spoken;  // the same for the ear
};

struct AnsweredFault {
    DateField field;
    std::string reason;  // what to type instead
    std::string spoken;
};

struct ReadingAnswer {
    // The date was read: the paragraphs are its traits, and it can be copied.
    bool read = false;
    Calendar calendar = Calendar::Gregorian;
    // One for each slot shown, in the order shown.
    std::array<AnsweredParagraph, kShownSlots.size()> paragraphs;
    std::vector<AnsweredFault> faults;
    // For a Hijri date read: «21/11/1410 هـ ، يوافق 15/6/1990 م», and the same for the ear.
    std::string hijriLine;
    std::string hijriLineSpoken;
    // The plain text a copy puts on the clipboard; empty when nothing was read.
    std::string copyText;
};

ReadingAnswer answerReading(const EntryTexts& boxes, Calendar calendar);

}  // namespace qelvaran
