// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

// The fixed data of a reading: zodiac signs, the 28-year cycle of year codes, the month
// keys and the weekday totals.
namespace qelvaran {

// A sign runs from fromDay of firstMonth to toDay of secondMonth.
struct SignRange {
    std::string_view key;
    int firstMonth;
    int fromDay;
    int secondMonth;
    int toDay;
};

// In the order in which the rows are tested.
inline constexpr std::array<SignRange, 12> kSignTable{{
    {"الحمل", 3, 22, 4, 20},
    {"الثور", 4, 21, 5, 21},
    {"الجوزاء", 5, 22, 6, 21},
    {"السرطان", 6, 22, 7, 23},
    {"الأسد", 7, 24, 8, 23},
    {"العذراء", 8, 24, 9, 23},
    {"الميزان", 9, 24, 10, 23},
    {"العقرب", 10, 24, 11, 22},
    {"القوس", 11, 23, 12, 22},
    {"الجدى", 12, 23, 1, 20},
    {"الدلو", 1, 21, 2, 19},
    {"الحوت", 2, 20, 3, 21},
}};

// Marks the year codes of leap years.
inline constexpr double kLeapMark = 1000;

// The years start, start + 28, ..., start + 1988 share one code: a weekday offset, plus
// kLeapMark for leap years.
struct CycleList {
    int start;
    double code;
};
inline constexpr int kCycleLength = 28;
inline constexpr int kCycleSpan = 1988;  // 71 cycles: 72 years a list

// In search order.
inline constexpr std::array<CycleList, 28> kCycleLists{{
    {1, 0},  {7, 0},  {18, 0},    {2, 1},     {13, 1},    {19, 1},    {3, 2},
    {14, 2}, {25, 2}, {4, 1003},  {5, 5},     {11, 5},    {22, 5},    {6, 6},
    {17, 6}, {23, 6}, {8, 1001},  {15, 3},    {9, 3},     {26, 3},    {10, 4},
    {21, 4}, {27, 4}, {12, 1006}, {16, 1004}, {20, 1002}, {24, 1000}, {28, 1005},
}};

// Years the 28-year cycle gets wrong. The cycle repeats the calendar only from 1901 on:
// 1900 is no leap year, and 1 January 1900 was a Monday.
struct YearCode {
    int year;
    double code;
};
inline constexpr std::array<YearCode, 1> kYearsOutsideCycle{{{1900, 1}}};

constexpr unsigned monthSet(std::initializer_list<int> months) {
    unsigned set = 0;
    for (const int month : months) {
        set |= 1U << month;
    }
    return set;
}

struct MonthKeyRow {
    unsigned months;  // a monthSet
    double key;
};

// For years whose code has no leap mark; in test order.
inline constexpr std::array<MonthKeyRow, 7> kCommonMonthKeys{{
    {monthSet({1, 10}), 0},
    {monthSet({2, 3, 11}), 3},
    {monthSet({9, 12}), 5},
    {monthSet({5}), 1},
    {monthSet({6}), 4},
    {monthSet({4, 7}), 6},
    {monthSet({8}), 2},
}};

// For leap years: from March on, one more than in a common year. A month outside 1 to 12
// has no key here and leads to the error display.
inline constexpr std::array<MonthKeyRow, 7> kLeapMonthKeys{{
    {monthSet({1, 4, 7}), 0},
    {monthSet({2, 8}), 3},
    {monthSet({3, 11}), 4},
    {monthSet({5}), 2},
    {monthSet({10}), 1},
    {monthSet({6}), 5},
    {monthSet({9, 12}), 6},
}};

// The totals first, first + 7, ..., last name the weekday.
struct WeekdayRange {
    std::string_view key;
    int first;
    int last;
};

// In test order. Monday and Wednesday are spelt as the result labels expect them.
inline constexpr std::array<WeekdayRange, 7> kWeekdayTable{{
    {"الأحد", 1, 43},
    {"الاتنين", 2, 37},
    {"الثلاثاء", 3, 38},
    {"الاربعاء", 4, 39},
    {"الخميس", 5, 40},
    {"الجمعة", 6, 41},
    {"السبت", 7, 42},
}};

inline constexpr std::array<std::string_view, 9> kDigitKeys{"1", "2", "3", "4", "5",
                                                            "6", "7", "8", "9"};

inline constexpr std::string_view kErrorText = "إحنا هنستهبل";
inline constexpr double kErrorFontSize = 40;

}  // namespace qelvaran
