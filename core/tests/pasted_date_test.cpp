// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pasted_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace qelvaran {
namespace {

// Feeds pasted text to readWholeDate and checks the day, month and year texts and the calendar it
// reports, or that it finds no date at all. Two tables drive it, and googletest runs every row as
// a test of its own, handing the row to the test body through GetParam. The first table holds
// complete inputs and covers separators, digit scripts, marks, times and stray numbers; the second
// holds bare month names, which the test body itself sets between a day and a year. Rows share no
// state, so their order carries no meaning to the reader.
struct Pasted {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique among the rows and hold only ASCII letters, digits or underscores; googletest rejects
    // other names when it registers the tests.
    const char* name;
    // Passed to the reader byte for byte. It need not be well-formed UTF-8: the BrokenUtf8 row
    // puts a lone lead byte where the month would stand, and expects no date.
    const char* text;
    const char* day;  // nullptr: not a whole date
    // Always a number, even where the text names the month, and in the digit script of the day: a
    // June name after an Arabic-Indic 15 is expected as the Arabic-Indic 6, after an ASCII 15 as
    // "6".
    const char* month;
    const char* year;
    // The default lets a row end after the year. Such a row still makes a claim: the reader must
    // report no calendar, not fall back on one.
    std::optional<Calendar> calendar{};  // the calendar the text names

