// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/hijri.h"
#include "core/output_slot.h"
#include "core/reading.h"

// The date of the three boxes read in the calendar chosen, or refused with the boxes at fault.
namespace qelvaran {

// The boxes' texts, in UTF-8, as they hold them.
struct EntryTexts {
    std::string day;
    std::string month;
    std::string year;
};

// A box that holds anything but digits and blanks, which no box keeps.
struct NotDigits {
    friend bool operator==(NotDigits, NotDigits) = default;
};

// A rule the date broke, and the box it concerns.
struct Fault {
    DateField field;
    std::variant<NotDigits, ValidityRule, HijriRule> rule;

    friend bool operator==(const Fault&, const Fault&) = default;
};

struct EnteredDate {
    Calendar calendar = Calendar::Gregorian;
    BirthDate typed;     // the numbers of the boxes, in the calendar chosen
    ReadingState state;  // the reading of the Gregorian day
    // The Hijri date read, when a Hijri date was read.
    std::optional<CalendarDate> hijri;
    // Nothing when the date was read. Otherwise the box at fault first, with the first rule the
    // date broke; then each other box whose own range is broken, in the order of the boxes.
    std::vector<Fault> faults;

    // Whether the labels show the date's paragraphs.
    bool read() const { return faults.empty(); }
};

// Reads the boxes' date in the calendar chosen, and writes its keys into the slots as a reading
// does. Each text is first taken as its box would keep it: without the characters no one sees,
// without blanks at its ends, and within the box's limit. A text that no box would keep is a
// fault of its box, and nothing is read. A Gregorian month outside 1 to 12 shows the error
// display, and is the month's fault.
EnteredDate readEnteredDate(const EntryTexts& texts, Calendar calendar, OutputSlots& slots);

// The calendar after a whole date was pasted: the one its text names, or else the one chosen.
constexpr Calendar calendarAfterPaste(std::optional<Calendar> named, Calendar chosen) {
    return named.value_or(chosen);
}

}  // namespace qelvaran
