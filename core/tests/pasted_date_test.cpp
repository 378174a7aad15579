// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pasted_date.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qelvaran {
namespace {

struct Pasted {
    const char* name;
    const char* text;
    const char* day;  // nullptr: not a whole date
    const char* month;
    const char* year;

    friend void PrintTo(const Pasted& c, std::ostream* os) { *os << c.name; }
};

class PastedDateTest : public ::testing::TestWithParam<Pasted> {};

// A text that holds a whole date gives the three box texts; any other text gives none.
TEST_P(PastedDateTest, GivesTheThreeBoxes) {
    const Pasted& c = GetParam();
    const auto date = readWholeDate(c.text);
    if (c.day == nullptr) {
        EXPECT_FALSE(date.has_value()) << date->day << "/" << date->month << "/" << date->year;
        return;
    }
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->day, c.day);
    EXPECT_EQ(date->month, c.month);
    EXPECT_EQ(date->year, c.year);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shapes, PastedDateTest,
    ::testing::Values(
        Pasted{"Slashes", "15/6/1990", "15", "6", "1990"},
        Pasted{"ArabicIndicDashes", "١٥-٦-١٩٩٠", "١٥", "٦", "١٩٩٠"},
        Pasted{"PersianDigits", "۱۵/۶/۱۹۹۰", "۱۵", "۶", "۱۹۹۰"},
        Pasted{"FullStopsAndZeros", "15.06.1990", "15", "06", "1990"},
        Pasted{"Blanks", "15 6 1990", "15", "6", "1990"},
        Pasted{"ArabicCommas", "15، 6، 1990", "15", "6", "1990"},
        Pasted{"ArabicDateSeparator", "15\u060D6\u060D1990", "15", "6", "1990"},
        Pasted{"IsoYearFirst", "1990-06-15", "15", "06", "1990"},
        Pasted{"YearFirstSlashes", "1990/6/15", "15", "6", "1990"},
        Pasted{"TwoDigitYearGoesToItsBox", "15/6/90", "15", "6", "90"},
        Pasted{"MonthFirstIsNotSwapped", "06/15/1990", "06", "15", "1990"},
        Pasted{"TrailingMeem", "15/6/1990م", "15", "6", "1990"},
        Pasted{"DirectionMarks", "\u200F15/\u200F6/\u200F1990", "15", "6", "1990"},
        Pasted{"WordsAround", "تاريخ الميلاد: 15/6/1990.", "15", "6", "1990"},
        Pasted{"EgyptianName", "15 يونيو 1990", "15", "6", "1990"},
        Pasted{"EgyptianNameOtherSpelling", "15 يونية 1990", "15", "6", "1990"},
        Pasted{"NameInTheDaysDigits", "١٥ يونيو ١٩٩٠", "١٥", "٦", "١٩٩٠"},
        Pasted{"HamzaLeftOut", "3 اغسطس 1985", "3", "8", "1985"},
        Pasted{"WithTheArticle", "3 الأغسطس 1985", "3", "8", "1985"},
        Pasted{"LevantineOneWord", "15 حزيران 1990", "15", "6", "1990"},
        Pasted{"LevantineTwoWords", "2 كانون الثاني 1970", "2", "1", "1970"},
        Pasted{"LevantineWithFinalAlifMaqsura", "2 كانون الثانى 1970", "2", "1", "1970"},
        Pasted{"LevantineOctober", "9 تشرين الأول 2001", "9", "10", "2001"},
        Pasted{"LevantineDecember", "31 كانون الاول 1999", "31", "12", "1999"},
        Pasted{"MaghrebiJuly", "5 جويلية 1962", "5", "7", "1962"},
        Pasted{"MaghrebiAugust", "20 أوت 1955", "20", "8", "1955"},
        Pasted{"MaghrebiFebruaryFinalYa", "1 فيفرى 1950", "1", "2", "1950"},
        Pasted{"MoroccanNovember", "18 نونبر 1956", "18", "11", "1956"},
        Pasted{"EnglishDayFirst", "15 June 1990", "15", "6", "1990"},
        Pasted{"EnglishMonthFirst", "June 15, 1990", "15", "6", "1990"},
        Pasted{"EnglishShort", "15-Jun-1990", "15", "6", "1990"},
        Pasted{"EnglishSept", "Sept 1 1939", "1", "9", "1939"},
        Pasted{"YearBeforeName", "1990 يونيو 15", "15", "6", "1990"},
        Pasted{"OneNumber", "15", nullptr, nullptr, nullptr},
        Pasted{"TwoNumbers", "15/6", nullptr, nullptr, nullptr},
        Pasted{"FourNumbers", "15/6/1990 10:30", nullptr, nullptr, nullptr},
        Pasted{"DayOfThreeDigits", "155/6/1990", nullptr, nullptr, nullptr},
        Pasted{"YearOfFiveDigits", "15/6/19900", nullptr, nullptr, nullptr},
        Pasted{"TwoNamedMonths", "15 يونيو يوليو 1990", nullptr, nullptr, nullptr},
        Pasted{"HijriMark", "21/11/1410 هـ", nullptr, nullptr, nullptr},
        Pasted{"HijriMonth", "21 ذو القعدة 1410", nullptr, nullptr, nullptr},
        Pasted{"Words", "الصفات", nullptr, nullptr, nullptr},
        Pasted{"Empty", "", nullptr, nullptr, nullptr},
        Pasted{"BrokenUtf8", "15/\xD9/1990\xFF", nullptr, nullptr, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
}  // namespace qelvaran
