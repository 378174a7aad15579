// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/entered_date.h"

#include <array>
#include <string_view>

#include "core/entry_text.h"
#include "core/number_text.h"

namespace qelvaran {
namespace {

// Each other box whose own range is broken, after the box at fault.
template <typename Rule>
void addOtherFaults(const std::vector<Rule>& ranges, std::vector<Fault>& faults) {
    // Needs a fault already in the list, since front() on an empty vector is undefined; both
    // callers push the first broken rule before calling. Comparing boxes rather than rules keeps
    // the first box from being listed twice.
    for (const Rule range : ranges) {
        if (fieldAtFault(range) != faults.front().field) {
            faults.push_back({fieldAtFault(range), range});
        }
    }
}

void readGregorian(const std::array<std::string, 3>& digits, OutputSlots& slots,
                   EnteredDate& entered) {
    performReading(digits[0], digits[1], digits[2], slots, entered.state);
    entered.typed = entered.state.birthDate;
    // The error display outranks brokenRule, so a month such as 13 is put down to the month's box
    // whatever brokenRule holds. Day 40 with month 13 then gives the month first and the day after
    // it.
    const ValidityRule rule =
        entered.state.errorDisplayed ? ValidityRule::MonthRange : entered.state.brokenRule;
    if (rule == ValidityRule::None) {
        return;
    }
    entered.faults.push_back({fieldAtFault(rule), rule});
    const BirthDate& typed = entered.typed;
    addOtherFaults(brokenRanges(typed.day, typed.month, typed.year), entered.faults);
}

// Unlike the Gregorian path, the date is checked before performReading, so a refused date leaves
// the slots and the state untouched.
void readHijri(const std::array<std::string, 3>& digits, OutputSlots& slots, EnteredDate& entered) {
    const BirthDate typed{textToNumber(digits[0]), textToNumber(digits[1]),
                          textToNumber(digits[2])};
    entered.typed = typed;
    const HijriReading hijri = readHijriDate(typed.day, typed.month, typed.year);
    if (hijri.brokenRule != HijriRule::None) {
        entered.faults.push_back({fieldAtFault(hijri.brokenRule), hijri.brokenRule});
        addOtherFaults(brokenHijriRanges(typed.day, typed.month, typed.year), entered.faults);
        return;
    }
    // The Gregorian day, read as if it had been typed.
    const CalendarDate& day = hijri.gregorian;
    // performReading takes texts, so the numbers go back to text. From here state.birthDate holds
    // the Gregorian day, while entered.typed keeps the Hijri numbers.
    performReading(std::to_string(day.day), std::to_string(day.month), std::to_string(day.year),
                   slots, entered.state);
    // The casts lose nothing, because readHijriDate accepts only whole numbers within its ranges.
    // CalendarDate runs year, month, day, the reverse of the boxes.
    entered.hijri = CalendarDate{static_cast<int>(typed.year), static_cast<int>(typed.month),
                                 static_cast<int>(typed.day)};
}

}  // namespace

EnteredDate readEnteredDate(const EntryTexts& texts, Calendar calendar, OutputSlots& slots) {
    EnteredDate entered;
    entered.calendar = calendar;
    // The same index picks the field, its text and its digits, so the three arrays must keep one
    // order.
    constexpr std::array<DateField, 3> kFields{DateField::Day, DateField::Month, DateField::Year};
    const std::array<std::string_view, 3> given{texts.day, texts.month, texts.year};
    std::array<std::string, 3> digits;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (auto kept = enteredDigits(given[i], entryLimit(kFields[i]))) {
            digits[i] = std::move(*kept);
        } else {
            entered.faults.push_back({kFields[i], NotDigits{}});
        }
    }
    // The loop looks at each box before this return, so several can be reported together. An empty
    // box passes here as an empty text.
    if (!entered.faults.empty()) {
        return entered;
    }
    if (calendar == Calendar::Hijri) {
        readHijri(digits, slots, entered);
    } else {
        readGregorian(digits, slots, entered);
    }
    return entered;
}

}  // namespace qelvaran
