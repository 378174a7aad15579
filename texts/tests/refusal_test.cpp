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
        Refusal{"DayZero", "0", "6", "1990", DateField::Day, "الأيام من 1 إلى 31"},
        Refusal{"DayThirtyTwo", "32", "1", "1990", DateField::Day, "الأيام من 1 إلى 31"},
        Refusal{"MonthThirteen", "15", "13", "1990", DateField::Month, "الشهور من 1 إلى 12"},
        Refusal{"Year1899", "1", "1", "1899", DateField::Year, "السنوات من 1900 إلى 2010"},
        Refusal{"Year2011", "1", "1", "2011", DateField::Year, "السنوات من 1900 إلى 2010"},
        Refusal{"ThirtiethOfFebruary", "30", "2", "1992", DateField::Day,
                "الشهر الثانى لا يزيد على 29 يوما"},
        Refusal{"ThirtyFirstOfApril", "31", "4", "1990", DateField::Day,
                "الشهر الرابع ثلاثون يوما"},
        Refusal{"ThirtyFirstOfJune", "31", "6", "1990", DateField::Day, "الشهر السادس ثلاثون يوما"},
        Refusal{"ThirtyFirstOfSeptember", "31", "9", "1990", DateField::Day,
                "الشهر التاسع ثلاثون يوما"},
        Refusal{"ThirtyFirstOfNovember", "31", "11", "1990", DateField::Day,
                "الشهر الحادى عشر ثلاثون يوما"},
        Refusal{"LeapDayOf1991", "29", "2", "1991", DateField::Day,
                "سنة 1991 ليست كبيسة ، فالشهر الثانى فيها 28 يوما"},
        Refusal{"LeapDayOf1900", "29", "2", "1900", DateField::Day,
                "سنة 1900 ليست كبيسة ، فالشهر الثانى فيها 28 يوما"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace qelvaran
