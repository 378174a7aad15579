// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes, split at newlines into the day, month and year texts, to a
// reading on plain slots and checks what the slots end with; the bytes go to the entry rules
// as a box's text too.
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/character_classes.h"
#include "core/entered_date.h"
#include "core/entry_text.h"
#include "core/hijri.h"
#include "core/number_text.h"
#include "core/pasted_date.h"
#include "core/reading.h"
#include "core/tables.h"
#include "core/utf8.h"

namespace {

using namespace qelvaran;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok) {
        fail(what);
    }
}

bool isSignKey(std::string_view text) {
    for (const SignRange& row : kSignTable) {
        if (row.key == text) {
            return true;
        }
    }
    return false;
}

bool isWeekdayKey(std::string_view text) {
    for (const WeekdayRange& row : kWeekdayTable) {
        if (row.key == text) {
            return true;
        }
    }
    return false;
}

// "0" to "9": the texts ninthRemainder can leave.
bool isDigitText(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

std::string_view nextField(std::string_view& rest) {
    const auto end = rest.find('\n');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return field;
}

}  // namespace

// The whole input as a pasted text: a whole date read from it is made of the text's own
// digits, the month's unless it was named.
void checkPastedDate(std::string_view text) {
    const auto date = readWholeDate(text);
    if (!date) {
        return;
    }
    check(!date->day.empty() && text.find(date->day) != std::string_view::npos,
          "a pasted day is in the text");
    check(!date->year.empty() && text.find(date->year) != std::string_view::npos,
          "a pasted year is in the text");
    const double month = textToNumber(date->month);
    check(text.find(date->month) != std::string_view::npos || (month >= 1 && month <= 12),
          "a pasted month is in the text or named");
}

// The whole input as a box's text: what a box keeps is within its limit, kept again unchanged,
// and only digits and blanks; the boxes' date read from the three texts refuses or reads.
void checkEntryRules(std::string_view text) {
    for (const DateField field : {DateField::Day, DateField::Year}) {
        const auto kept = enteredDigits(text, entryLimit(field));
        if (!kept) {
            continue;
        }
        const std::u32string points = codePointsOf(*kept);
        check(points.size() <= entryLimit(field), "a box keeps at most its limit");
        check(enteredDigits(*kept, entryLimit(field)) == kept, "what a box keeps, it keeps again");
        for (const char32_t c : points) {
            check(isReadAsDigit(c) || isBlank(c), "a box keeps digits and blanks only");
        }
    }
    const std::u32string points = codePointsOf(text);
    const EntryText cleaned = cleanedEntryText(points, points.size() / 2, 4);
    check(cleaned.text.size() <= 4 && cleaned.caret <= cleaned.text.size(),
          "a cleaned text and its caret stay within the limit");
}

// The three texts as a Hijri date: a day read is a day of the program's years whose Hijri
// date is the one typed.
void checkHijriDate(std::string_view day, std::string_view month, std::string_view year) {
    const double d = textToNumber(day);
    const double m = textToNumber(month);
    const double y = textToNumber(year);
    const HijriReading reading = readHijriDate(d, m, y);
    if (reading.brokenRule != HijriRule::None) {
        return;
    }
    const CalendarDate& read = reading.gregorian;
    check(read.year >= 1900 && read.year <= 2010, "a Hijri date read is in the years");
    check(isValidBirthDate(read.day, read.month, read.year), "a Hijri date reads a valid date");
    const auto back = hijriOfGregorian(read);
    check(back.has_value() && back->day == d && back->month == m && back->year == y,
          "a Hijri date read is the day typed");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    checkPastedDate(rest);
    checkEntryRules(rest);
    const std::string_view dayText = nextField(rest);
    const std::string_view monthText = nextField(rest);
    const std::string_view yearText = nextField(rest);
    checkHijriDate(dayText, monthText, yearText);

    OutputSlots slots;
    ReadingState state;
    performReading(dayText, monthText, yearText, slots, state);

    OutputSlots enteredSlots;
    const EnteredDate entered =
        readEnteredDate({std::string(dayText), std::string(monthText), std::string(yearText)},
                        Calendar::Hijri, enteredSlots);
    check(entered.read() == entered.hijri.has_value(), "a Hijri date read is kept");
    check(entered.read() || !entered.faults.empty(), "a date refused has a box at fault");

    const BirthDate& date = state.birthDate;
    check(date.day == textToNumber(dayText) && date.month == textToNumber(monthText) &&
              date.year == textToNumber(yearText),
          "the birth date holds the three numbers");
    const bool errorShown = slots.Label7.text() == kErrorText;
    check(errorShown == (slots.Label7.fontSize() == kErrorFontSize), "40 points only for the joke");

    if (!isValidBirthDate(date.day, date.month, date.year)) {
        // The failure path: no slot changes, but the joke for a month outside 1 to 12.
        const bool monthOutside = date.month < 1 || date.month > 12;
        check(slots.Label4.text().empty() && slots.Label5.text().empty() &&
                  slots.Label6.text().empty(),
              "an invalid date assigns no key");
        check(monthOutside ? errorShown : slots.Label7.text().empty(),
              "the error display exactly for a month outside 1 to 12");
        return 0;
    }

    if (isWhole(date.day) && isWhole(date.month) && isWhole(date.year)) {
        namespace chr = std::chrono;
        const int d = static_cast<int>(date.day);
        const int m = static_cast<int>(date.month);
        const int y = static_cast<int>(date.year);
        const chr::year_month_day ymd{chr::year{y}, chr::month(unsigned(m)), chr::day(unsigned(d))};
        check(ymd.ok(), "a valid date is a calendar date");
        check(slots.Label6.text() == std::to_string(1 + (d + m + y - 1) % 9), "date number");
        check(slots.Label7.text() == std::to_string(1 + (d - 1) % 9), "day number");
        check(slots.Label4.text() == signOf(d, m), "sign");
        const unsigned weekday = chr::weekday{chr::sys_days{ymd}}.c_encoding();
        check(slots.Label5.text() == kWeekdayTable[weekday].key, "weekday");
        return 0;
    }

    // A fractional date gets past validation only through the engine's own interface (the
    // entry boxes are too short for one): each slot still holds nothing or a text of its kind.
    check(slots.Label4.text().empty() || isSignKey(slots.Label4.text()), "sign slot");
    check(slots.Label5.text().empty() || isWeekdayKey(slots.Label5.text()), "weekday slot");
    check(isDigitText(slots.Label6.text()), "date number slot");
    check(isDigitText(slots.Label7.text()) || errorShown, "day number slot");
    return 0;
}
