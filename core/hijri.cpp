// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/hijri.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <utility>

#include "core/number_text.h"

namespace qelvaran {
namespace {

// One row a Hijri year from 1317: bit m - 1 set when month m has 30 days, else 29. The
// lengths are those of the Umm al-Qura calendar as ICU's islamic-umalqura calendar gives
// them; a test compares every day of the range with it.
constexpr std::array<std::uint16_t, kLastHijriYear - kFirstHijriYear + 1> kMonthsOf30{
    {0x2AD, 0x56D, 0xB5A, 0x752, 0xF25, 0xE8A, 0xD16, 0xA56, 0xAB5, 0x6B4, 0xDA9, 0xB92, 0xB25,
     0x64B, 0xA9B, 0x35A, 0x6D9, 0x5D4, 0xDA5, 0xD4A, 0xA95, 0x536, 0x975, 0x2F4, 0x6E9, 0x6D4,
     0x6A9, 0x535, 0x25D, 0x4BD, 0x9BA, 0x3B4, 0xB69, 0xB2A, 0xA55, 0x4AD, 0xA5D, 0x2DA, 0x6D9,
     0xEAA, 0xE94, 0xD2A, 0xC56, 0x4AE, 0xA6D, 0x56A, 0xD55, 0xD4A, 0xA93, 0x52B, 0xA5B, 0x53A,
     0x6B5, 0xEA9, 0xD52, 0xD29, 0xA55, 0x4AD, 0x56D, 0xAEA, 0x6E4, 0xED1, 0xDA2, 0xAAA, 0x95A,
     0x2DA, 0x5B9, 0xBB2, 0x764, 0x6C9, 0x555, 0x2AB, 0x4DB, 0xABA, 0x5B4, 0xDA9, 0xD52, 0xAA5,
     0x92D, 0x26D, 0x8ED, 0x2DA, 0xAD5, 0xAA5, 0xA4B, 0x497, 0x937, 0x2B6, 0x975, 0xD69, 0xD52,
     0xC95, 0x92B, 0x25B, 0x4DB, 0x9D5, 0x5D2, 0xDA5, 0xD4A, 0xA95, 0x54D, 0xAAD, 0x3AA, 0xBD2,
     0xBC4, 0xB89, 0xA95, 0x52D, 0x5AD, 0xB6A, 0x6D4, 0xDC9, 0xD92, 0xAA6, 0x956, 0x2AE}};

// 1 Muharram 1317 was 11 May 1899.
constexpr std::chrono::sys_days kFirstDay{std::chrono::year{1899} / 5 / 11};

// Guards the table index in lengthOf: a year outside the table must be stopped here before its row
// is looked up.
bool isKnownYear(int year) {
    return year >= kFirstHijriYear && year <= kLastHijriYear;
}

// Tests no argument itself. The year must have a row and the month must be 1 to 12, as the
// subtraction and the shift count both rely on it.
int lengthOf(int year, int month) {
    const std::uint16_t row = kMonthsOf30[static_cast<std::size_t>(year - kFirstHijriYear)];
    return ((row >> (month - 1)) & 1U) != 0 ? 30 : 29;
}

}  // namespace

// Gives 0 for a year or month that is not known, which no real month has, so a caller can test for
// it. The range tests stand first so that lengthOf runs only on valid arguments.
int hijriMonthLength(int year, int month) {
    return isKnownYear(year) && month >= 1 && month <= 12 ? lengthOf(year, month) : 0;
}

// Counts the days from the first day of the table to the date, then lets <chrono> turn the sum
// into a Gregorian date. Day 5 of month 1 of 1317 is 4 days on, 15 May 1899.
std::optional<CalendarDate> gregorianOfHijri(const CalendarDate& hijri) {
    const int length = hijriMonthLength(hijri.year, hijri.month);
    if (length == 0 || hijri.day < 1 || hijri.day > length) {
        return std::nullopt;
    }
    int days = hijri.day - 1;
    for (int year = kFirstHijriYear; year <= hijri.year; ++year) {
        // The date's own year adds only the months before its own: for month 3 of 1318, all 12
        // months of 1317 count, then 2 of 1318.
        const int months = year == hijri.year ? hijri.month - 1 : 12;
        for (int month = 1; month <= months; ++month) {
            days += lengthOf(year, month);
        }
    }
    const std::chrono::year_month_day date{kFirstDay + std::chrono::days{days}};
    return CalendarDate{static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                        static_cast<int>(unsigned(date.day()))};
}

// The inverse of gregorianOfHijri: takes whole months off the day count until the rest falls
// inside one.
std::optional<CalendarDate> hijriOfGregorian(const CalendarDate& gregorian) {
    const std::chrono::year_month_day date{
        std::chrono::year{gregorian.year},
        std::chrono::month{static_cast<unsigned>(gregorian.month)},
        std::chrono::day{static_cast<unsigned>(gregorian.day)}};
    // Must come before the conversion to sys_days, which gives no specified result for a date such
    // as 30 February.
    if (!date.ok()) {
        return std::nullopt;
    }
    auto days = (std::chrono::sys_days{date} - kFirstDay).count();
    if (days < 0) {
        return std::nullopt;
    }
    for (int year = kFirstHijriYear; year <= kLastHijriYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int length = lengthOf(year, month);
            if (days < length) {
                // The rest counts from 0 and days of the month from 1: 15 May 1899 leaves 4 in the
                // first month, so day 5.
                return CalendarDate{year, month, static_cast<int>(days) + 1};
            }
            days -= length;
        }
    }
    // The day lies after the last month of the table.
    return std::nullopt;
}

