// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/refusal.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "core/pasted_date.h"
#include "texts/expansion.h"
#include "texts/hijri_words.h"

namespace qelvaran {
namespace {

// Checks what a reader is told when a date is refused: which box is at fault and the exact Arabic
// sentence. Gregorian dates go as typed strings through the full reading, which leaves the broken
// rule and the date in its state; Hijri dates go as numbers straight to their own reader. Both end
// in the same two functions, one that turns the broken rule into a box and one that turns the rule
// and the date into a sentence. The last tests check the lines that show a date in both calendars
// and the names of the Hijri months.
struct Refusal {
    const char* name;
    // Strings, as they would come from the input boxes, so a year can have too few or too many
    // digits.
    const char* day;
    const char* month;
    const char* year;
    DateField field;
    // The whole sentence, compared exactly. A valid date expects an empty one, together with
    // DateField::None.
    const char* reason;

    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

// One test per row of the table below.
class RefusalTest : public ::testing::TestWithParam<Refusal> {};

// A refused date names the box at fault and says why, in Arabic.
TEST_P(RefusalTest, NamesTheBoxAndTheReason) {
    const Refusal& c = GetParam();
    OutputSlots slots;
    connectKeyExpansion(slots);
    ReadingState state;
    performReading(c.day, c.month, c.year, slots, state);
    // Both results are read from the state that the reading filled in, so the reading must run
    // first.
    EXPECT_EQ(fieldAtFault(state.brokenRule), c.field);
    // The date is needed beside the rule because the sentence depends on it: 90 and 1899 both fail
    // on the year, but only the first is told to use four digits.
    EXPECT_EQ(refusalReason(state.brokenRule, state.birthDate), c.reason);
}

// The rows stand on both sides of each limit. Day 32 gets the general range of 1 to 31, while 31
// April gets its own month's 30 days. February's sentence also names the year: 30/2/1992 is
// offered 29 days, 30/2/1991 only 28, and 1900 counts as a common year. The Hijri hint appears for
// 1317 and 1432 but not for 1316 or 1433.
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
        Refusal{"YearOfFiveDigits", "1", "1", "19900", DateField::Year,
                "اكتب السنة بأربعة أرقام ، من 1900 إلى 2010"},
        // A year of four digits was typed in full: only its range is wrong.
        Refusal{"Year1899", "1", "1", "1899", DateField::Year, "اكتب السنة من 1900 إلى 2010"},
        Refusal{"Year2011", "1", "1", "2011", DateField::Year, "اكتب السنة من 1900 إلى 2010"},
        // A year of the Hijri years is offered the Hijri reading.
        Refusal{"HijriYear", "21", "11", "1410", DateField::Year,
                "اكتب السنة من 1900 إلى 2010 ، أو اختر «التاريخ هجرى» إن كانت سنة هجرية"},
        Refusal{"FirstHijriYear", "1", "1", "1317", DateField::Year,
                "اكتب السنة من 1900 إلى 2010 ، أو اختر «التاريخ هجرى» إن كانت سنة هجرية"},
        Refusal{"LastHijriYear", "1", "1", "1432", DateField::Year,
                "اكتب السنة من 1900 إلى 2010 ، أو اختر «التاريخ هجرى» إن كانت سنة هجرية"},
        Refusal{"YearAfterTheHijriYears", "1", "1", "1433", DateField::Year,
                "اكتب السنة من 1900 إلى 2010"},
        Refusal{"YearBeforeTheHijriYears", "1", "1", "1316", DateField::Year,
                "اكتب السنة من 1900 إلى 2010"},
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

// The Hijri counterpart of the table above, with numbers in place of typed strings.
struct HijriRefusal {
    const char* name;
    double day, month, year;
    DateField field;
    const char* reason;

