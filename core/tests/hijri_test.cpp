// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/hijri.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qelvaran {
namespace {

struct SameDay {
    const char* name;
    CalendarDate hijri;
    CalendarDate gregorian;

    friend void PrintTo(const SameDay& c, std::ostream* os) { *os << c.name; }
};

class HijriTest : public ::testing::TestWithParam<SameDay> {};

// The same day in both calendars, both ways.
TEST_P(HijriTest, ConvertsBothWays) {
    const SameDay& c = GetParam();
    EXPECT_EQ(gregorianOfHijri(c.hijri), c.gregorian);
    EXPECT_EQ(hijriOfGregorian(c.gregorian), c.hijri);
}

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
    EXPECT_FALSE(hijriOfGregorian({1899, 5, 10}).has_value());
    EXPECT_FALSE(hijriOfGregorian({1990, 2, 30}).has_value());
    EXPECT_EQ(hijriMonthLength(1410, 11), 29);
    EXPECT_EQ(hijriMonthLength(1410, 0), 0);
    EXPECT_EQ(hijriMonthLength(1433, 1), 0);
}

}  // namespace
}  // namespace qelvaran
