// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/entered_date.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qelvaran {
namespace {

// One row of the table below. An empty faults list means that the date must be read, and then
// gregorian is compared; for a refused date gregorian stays at its zeros and is not looked at.
struct EnteredCase {
    const char* name;
    // In the order day, month, year.
    EntryTexts texts;
    Calendar calendar;
    // Compared as a vector, so the order of the faults counts as well as their content.
    std::vector<Fault> faults;
    BirthDate gregorian;  // the day read, when it was read

    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const EnteredCase& c, std::ostream* os) { *os << c.name; }
};

class EnteredDateTest : public ::testing::TestWithParam<EnteredCase> {};

// Runs once for each row. The expected faults steer the checks: read() must be true exactly when
// there are none, and the branch taken then checks either the date and the written slots or the
// slots left empty.
TEST_P(EnteredDateTest, TheBoxesAreReadOrRefusedWithTheirFaults) {
    const EnteredCase& c = GetParam();
    OutputSlots slots;
    const EnteredDate entered = readEnteredDate(c.texts, c.calendar, slots);
    EXPECT_EQ(entered.calendar, c.calendar);
    EXPECT_EQ(entered.faults, c.faults);
    EXPECT_EQ(entered.read(), c.faults.empty());
    if (entered.read()) {
        // Exact comparison of doubles works because these are small whole numbers. For a Hijri
        // entry the birth date must already be converted: 21/11/1410 has to arrive here as
        // 15/6/1990.
        EXPECT_EQ(entered.state.birthDate.day, c.gregorian.day);
        EXPECT_EQ(entered.state.birthDate.month, c.gregorian.month);
        EXPECT_EQ(entered.state.birthDate.year, c.gregorian.year);
        // Every paragraph of a date read is written: none is left out without a word.
        for (const OutputSlot* slot : {&slots.Label4, &slots.Label5, &slots.Label6}) {
            EXPECT_FALSE(slot->text().empty());
        }
    } else {
        // Label7 is not checked here, since performReading puts the error text there when the
        // month is outside 1 to 12.
        EXPECT_TRUE(slots.Label4.text().empty());
        EXPECT_TRUE(slots.Label5.text().empty());
    }
    // A refused Hijri entry must leave this empty, and so must a Gregorian one that was read.
    EXPECT_EQ(entered.hijri.has_value(), entered.read() && c.calendar == Calendar::Hijri);
}

constexpr auto kGregorian = Calendar::Gregorian;
constexpr auto kHijri = Calendar::Hijri;

INSTANTIATE_TEST_SUITE_P(
    Dates, EnteredDateTest,
    ::testing::Values(
        EnteredCase{"Gregorian", {"15", "6", "1990"}, kGregorian, {}, {15, 6, 1990}},
        EnteredCase{"ArabicIndic", {"١٥", "٦", "١٩٩٠"}, kGregorian, {}, {15, 6, 1990}},
        // What a phone's keyboard puts around the digits is not the date's.
        EnteredCase{
            "MarksAround", {"\u200F15", "\u200F6\u200F", " 1990\n"}, kGregorian, {}, {15, 6, 1990}},
        EnteredCase{"Hijri", {"21", "11", "1410"}, kHijri, {}, {15, 6, 1990}},
        // A box that holds anything but digits is refused, never read as some number.
        EnteredCase{
            "DayFraction", {"1.5", "6", "1990"}, kGregorian, {{DateField::Day, NotDigits{}}}, {}},
        EnteredCase{"MonthFraction",
                    {"15", "6.5", "1990"},
                    kGregorian,
                    {{DateField::Month, NotDigits{}}},
                    {}},
        EnteredCase{"EveryBoxWrong",
                    {"a", "b", "c"},
                    kHijri,
                    {{DateField::Day, NotDigits{}},
                     {DateField::Month, NotDigits{}},
                     {DateField::Year, NotDigits{}}},
                    {}},
        EnteredCase{"LeapDay",
                    {"29", "2", "1900"},
                    kGregorian,
                    {{DateField::Day, ValidityRule::LeapDay}},
                    {}},
        // The error display makes a bad month the box at fault, whatever else is wrong.
        EnteredCase{"BadMonthAndDay",
                    {"40", "13", "1990"},
                    kGregorian,
                    {{DateField::Month, ValidityRule::MonthRange},
                     {DateField::Day, ValidityRule::DayRange}},
                    {}},
        EnteredCase{
            "EveryRangeBroken",
            {"40", "6", "2020"},
            kGregorian,
            {{DateField::Day, ValidityRule::DayRange}, {DateField::Year, ValidityRule::YearRange}},
            {}},
        EnteredCase{"HijriMonthLength",
                    {"30", "11", "1410"},
                    kHijri,
                    {{DateField::Day, HijriRule::MonthLength}},
                    {}},
        EnteredCase{"HijriRanges",
                    {"31", "13", "1990"},
                    kHijri,
                    {{DateField::Day, HijriRule::DayRange},
                     {DateField::Month, HijriRule::MonthRange},
                     {DateField::Year, HijriRule::YearRange}},
                    {}},
        // A day no month has, in a year whose first months fall before 1900: only the day is
        // at fault.
        EnteredCase{"HijriDayOutsideEveryMonth",
                    {"31", "1", "1317"},
                    kHijri,
                    {{DateField::Day, HijriRule::DayRange}},
                    {}},
        // Past the limit, each box keeps its first digits: two for the day and the month, four
        // for the year.
        EnteredCase{"LongDay", {"123", "6", "1990"}, kGregorian, {}, {12, 6, 1990}},
        EnteredCase{"LongMonth", {"15", "0612", "1990"}, kGregorian, {}, {15, 6, 1990}},
        EnteredCase{"LongYear", {"15", "6", "199012"}, kGregorian, {}, {15, 6, 1990}}),
    [](const auto& test) { return std::string(test.param.name); });

// A converted date exists in two forms, and this test covers the typed one: typed and hijri keep
// 21/11/1410, while state.birthDate holds the Gregorian day.
TEST(EnteredDate, AHijriDateKeepsWhatWasTyped) {
    OutputSlots slots;
    const EnteredDate entered = readEnteredDate({"21", "11", "1410"}, Calendar::Hijri, slots);
    // Stops the test before the optional is dereferenced empty.
    ASSERT_TRUE(entered.hijri.has_value());
    // CalendarDate lists the year first, the reverse of the entry texts above.
    EXPECT_EQ(*entered.hijri, (CalendarDate{1410, 11, 21}));
    EXPECT_EQ(entered.typed.day, 21);
    EXPECT_EQ(entered.typed.year, 1410);
}

}  // namespace
}  // namespace qelvaran