    friend void PrintTo(const HijriRefusal& c, std::ostream* os) { *os << c.name; }
};

// A fixture type of its own, because GoogleTest ties each parameterised fixture to one type of
// parameter.
class HijriRefusalTest : public ::testing::TestWithParam<HijriRefusal> {};

// A refused Hijri date is told in Hijri terms, with the month's own length.
TEST_P(HijriRefusalTest, NamesTheBoxAndTheReason) {
    const HijriRefusal& c = GetParam();
    // The Hijri reader is called directly, so neither output slots nor a reading state are needed.
    const HijriReading reading = readHijriDate(c.day, c.month, c.year);
    // CalendarDate takes year, month, day, the reverse of the row's order. The date passed on is
    // the one typed, since the sentence must speak of the month and year that the reader entered.
    const CalendarDate typed{static_cast<int>(c.year), static_cast<int>(c.month),
                             static_cast<int>(c.day)};
    EXPECT_EQ(fieldAtFault(reading.brokenRule), c.field);
    EXPECT_EQ(refusalReason(reading.brokenRule, typed), c.reason);
}

// A day of 31 is outside every Hijri month and gets the general range, while the 30th of a month
// of 29 days gets that month's name and length. The years 1317 and 1432 are covered only in part,
// from 29 Sha'ban 1317 to 25 Muharram 1432, so 1/1/1317 has an accepted year and is still refused,
// with the year's box named. The Gregorian hint appears for 1900 to 2010 and not for 2011.
INSTANTIATE_TEST_SUITE_P(
    HijriDates, HijriRefusalTest,
    ::testing::Values(
        HijriRefusal{"Valid", 21, 11, 1410, DateField::None, ""},
        HijriRefusal{"DayThirtyOne", 31, 11, 1410, DateField::Day, "اكتب اليوم رقما من 1 إلى 30"},
        HijriRefusal{"MonthThirteen", 1, 13, 1410, DateField::Month, "اكتب الشهر رقما من 1 إلى 12"},
        // A year of the Gregorian years is offered the Gregorian reading.
        HijriRefusal{"GregorianYear", 15, 6, 1990, DateField::Year,
                     "اكتب السنة الهجرية من 1317 إلى 1432 ، أو أزل اختيار «التاريخ هجرى» إن "
                     "كانت سنة ميلادية"},
        HijriRefusal{"FirstGregorianYear", 1, 1, 1900, DateField::Year,
                     "اكتب السنة الهجرية من 1317 إلى 1432 ، أو أزل اختيار «التاريخ هجرى» إن "
                     "كانت سنة ميلادية"},
        HijriRefusal{"LastGregorianYear", 1, 1, 2010, DateField::Year,
                     "اكتب السنة الهجرية من 1317 إلى 1432 ، أو أزل اختيار «التاريخ هجرى» إن "
                     "كانت سنة ميلادية"},
        HijriRefusal{"Year1316", 1, 1, 1316, DateField::Year,
                     "اكتب السنة الهجرية من 1317 إلى 1432"},
        HijriRefusal{"Year1433", 1, 1, 1433, DateField::Year,
                     "اكتب السنة الهجرية من 1317 إلى 1432"},
        HijriRefusal{"HijriYearOfTwoDigits", 1, 1, 10, DateField::Year,
                     "اكتب السنة الهجرية بأربعة أرقام ، من 1317 إلى 1432"},
        HijriRefusal{"Year2011", 1, 1, 2011, DateField::Year,
                     "اكتب السنة الهجرية من 1317 إلى 1432"},
        HijriRefusal{"ThirtiethOfDhuAlQada1410", 30, 11, 1410, DateField::Day,
                     "اكتب يوما من 1 إلى 29 ، فشهر ذى القعدة من سنة 1410 له 29 يوما"},
        HijriRefusal{"ThirtiethOfRabiAlAkhir1400", 30, 4, 1400, DateField::Day,
                     "اكتب يوما من 1 إلى 29 ، فشهر ربيع الآخر من سنة 1400 له 29 يوما"},
        HijriRefusal{"BeforeTheFirstDay", 1, 1, 1317, DateField::Year,
                     "اكتب تاريخا من 29 شعبان 1317 إلى 25 محرم 1432"},
        HijriRefusal{"AfterTheLastDay", 1, 2, 1432, DateField::Year,
                     "اكتب تاريخا من 29 شعبان 1317 إلى 25 محرم 1432"},
        // Outside the range and past its month's 29 days: the range is said, since the 29th
        // it would otherwise offer is outside too.
        HijriRefusal{"ThirtiethBeforeTheFirstDay", 30, 5, 1317, DateField::Year,
                     "اكتب تاريخا من 29 شعبان 1317 إلى 25 محرم 1432"},
        HijriRefusal{"ThirtiethAfterTheLastDay", 30, 2, 1432, DateField::Year,
                     "اكتب تاريخا من 29 شعبان 1317 إلى 25 محرم 1432"}),
    [](const auto& test) { return std::string(test.param.name); });

// The Hijri date comes first and the Gregorian second, both as year, month, day, and the line
// shows them as day, month, year: {1410, 11, 21} becomes 21/11/1410.
TEST(HijriWords, TheDateLineSaysBothCalendars) {
    EXPECT_EQ(hijriDateLine({1410, 11, 21}, {1990, 6, 15}), "21/11/1410 هـ ، يوافق 15/6/1990 م");
    // For the ear in words, since a synthesizer says «/» as "slash".
    EXPECT_EQ(spokenHijriDateLine({1410, 11, 21}, {1990, 6, 15}),
              "يوم 21 من ذي القعدة سنة 1410 هجري ، يُوافِق يوم 15 من الشهر 6 سنة 1990 ميلادي");
    // The first day of the accepted range, where 29 Sha'ban 1317 meets 1 January 1900.
    EXPECT_EQ(spokenHijriDateLine({1317, 8, 29}, {1900, 1, 1}),
              "يوم 29 من شعبان سنة 1317 هجري ، يُوافِق يوم 1 من الشهر 1 سنة 1900 ميلادي");
    EXPECT_EQ(gregorianDayLine({1990, 6, 15}), "يوافق 15/6/1990 م");
    // The numbers just below and just above the months 1 to 12 give an empty name, not an error.
    for (const int outside : {0, 13}) {
        EXPECT_EQ(hijriMonthName(outside), "");
        EXPECT_EQ(hijriMonthGenitive(outside), "");
    }
}

// Every Hijri month by its name: a refusal or a line naming the wrong month would send the
// reader to the wrong page of a calendar. The whole-date reader, with tables of its own, reads
// each name back as its month.
TEST(HijriWords, EveryMonthHasItsName) {
    // Indexed from 0, so month 1 is at index 0. The spelling is the program's own, with an
    // undotted final ya.
    constexpr std::array<std::string_view, 12> kNames{
        "محرم", "صفر",   "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة",
        "رجب",  "شعبان", "رمضان",      "شوال",       "ذو القعدة",    "ذو الحجة"};
    // After a preposition: «من ذى القعدة»; the ear hears «صفر» as the month, not "zero".
    constexpr std::array<std::string_view, 12> kGenitives{
        "محرم", "صفر",   "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة",
        "رجب",  "شعبان", "رمضان",      "شوال",       "ذى القعدة",    "ذى الحجة"};
    // Differs from the genitives in three places: «صفر» gets its vowels, and «ذى» becomes «ذي» in
    // the last two months. «جمادى الأولى» keeps its final letters, which are true alifs. These are
    // the same choices as in the tables of the spoken forms.
    constexpr std::array<std::string_view, 12> kSpokenGenitives{
        "محرم", "صَفَر",   "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة",
        "رجب",  "شعبان", "رمضان",      "شوال",       "ذي القعدة",    "ذي الحجة"};
    for (int month = 1; month <= 12; ++month) {
        const auto at = static_cast<std::size_t>(month - 1);
        const std::string_view name = hijriMonthName(month);
        EXPECT_EQ(name, kNames.at(at)) << month;
        EXPECT_EQ(hijriMonthGenitive(month), kGenitives.at(at)) << month;
        // The words around the name hold it in place, so a name with something missing or added at
        // its end does not match. The search stops at the Hijri year, so the Gregorian date given
        // here may be any date and need not correspond.
        EXPECT_NE(spokenHijriDateLine({1410, month, 1}, {1990, 1, 1})
                      .find("يوم 1 من " + std::string(kSpokenGenitives.at(at)) + " سنة 1410"),
                  std::string::npos)
            << month;
        // Takes the name just returned back through the reader, as in «1 محرم 1410». A spelling
        // changed on one side only would fail here.
        const auto read = readWholeDate("1 " + std::string(name) + " 1410");
        // Fatal, since the lines below read the optional's value.
        ASSERT_TRUE(read.has_value()) << month;
        // The month comes back as text without a leading zero: «صفر» gives "2".
        EXPECT_EQ(read->month, std::to_string(month));
        EXPECT_EQ(read->calendar, Calendar::Hijri);
    }
}

}  // namespace
}  // namespace qelvaran