    // googletest finds this by argument-dependent lookup when it prints a row. Without it the row
    // would be shown as a dump of its raw bytes.
    friend void PrintTo(const Pasted& c, std::ostream* os) { *os << c.name; }
};

// Needs no set-up of its own; it ties the row type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P must both use.
class PastedDateTest : public ::testing::TestWithParam<Pasted> {};

// A text that holds a whole date gives the three box texts; any other text gives none.
TEST_P(PastedDateTest, GivesTheThreeBoxes) {
    const Pasted& c = GetParam();
    const auto date = readWholeDate(c.text);
    // The day alone decides which kind of row this is. Month and year are not looked at when it is
    // null, so a row that expects no date gives nullptr for all three, and a row that expects one
    // must fill all three.
    if (c.day == nullptr) {
        // The streamed part runs only when the expectation fails, which is when a date was read,
        // so the optional is not dereferenced while empty. The message then shows what the reader
        // took for a date.
        EXPECT_FALSE(date.has_value()) << date->day << "/" << date->month << "/" << date->year;
        return;
    }
    // ASSERT, not EXPECT: it leaves the test body on failure, and the lines below would otherwise
    // dereference an empty optional.
    ASSERT_TRUE(date.has_value());
    // Compared as text, not as a number, so zeros and digit script count: "15.06.1990" must give
    // the month "06", not "6", and Persian digits must come back as Persian digits.
    EXPECT_EQ(date->day, c.day);
    // A whole date need not be one that exists. "06/15/1990" must give day "06" and month "15":
    // the reader keeps day-first order and neither swaps the two nor refuses the month.
    EXPECT_EQ(date->month, c.month);
    // The year keeps the length it was written with: "15/6/90" gives "90", with no century added.
    EXPECT_EQ(date->year, c.year);
    // Compares two optionals, so a missing calendar matches only a missing one. This tells a mark
    // on the date from a letter after a time: a meem straight after 15/6/1990 gives Gregorian,
    // while the same letter after 10:30 means night and leaves the calendar empty.
    EXPECT_EQ(date->calendar, c.calendar);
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
        Pasted{"TrailingMeem", "15/6/1990م", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"DirectionMarks", "\u200F15/\u200F6/\u200F1990", "15", "6", "1990"},
        Pasted{"WordsAround", "تاريخ الميلاد: 15/6/1990.", "15", "6", "1990"},
        Pasted{"EgyptianName", "15 يونيو 1990", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"EgyptianNameOtherSpelling", "15 يونية 1990", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"NameInTheDaysDigits", "١٥ يونيو ١٩٩٠", "١٥", "٦", "١٩٩٠", Calendar::Gregorian},
        Pasted{"HamzaLeftOut", "3 اغسطس 1985", "3", "8", "1985", Calendar::Gregorian},
        Pasted{"WithTheArticle", "3 الأغسطس 1985", "3", "8", "1985", Calendar::Gregorian},
        Pasted{"LevantineOneWord", "15 حزيران 1990", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"LevantineTwoWords", "2 كانون الثاني 1970", "2", "1", "1970", Calendar::Gregorian},
        Pasted{"LevantineWithFinalAlifMaqsura", "2 كانون الثانى 1970", "2", "1", "1970", Calendar::Gregorian},
        Pasted{"LevantineOctober", "9 تشرين الأول 2001", "9", "10", "2001", Calendar::Gregorian},
        Pasted{"LevantineDecember", "31 كانون الاول 1999", "31", "12", "1999", Calendar::Gregorian},
        Pasted{"MaghrebiJuly", "5 جويلية 1962", "5", "7", "1962", Calendar::Gregorian},
        Pasted{"MaghrebiAugust", "20 أوت 1955", "20", "8", "1955", Calendar::Gregorian},
        Pasted{"MaghrebiFebruaryFinalYa", "1 فيفرى 1950", "1", "2", "1950", Calendar::Gregorian},
        Pasted{"MoroccanNovember", "18 نونبر 1956", "18", "11", "1956", Calendar::Gregorian},
        Pasted{"EnglishDayFirst", "15 June 1990", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"EnglishMonthFirst", "June 15, 1990", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"EnglishShort", "15-Jun-1990", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"EnglishSept", "Sept 1 1939", "1", "9", "1939", Calendar::Gregorian},
        Pasted{"YearBeforeName", "1990 يونيو 15", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"OneNumber", "15", nullptr, nullptr, nullptr},
        Pasted{"TwoNumbers", "15/6", nullptr, nullptr, nullptr},
        Pasted{"FourNumbers", "15 6 1990 7", nullptr, nullptr, nullptr},
        Pasted{"FourJoinedNumbers", "15/6/1990/7", nullptr, nullptr, nullptr},
        // A number joined before the three the same way makes them no date either.
        Pasted{"NumberJoinedBefore", "0555-12-03-1990", nullptr, nullptr, nullptr},
        Pasted{"NumberJoinedBeforeByDots", "10.1.2.2010", nullptr, nullptr, nullptr},
        Pasted{"AnAddressIsNoDate", "192.168.1.1", nullptr, nullptr, nullptr},
        Pasted{"TwoJoinedDates", "15/6/1990 - 20/7/1992", nullptr, nullptr, nullptr},
        Pasted{"FirstNumberOfFiveDigits", "19900/6/15", nullptr, nullptr, nullptr},
        // A time of day after the date, as phones and chat programs write it.
        Pasted{"TimeAfterTheDate", "15/6/1990 10:30", "15", "6", "1990"},
        Pasted{"ChatLine", "[15/06/1990, 10:30:12] Ahmed: hello", "15", "06", "1990"},
        Pasted{"IsoDateAndTime", "1990-06-15T10:30:00", "15", "06", "1990"},
        Pasted{"ArabicTimeAtNight", "١٥/٦/١٩٩٠ ١٠:٣٠ م", "١٥", "٦", "١٩٩٠"},
        Pasted{"TimeAtNightAfterAHijriDate", "21/11/1410 هـ 9:15 م", "21", "11", "1410", Calendar::Hijri},
        Pasted{"TimeBeforeTheDate", "10:30 ص 15 يونيو 1990", "15", "6", "1990", Calendar::Gregorian},
        // Three numbers that make a date leave out the numbers and words around them.
        Pasted{"OtherNumbersAround", "DOB 15/06/1990 ID 2345678901", "15", "06", "1990"},
        Pasted{"AWordLikeAMonth", "تاريخ ميلاد الأب: 15/6/1990", "15", "6", "1990"},
        Pasted{"AWordLikeAMonthAmongBlanks", "ميلاد الأب 15 6 1990", "15", "6", "1990"},
        Pasted{"AWordLikeAHalfMonth", "ربيع 15/6/1990", "15", "6", "1990"},
        Pasted{"BlanksAroundTheSeparators", "15 / 6 / 1990", "15", "6", "1990"},
        Pasted{"TwoMarks", "15/6/1990 م هـ", nullptr, nullptr, nullptr},
        Pasted{"DayOfThreeDigits", "155/6/1990", nullptr, nullptr, nullptr},
        Pasted{"YearOfFiveDigits", "15/6/19900", nullptr, nullptr, nullptr},
        Pasted{"TwoNamedMonths", "15 يونيو يوليو 1990", nullptr, nullptr, nullptr},
        Pasted{"HijriMark", "21/11/1410 هـ", "21", "11", "1410", Calendar::Hijri},
        Pasted{"HijriMarkWithoutTatweel", "21/11/1410ه", "21", "11", "1410", Calendar::Hijri},
        Pasted{"HijriWord", "1410/11/21 هجرية", "21", "11", "1410", Calendar::Hijri},
        Pasted{"HijriMonthDhu", "21 ذو القعدة 1410", "21", "11", "1410", Calendar::Hijri},
        Pasted{"HijriMonthDhiWithoutHamza", "٢١ ذي الحجة ١٤١٠ هـ", "٢١", "١٢", "١٤١٠", Calendar::Hijri},
        Pasted{"HijriMonthOneWord", "1 محرم 1400", "1", "1", "1400", Calendar::Hijri},
        Pasted{"HijriSafar", "7 صفر 1390", "7", "2", "1390", Calendar::Hijri},
        Pasted{"HijriRabiAlAwwal", "12 ربيع الأول 1380", "12", "3", "1380", Calendar::Hijri},
        Pasted{"HijriRabiAlThani", "12 ربيع الثانى 1380", "12", "4", "1380", Calendar::Hijri},
        Pasted{"HijriRabiAlAkhir", "12 ربيع الآخر 1380", "12", "4", "1380", Calendar::Hijri},
        Pasted{"HijriJumadaAlUla", "3 جمادى الأولى 1420", "3", "5", "1420", Calendar::Hijri},
        Pasted{"HijriJumadaAlAkhira", "3 جمادى الآخرة 1420", "3", "6", "1420", Calendar::Hijri},
        Pasted{"HijriJumadaAlThaniya", "3 جمادى الثانية 1420", "3", "6", "1420", Calendar::Hijri},
        Pasted{"HijriRamadan", "27 رمضان 1425 هـ", "27", "9", "1425", Calendar::Hijri},
        Pasted{"GregorianMark", "15/6/1990 م", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"GregorianWord", "15/6/1990 ميلادية", "15", "6", "1990", Calendar::Gregorian},
        Pasted{"HijriMonthHalfNamed", "12 ربيع 1380", nullptr, nullptr, nullptr},
        Pasted{"DhuAlone", "21 ذو 1410", nullptr, nullptr, nullptr},
        Pasted{"HijriMonthWithGregorianMark", "21 رجب 1410 م", nullptr, nullptr, nullptr},
        Pasted{"GregorianMonthWithHijriMark", "15 يونيو 1990 هـ", nullptr, nullptr, nullptr},
        Pasted{"BothCalendars", "21/11/1410 هـ = 15/6/1990 م", nullptr, nullptr, nullptr},
        Pasted{"BothCalendarsAsCopied", "21/11/1410 هـ ، يوافق 15/6/1990 م", nullptr, nullptr, nullptr},
        Pasted{"Words", "الصفات", nullptr, nullptr, nullptr},
        Pasted{"Empty", "", nullptr, nullptr, nullptr},
        Pasted{"BrokenUtf8", "15/\xD9/1990\xFF", nullptr, nullptr, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// Every month name the reader knows, as people write it (hamza, madda, «ال», final ya or alif
// maqsura, ta marbuta), read in a date: each gives its own month, in the calendar it belongs to.
struct NamedMonth {
    // Not usable as a test name, since most rows are in Arabic script, so the suite names its
    // tests "Row" and the index. A row put in the middle of the table therefore renames all the
    // tests after it.
    const char* name;
    // Counted from 1 within the row's own calendar, so 1 is January in one and Muharram in the
    // other.
    int month;
    // Not optional, unlike in the first table: a month name by itself must settle the calendar, as
    // the text built from it carries no mark.
    Calendar calendar;

    // Prints the month name beside the bare row number, which is what identifies a failing row.
    friend void PrintTo(const NamedMonth& c, std::ostream* os) { *os << c.name; }
};

class MonthNameTest : public ::testing::TestWithParam<NamedMonth> {};

// Builds a day-first date around the name and reads it back. The row {"Oct", 10, kG} becomes "9
// Oct 2000" and must give "9", "10", "2000" and Gregorian.
TEST_P(MonthNameTest, GivesItsMonth) {
    const NamedMonth& c = GetParam();
    // The year suits the calendar of the row, so that name and year do not contradict each other.
    // It is no substitute for the name: the calendar is still checked on its own below.
    const char* const year = c.calendar == Calendar::Hijri ? "1410" : "2000";
    // The first operand has to be a std::string, because two character pointers cannot be added. A
    // name of two words simply adds another blank to the text, so the reader has to join the words
    // itself.
    const std::string text = std::string("9 ") + c.name + " " + year;
    const auto date = readWholeDate(text);
    // Stops here when nothing was read, as the checks below need a value. The text is printed
    // because the row number alone does not show which spelling failed.
    ASSERT_TRUE(date.has_value()) << text;
    EXPECT_EQ(date->day, "9");
    // std::to_string gives ASCII digits without a leading zero, which fits because the day in the
    // text is an ASCII "9" and a named month follows the day's digits.
    EXPECT_EQ(date->month, std::to_string(c.month)) << text;
    EXPECT_EQ(date->year, year);
    EXPECT_EQ(date->calendar, c.calendar) << text;
}

// Short forms of the two calendars, for the table below only.
constexpr Calendar kG = Calendar::Gregorian;
constexpr Calendar kH = Calendar::Hijri;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryName, MonthNameTest,
    ::testing::Values(
        // Egyptian and Gulf
        NamedMonth{"يناير", 1, kG}, NamedMonth{"فبراير", 2, kG}, NamedMonth{"مارس", 3, kG},
        NamedMonth{"أبريل", 4, kG}, NamedMonth{"مايو", 5, kG}, NamedMonth{"يونيو", 6, kG},
        NamedMonth{"يونيه", 6, kG}, NamedMonth{"يوليو", 7, kG}, NamedMonth{"يوليه", 7, kG},
        NamedMonth{"أغسطس", 8, kG}, NamedMonth{"سبتمبر", 9, kG}, NamedMonth{"أكتوبر", 10, kG},
        NamedMonth{"نوفمبر", 11, kG}, NamedMonth{"ديسمبر", 12, kG},
        // Levantine and Iraqi
        NamedMonth{"كانون الثاني", 1, kG}, NamedMonth{"شباط", 2, kG}, NamedMonth{"آذار", 3, kG},
        NamedMonth{"نيسان", 4, kG}, NamedMonth{"أيار", 5, kG}, NamedMonth{"حزيران", 6, kG},
        NamedMonth{"تموز", 7, kG}, NamedMonth{"آب", 8, kG}, NamedMonth{"أيلول", 9, kG},
        NamedMonth{"تشرين الأول", 10, kG}, NamedMonth{"تشرين الثاني", 11, kG},
        NamedMonth{"كانون الأول", 12, kG},
        // Algerian and Tunisian
        NamedMonth{"جانفي", 1, kG}, NamedMonth{"فيفري", 2, kG}, NamedMonth{"أفريل", 4, kG},
        NamedMonth{"ماي", 5, kG}, NamedMonth{"جوان", 6, kG}, NamedMonth{"جويلية", 7, kG},
        NamedMonth{"أوت", 8, kG},
        // Moroccan
        NamedMonth{"يوليوز", 7, kG}, NamedMonth{"غشت", 8, kG}, NamedMonth{"شتنبر", 9, kG},
        NamedMonth{"نونبر", 11, kG}, NamedMonth{"دجنبر", 12, kG},
        // English, whole and short
        NamedMonth{"January", 1, kG}, NamedMonth{"February", 2, kG}, NamedMonth{"March", 3, kG},
        NamedMonth{"April", 4, kG}, NamedMonth{"May", 5, kG}, NamedMonth{"June", 6, kG},
        NamedMonth{"July", 7, kG}, NamedMonth{"August", 8, kG}, NamedMonth{"September", 9, kG},
        NamedMonth{"October", 10, kG}, NamedMonth{"November", 11, kG},
        NamedMonth{"December", 12, kG}, NamedMonth{"Jan", 1, kG}, NamedMonth{"Feb", 2, kG},
        NamedMonth{"Mar", 3, kG}, NamedMonth{"Apr", 4, kG}, NamedMonth{"Jun", 6, kG},
        NamedMonth{"Jul", 7, kG}, NamedMonth{"Aug", 8, kG}, NamedMonth{"Sep", 9, kG},
        NamedMonth{"Sept", 9, kG}, NamedMonth{"Oct", 10, kG}, NamedMonth{"Nov", 11, kG},
        NamedMonth{"Dec", 12, kG},
        // Hijri, in every spelling the reader knows
        NamedMonth{"محرم", 1, kH}, NamedMonth{"صفر", 2, kH}, NamedMonth{"ربيع الأول", 3, kH},
        NamedMonth{"ربيع الآخر", 4, kH}, NamedMonth{"ربيع الثاني", 4, kH},
        NamedMonth{"جمادى الأولى", 5, kH}, NamedMonth{"جمادى الأول", 5, kH},
        NamedMonth{"جمادى الآخرة", 6, kH}, NamedMonth{"جمادى الآخر", 6, kH},
        NamedMonth{"جمادى الثانية", 6, kH}, NamedMonth{"جمادى الثاني", 6, kH},
        NamedMonth{"جماد الأولى", 5, kH}, NamedMonth{"جماد الأول", 5, kH},
        NamedMonth{"جماد الآخرة", 6, kH}, NamedMonth{"جماد الآخر", 6, kH},
        NamedMonth{"جماد الثانية", 6, kH}, NamedMonth{"رجب", 7, kH}, NamedMonth{"شعبان", 8, kH},
        NamedMonth{"رمضان", 9, kH}, NamedMonth{"شوال", 10, kH}, NamedMonth{"ذو القعدة", 11, kH},
        NamedMonth{"ذي القعدة", 11, kH}, NamedMonth{"ذو الحجة", 12, kH},
        NamedMonth{"ذي الحجة", 12, kH}, NamedMonth{"ذى القعدة", 11, kH},
        NamedMonth{"ذى الحجة", 12, kH},
        // Run together, as web text often writes them
        NamedMonth{"ذوالقعدة", 11, kH}, NamedMonth{"ذيالقعدة", 11, kH},
        NamedMonth{"ذوالحجة", 12, kH}, NamedMonth{"ذيالحجة", 12, kH},
        NamedMonth{"ذىالحجة", 12, kH}),
    [](const auto& test) { return "Row" + std::to_string(test.index); });
// clang-format on

}  // namespace
}  // namespace qelvaran
