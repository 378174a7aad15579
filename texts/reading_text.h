// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hijri.h"
#include "core/output_slot.h"
#include "core/reading.h"

// A reading as it stands and as it is passed on.
namespace qelvaran {

// The result slots top to bottom as they stand, each with the caption that says what its
// paragraph is about.
struct ShownSlot {
    OutputSlot OutputSlots::*slot;
    std::string_view caption;
};
inline constexpr std::array<ShownSlot, 4> kShownSlots{{
    {&OutputSlots::Label4, "صفات البرج"},              // the sign
    {&OutputSlots::Label6, "صفات رقم تاريخ الميلاد"},  // the whole date's number
    {&OutputSlots::Label5, "صفات يوم الأسبوع"},        // the weekday
    {&OutputSlots::Label7, "صفات رقم يوم الميلاد"},    // the day's number
}};

// A slot's text without the blanks at its ends: empty for a slot left blank.
std::string trimmedParagraph(std::string_view text);

// "تاريخ الميلاد : d / m / y", then each paragraph shown, top to bottom, trimmed; the blank
// ones are left out. A date given in the Hijri calendar is given as both:
// "تاريخ الميلاد : 21/11/1410 هـ ، يوافق 15/6/1990 م".
std::vector<std::string> readingParts(const BirthDate& date, const OutputSlots& slots,
                                      const std::optional<CalendarDate>& hijri = std::nullopt);
// The parts with a blank line between them: the plain text a copy puts on the clipboard.
std::string copyText(const BirthDate& date, const OutputSlots& slots,
                     const std::optional<CalendarDate>& hijri = std::nullopt);

}  // namespace qelvaran
