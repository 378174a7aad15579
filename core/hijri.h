// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "core/reading.h"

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

// Which calendar a date is written in.
enum class Calendar { Gregorian, Hijri };

// The Hijri days whose Gregorian days are the program's: 1/1/1900 to 31/12/2010.
inline constexpr CalendarDate kFirstHijriDay{1317, 8, 29};
inline constexpr CalendarDate kLastHijriDay{1432, 1, 25};

// The days of a Hijri month, 29 or 30; 0 for a month outside the years known.
int hijriMonthLength(int year, int month);
// The Gregorian date of a Hijri day; nothing for a day that is not in the calendar.
std::optional<CalendarDate> gregorianOfHijri(const CalendarDate& hijri);
// The Hijri date of a Gregorian day; nothing for a day outside the years known.
std::optional<CalendarDate> hijriOfGregorian(const CalendarDate& gregorian);

// The rules a Hijri date in the boxes must keep, in the order in which they are tested.
enum class HijriRule {
    None,          // the date is read
    DayRange,      // day outside 1 to 30
    MonthRange,    // month outside 1 to 12
    YearRange,     // year outside kFirstHijriYear to kLastHijriYear
    MonthLength,   // the 30th of a month of 29 days
    OutsideYears,  // a day of the years known, but before kFirstHijriDay or after kLastHijriDay
};

// The box a broken rule concerns: a day before or after the range is the year's.
constexpr DateField fieldAtFault(HijriRule rule) {
    switch (rule) {
        case HijriRule::None:
            return DateField::None;
        case HijriRule::DayRange:
        case HijriRule::MonthLength:
            return DateField::Day;
        case HijriRule::MonthRange:
            return DateField::Month;
        case HijriRule::YearRange:
        case HijriRule::OutsideYears:
            return DateField::Year;
    }
    return DateField::None;
}

struct HijriReading {
    HijriRule brokenRule = HijriRule::None;
    CalendarDate gregorian{};  // the day read, when no rule is broken
};

// Reads a Hijri date given as the numbers of the three boxes: its Gregorian day, or the
// first rule it breaks.
HijriReading readHijriDate(double day, double month, double year);
// The ranges of the day, the month and the year that a Hijri date breaks, each judged alone
// and in that order.
std::vector<HijriRule> brokenHijriRanges(double day, double month, double year);

}  // namespace qelvaran
