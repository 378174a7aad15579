// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/hijri.h"

namespace qelvaran {

// The three entry texts of a whole date found in a text, day first.
struct WholeDate {
    std::string day;    // the digits as written
    std::string month;  // the digits as written, or a named month's number in the day's digits
    std::string year;   // the digits as written
    // The calendar the text names by a mark («هـ», «م») or a month's name; nothing when it
    // names none.
    std::optional<Calendar> calendar;
};

// Reads a whole date from a UTF-8 text as people copy one: day, month and year apart by / - .
// blanks, Arabic commas or the Arabic date separator, in Western, Arabic-Indic, Persian or
// full-width digits; the year first when it has four digits; or a month by its name, in the
// families Arabic readers use (Egyptian and Gulf, Levantine and Iraqi, Maghrebi), in English,
// or a Hijri month. Other words and marks around the date are passed over. The day always
// comes before the month: nothing is swapped. Nothing when the text holds anything but one
// day, one month and one year, or names two calendars.
std::optional<WholeDate> readWholeDate(std::string_view text);

}  // namespace qelvaran
