// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/reading_text.h"

#include <algorithm>
#include <iterator>

#include "core/character_classes.h"
#include "core/utf8.h"
#include "texts/hijri_words.h"

namespace qelvaran {
namespace {

// Turns a reading into plain text: a date line, then the result slots' paragraphs in the order of
// kShownSlots. copyText joins what readingParts collects, and the slots are only read, so they
// must hold their paragraphs beforehand. Date fields arrive as doubles and lose any fraction here:
// 15.0 prints as 15.
std::string number(double value) {
    return std::to_string(static_cast<long long>(value));
}

std::string dateLine(const BirthDate& date, const std::optional<CalendarDate>& hijri) {
    const std::string caption = "تاريخ الميلاد : ";
    if (hijri) {
        // CalendarDate takes the year first, the reverse of the order shown.
        const CalendarDate gregorian{static_cast<int>(date.year), static_cast<int>(date.month),
                                     static_cast<int>(date.day)};
        return caption + hijriDateLine(*hijri, gregorian);
    }
    return caption + number(date.day) + "/" + number(date.month) + "/" + number(date.year);
}

}  // namespace

std::string trimmedParagraph(std::string_view text) {
    const std::u32string points = codePointsOf(text);
    const auto first = std::find_if_not(points.begin(), points.end(), isBlank);
    // The backward search stops at first, so a text of blanks alone gives an empty range, not a
    // reversed one.
    const auto last = std::find_if_not(points.rbegin(), std::make_reverse_iterator(first), isBlank);
    return utf8Of(std::u32string(first, last.base()));
}

std::vector<std::string> readingParts(const BirthDate& date, const OutputSlots& slots,
                                      const std::optional<CalendarDate>& hijri) {
    std::vector<std::string> parts{dateLine(date, hijri)};
    for (const ShownSlot& shown : kShownSlots) {
        std::string paragraph = trimmedParagraph((slots.*shown.slot).text());
        // A Label7 holding kBlankMarker trims to nothing and is dropped here.
        if (!paragraph.empty()) {
            parts.push_back(std::move(paragraph));
        }
    }
    return parts;
}

std::string copyText(const BirthDate& date, const OutputSlots& slots,
                     const std::optional<CalendarDate>& hijri) {
    std::string text;
    for (const std::string& part : readingParts(date, slots, hijri)) {
        // The date line is never empty, so only the first part goes without a separator.
        text += (text.empty() ? "" : "\n\n") + part;
    }
    return text;
}

}  // namespace qelvaran