// Reports only the first rule broken, testing day, month and year in that order.
HijriReading readHijriDate(double day, double month, double year) {
    const auto within = [](double x, int first, int last) {
        // NaN fails the comparisons, and whatever passes converts to int exactly.
        return isWhole(x) && x >= first && x <= last;
    };
    if (!within(day, 1, 30)) {
        return {HijriRule::DayRange};
    }
    if (!within(month, 1, 12)) {
        return {HijriRule::MonthRange};
    }
    if (!within(year, kFirstHijriYear, kLastHijriYear)) {
        return {HijriRule::YearRange};
    }
    const CalendarDate hijri{static_cast<int>(year), static_cast<int>(month),
                             static_cast<int>(day)};
    // The range first: a day outside it is told the range, not its month's length, which
    // would send the reader to another day that is outside it too.
    const auto order = [](const CalendarDate& d) { return (d.year * 100 + d.month) * 100 + d.day; };
    // Month and day stay below 100, so these numbers sort as the dates do: day 1 of month 1 of
    // 1400 is 14000101.
    if (order(hijri) < order(kFirstHijriDay) || order(hijri) > order(kLastHijriDay)) {
        return {HijriRule::OutsideYears};
    }
    const auto gregorian = gregorianOfHijri(hijri);
    // The ranges are settled by now, so only day 30 of a 29-day month ends here.
    if (!gregorian) {
        return {HijriRule::MonthLength};
    }
    return {HijriRule::None, *gregorian};
}

// Finds every box out of range, where readHijriDate stops at the first: day 31 with month 13 gives
// both DayRange and MonthRange.
std::vector<HijriRule> brokenHijriRanges(double day, double month, double year) {
    // Each number beside the other two of a day well inside the years known.
    constexpr double kValidDay = 1;
    constexpr double kValidMonth = 1;
    constexpr double kValidYear = 1400;
    const std::array<std::pair<HijriRule, HijriRule>, 3> probes{{
        {readHijriDate(day, kValidMonth, kValidYear).brokenRule, HijriRule::DayRange},
        {readHijriDate(kValidDay, month, kValidYear).brokenRule, HijriRule::MonthRange},
        {readHijriDate(kValidDay, kValidMonth, year).brokenRule, HijriRule::YearRange},
    }};
    std::vector<HijriRule> broken;
    for (const auto& [found, range] : probes) {
        // A probe may break another rule, such as OutsideYears for a year at the edge of the
        // range; that is not counted.
        if (found == range) {
            broken.push_back(range);
        }
    }
    return broken;
}

}  // namespace qelvaran
