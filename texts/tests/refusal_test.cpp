// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/refusal.h"

#include <gtest/gtest.h>

#include <ostream>

#include "texts/expansion.h"

namespace qelvaran {
namespace {

struct Refusal {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    DateField field;
    const char* reason;

    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class RefusalTest : public ::testing::TestWithParam<Refusal> {};

// A refused date names the box at fault and says why, in Arabic.
TEST_P(RefusalTest, NamesTheBoxAndTheReason) {
    const Refusal& c = GetParam();
    OutputSlots slots;
    connectKeyExpansion(slots);
    ReadingState state;
    performReading(c.day, c.month, c.year, slots, state);
    EXPECT_EQ(fieldAtFault(state.brokenRule), c.field);
    EXPECT_EQ(refusalReason(state.brokenRule, state.birthDate), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, RefusalTest,
    ::testing::Values(
        Refusal{"Valid", "15", "6", "1990", DateField::None, ""},
        Refusal{"DayZero", "0", "6", "1990", DateField::Day, "اكتب اليوم رقما من 1 إلى 31"},
        Refusal{"DayThirtyTwo", "32", "1", "1990", DateField::Day, "اكتب اليوم رقما من 1 إلى 31"},
        Refusal{"MonthThirteen", "15", "13", "1990", DateField::Month,
                "اكتب الشهر رقما من 1 إلى 12"},
        Refusal{"YearOfTwoDigits", "1", "1", "90", DateField::Year,
                "اكتب السنة بأربعة أرقام ، من 1900 إلى 2010"},
        Refusal{"Year1899", "1", "1", "1899", DateField::Year,
                "اكتب السنة بأربعة أرقام ، من 1900 إلى 2010"},
        Refusal{"Year2011", "1", "1", "2011", DateField::Year,
                "اكتب السنة بأربعة أرقام ، من 1900 إلى 2010"},
        // February's length is the year's: a leap year allows the 29th, a common one not.
        Refusal{"ThirtiethOfFebruaryInALeapYear", "30", "2", "1992", DateField::Day,
                "اكتب يوما من 1 إلى 29 ، فالشهر الثانى من سنة 1992 له 29 يوما"},
        Refusal{"ThirtiethOfFebruaryInACommonYear", "30", "2", "1991", DateField::Day,
                "اكتب يوما من 1 إلى 28 ، فالشهر الثانى من سنة 1991 له 28 يوما"},
        Refusal{"ThirtyFirstOfApril", "31", "4", "1990", DateField::Day,
                "اكتب يوما من 1 إلى 30 ، فالشهر الرابع له 30 يوما"},
        Refusal{"ThirtyFirstOfJune", "31", "6", "1990", DateField::Day,
                "اكتب يوما من 1 إلى 30 ، فالشهر السادس له 30 يوما"},
        Refusal{"ThirtyFirstOfSeptember", "31", "9", "1990", DateField::Day,
                "اكتب يوما من 1 إلى 30 ، فالشهر التاسع له 30 يوما"},
        Refusal{"ThirtyFirstOfNovember", "31", "11", "1990", DateField::Day,
                "اكتب يوما من 1 إلى 30 ، فالشهر الحادى عشر له 30 يوما"},
        Refusal{"LeapDayOf1991", "29", "2", "1991", DateField::Day,
                "اكتب يوما من 1 إلى 28 ، فالشهر الثانى من سنة 1991 له 28 يوما"},
        Refusal{"LeapDayOf1900", "29", "2", "1900", DateField::Day,
                "اكتب يوما من 1 إلى 28 ، فالشهر الثانى من سنة 1900 له 28 يوما"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace qelvaran
