// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The Umm al-Qura calendar, the Hijri calendar of Saudi Arabia's official papers, for the
// Hijri years whose days fall within the program's Gregorian years.
namespace qelvaran {

struct CalendarDate {
    int year;
    int month;  // 1 to 12
    int day;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr int kFirstHijriYear = 1317;
inline constexpr int kLastHijriYear = 1432;

// The days of a Hijri month, 29 or 30; 0 for a month outside the years known.
int hijriMonthLength(int year, int month);
// The Gregorian date of a Hijri day; nothing for a day that is not in the calendar.
std::optional<CalendarDate> gregorianOfHijri(const CalendarDate& hijri);
// The Hijri date of a Gregorian day; nothing for a day outside the years known.
std::optional<CalendarDate> hijriOfGregorian(const CalendarDate& gregorian);

}  // namespace qelvaran
