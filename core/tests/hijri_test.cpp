// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/hijri.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qelvaran {
namespace {

// Checks the conversion between Hijri and Gregorian dates, the limits of its table and the reading
// of three typed numbers. Known pairs of dates run through both converters, and dates that do not
// exist or lie outside the table must give an empty result. The reading tests expect a Gregorian
// day or the rule broken, and a last test maps rules to boxes.
struct SameDay {
    const char* name;
    CalendarDate hijri;
    CalendarDate gregorian;

    // GoogleTest finds this overload through the argument's type and prints the row's name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const SameDay& c, std::ostream* os) { *os << c.name; }
};

class HijriTest : public ::testing::TestWithParam<SameDay> {};

// The same day in both calendars, both ways.
TEST_P(HijriTest, ConvertsBothWays) {
    const SameDay& c = GetParam();
    // Both converters return an optional, and an empty one never equals a date, so a failed
    // conversion fails the check without a dereference.
    EXPECT_EQ(gregorianOfHijri(c.hijri), c.gregorian);
    EXPECT_EQ(hijriOfGregorian(c.gregorian), c.hijri);
}

// The table reaches further back than 1900: 1 Muharram 1317 converts to 11 May 1899 here, while
// the reading test below refuses the same day with OutsideYears.
INSTANTIATE_TEST_SUITE_P(
    Days, HijriTest,
    ::testing::Values(SameDay{"FirstDayOfTheRange", {1317, 8, 29}, {1900, 1, 1}},
                      SameDay{"LastDayOfTheRange", {1432, 1, 25}, {2010, 12, 31}},
                      SameDay{"MidJune1990", {1410, 11, 21}, {1990, 6, 15}},
                      SameDay{"FirstDayOfTheTable", {1317, 1, 1}, {1899, 5, 11}},
                      SameDay{"NewYear1400", {1400, 1, 1}, {1979, 11, 21}}),
    [](const auto& test) { return std::string(test.param.name); });

// Days that are in neither calendar, or outside the years known, convert to nothing.
TEST(HijriLimits, DaysNotInTheCalendarConvertToNothing) {
    EXPECT_FALSE(gregorianOfHijri({1410, 11, 30}).has_value());  // Dhu al-Qa'da 1410 has 29
    EXPECT_TRUE(gregorianOfHijri({1410, 11, 29}).has_value());
    EXPECT_FALSE(gregorianOfHijri({1410, 13, 1}).has_value());
    EXPECT_FALSE(gregorianOfHijri({1410, 1, 0}).has_value());
    EXPECT_FALSE(gregorianOfHijri({1316, 12, 29}).has_value());
    EXPECT_FALSE(gregorianOfHijri({1433, 1, 1}).has_value());
    // 1 Muharram 1317 is 11 May 1899, so the day before it has no Hijri date in the table.
    EXPECT_FALSE(hijriOfGregorian({1899, 5, 10}).has_value());
    EXPECT_FALSE(hijriOfGregorian({1990, 2, 30}).has_value());
    EXPECT_EQ(hijriMonthLength(1410, 11), 29);
    // A month or year outside the table has length 0, which no real month has.
    EXPECT_EQ(hijriMonthLength(1410, 0), 0);
    EXPECT_EQ(hijriMonthLength(1433, 1), 0);
}

// The range's first and last Hijri days are the Gregorian range's.
TEST(HijriLimits, TheRangeIsTheGregorianYears) {
    EXPECT_EQ(hijriOfGregorian({1900, 1, 1}), kFirstHijriDay);
    EXPECT_EQ(hijriOfGregorian({2010, 12, 31}), kLastHijriDay);
}

struct Typed {
    const char* name;
    double day, month, year;
    // Where two rules are broken the order counts: month 0 with year 1990 gives MonthRange, so the
    // month is judged before the year. Day 31 breaks DayRange, while day 30 in a month of 29 days
    // breaks MonthLength.
    HijriRule broken;
    CalendarDate gregorian;  // when nothing is broken

    friend void PrintTo(const Typed& c, std::ostream* os) { *os << c.name; }
};

class HijriReadingTest : public ::testing::TestWithParam<Typed> {};

// The boxes' numbers give the Gregorian day, or the first rule they break and its box.
TEST_P(HijriReadingTest, GivesTheDayOrTheRuleBroken) {
    const Typed& c = GetParam();
    const HijriReading reading = readHijriDate(c.day, c.month, c.year);
    EXPECT_EQ(reading.brokenRule, c.broken);
    // Rows with a broken rule carry an empty date, and nothing is claimed about the day the
    // reading holds then.
    if (c.broken == HijriRule::None) {
        EXPECT_EQ(reading.gregorian, c.gregorian);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boxes, HijriReadingTest,
    ::testing::Values(
        Typed{"MidJune1990", 21, 11, 1410, HijriRule::None, {1990, 6, 15}},
        Typed{"FirstDay", 29, 8, 1317, HijriRule::None, {1900, 1, 1}},
        Typed{"LastDay", 25, 1, 1432, HijriRule::None, {2010, 12, 31}},
        Typed{"ThirtiethOfALongMonth", 30, 1, 1410, HijriRule::None, {1989, 9, 1}},
        Typed{"DayZero", 0, 11, 1410, HijriRule::DayRange, {}},
        Typed{"DayThirtyOne", 31, 11, 1410, HijriRule::DayRange, {}},
        Typed{"DayNotWhole", 1.5, 11, 1410, HijriRule::DayRange, {}},
        Typed{"MonthThirteen", 21, 13, 1410, HijriRule::MonthRange, {}},
        Typed{"MonthZeroBeforeABadYear", 21, 0, 1990, HijriRule::MonthRange, {}},
        Typed{"GregorianYear", 21, 11, 1990, HijriRule::YearRange, {}},
        Typed{"YearBeforeTheTable", 1, 1, 1316, HijriRule::YearRange, {}},
        Typed{"YearAfterTheTable", 1, 1, 1433, HijriRule::YearRange, {}},
        Typed{"ThirtiethOfAShortMonth", 30, 11, 1410, HijriRule::MonthLength, {}},
        Typed{"DayBeforeTheFirst", 28, 8, 1317, HijriRule::OutsideYears, {}},
        Typed{"FirstOfTheFirstYear", 1, 1, 1317, HijriRule::OutsideYears, {}},
        Typed{"DayAfterTheLast", 26, 1, 1432, HijriRule::OutsideYears, {}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(HijriReading, RulesConcernTheirBoxes) {
    EXPECT_EQ(fieldAtFault(HijriRule::None), DateField::None);
    EXPECT_EQ(fieldAtFault(HijriRule::DayRange), DateField::Day);
    EXPECT_EQ(fieldAtFault(HijriRule::MonthLength), DateField::Day);
    EXPECT_EQ(fieldAtFault(HijriRule::MonthRange), DateField::Month);
    EXPECT_EQ(fieldAtFault(HijriRule::YearRange), DateField::Year);
    // OutsideYears blames the year box even where the day decides, as with 28/8/1317, one day
    // before 1 January 1900.
    EXPECT_EQ(fieldAtFault(HijriRule::OutsideYears), DateField::Year);
}

}  // namespace
}  // namespace qelvaran
