// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/tables.h"
#include "core/tests/recording_slots.h"

namespace qelvaran {
namespace {

using Log = std::vector<std::string>;
// The log line that RecordingSlots writes when Label7 receives kErrorText. A log equal to just
// this entry proves that no other label was assigned on the failure path.
const std::string kJoke = "Label7=" + std::string(kErrorText);

// One row of the table: the raw texts of the three boxes and what the labels must show afterwards.
// The rows fall into three outcomes: a full reading, no assignment at all for a bad date whose
// month is still 1 to 12, and the error text alone when the month is outside that range or is no
// number.
struct ReadingCase {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    // The complete expected log, intermediate writes included. A number divisible by nine writes
    // its label twice, first 0 and then 9, so day 27 gives "Label7=0", "Label7=9".
    Log assignments;
    double label7FontSize;

    // GoogleTest finds this friend through the argument's type and prints the case name in failure
    // messages instead of the whole struct.
    friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }
};

class PerformReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// For 15/6/1990 the sum 2011 leaves 4 after division by nine, which goes to Label6, and the day 15
// leaves 6, which goes to Label7. The sign and the weekday follow in Label4 and Label5. Comparing
// whole logs checks the order as well as the texts.
TEST_P(PerformReadingTest, AssignsKeysInOrderOrTakesTheFailurePath) {
    const ReadingCase& c = GetParam();
    testing::RecordingSlots rec;
    ReadingState state;
    performReading(c.day, c.month, c.year, rec.slots, state);
    EXPECT_EQ(rec.log, c.assignments);
    EXPECT_EQ(rec.slots.Label7.fontSize(), c.label7FontSize);
    // The failure path enlarges Label7 alone, so these three must keep their initial size in the
    // joke cases too.
    for (const OutputSlot* slot : {&rec.slots.Label4, &rec.slots.Label5, &rec.slots.Label6}) {
        EXPECT_EQ(slot->fontSize(), OutputSlot::kInitialFontSize);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Readings, PerformReadingTest,
    ::testing::Values(
        ReadingCase{"MidJune1990", "15", "6", "1990", {"Label6=4", "Label7=6", "Label4=الجوزاء", "Label5=الجمعة"}, 14.25},
        ReadingCase{"BothNumbersDivisibleByNine", "9", "9", "1998", {"Label6=0", "Label6=9", "Label7=0", "Label7=9", "Label4=العذراء", "Label5=الاربعاء"}, 14.25},
        ReadingCase{"DayDivisibleByNine", "27", "1", "1990", {"Label6=2", "Label7=0", "Label7=9", "Label4=الدلو", "Label5=السبت"}, 14.25},
        ReadingCase{"FirstDay", "1", "1", "1900", {"Label6=3", "Label7=1", "Label4=الجدى", "Label5=الاتنين"}, 14.25},
        ReadingCase{"LastDay", "31", "12", "2010", {"Label6=1", "Label7=4", "Label4=الجدى", "Label5=الجمعة"}, 14.25},
        ReadingCase{"ArabicIndicDigits", "١٥", "٦", "١٩٩٠", {"Label6=4", "Label7=6", "Label4=الجوزاء", "Label5=الجمعة"}, 14.25},
        ReadingCase{"ThirtyFirstOfApril", "31", "4", "1990", {}, 14.25},
        ReadingCase{"ThirtiethOfFebruary", "30", "2", "1992", {}, 14.25},
        ReadingCase{"LeapDayOfCommonYear", "29", "2", "1991", {}, 14.25},
        ReadingCase{"LeapDayOf1900", "29", "2", "1900", {}, 14.25},
        ReadingCase{"YearBeforeRange", "1", "1", "1899", {}, 14.25},
        ReadingCase{"YearAfterRange", "1", "1", "2011", {}, 14.25},
        ReadingCase{"DayZero", "0", "5", "1990", {}, 14.25},
        ReadingCase{"LetterYear", "1x", "1", "abcd", {}, 14.25},
        ReadingCase{"DayBeyondTwoDigits", "1003", "1", "1990", {}, 14.25},
        ReadingCase{"MonthThirteen", "15", "13", "1990", {kJoke}, 40},
        ReadingCase{"MonthZero", "15", "0", "1990", {kJoke}, 40},
        ReadingCase{"NegativeMonth", "15", "-1", "1990", {kJoke}, 40},
        ReadingCase{"AllBoxesEmpty", "", "", "", {kJoke}, 40},
        ReadingCase{"MonthOfLettersWithValidDay", "5", "x", "1990", {kJoke}, 40}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(PerformReading, RepeatingTheReadingRepeatsTheAssignments) {
    testing::RecordingSlots rec;
    ReadingState state;
    performReading("15", "6", "1990", rec.slots, state);
    // A copy, because the second reading appends to the same log.
    const Log first = rec.log;
    performReading("15", "6", "1990", rec.slots, state);
    // This date makes four assignments, so two readings must log eight. The second run writes the
    // texts the labels already hold, so this also requires that an unchanged text still fires the
    // change handler.
    ASSERT_EQ(rec.log.size(), 2 * first.size());
    EXPECT_EQ(Log(rec.log.begin() + first.size(), rec.log.end()), first);
}

TEST(PerformReading, LeavesTheWindowLevelReals) {
    testing::RecordingSlots rec;
    ReadingState state;
    performReading("15", "6", "1990", rec.slots, state);
    EXPECT_EQ(state.birthDate.day, 15);
    EXPECT_EQ(state.birthDate.month, 6);
    EXPECT_EQ(state.birthDate.year, 1990);
    // 15 + 6 + 1990 = 2011, and 2011 / 9 = 223.44, whose whole part is 223.
    EXPECT_EQ(state.sum, 2011);
    EXPECT_EQ(state.sumWhole, 223);
    EXPECT_DOUBLE_EQ(state.sumNinths, 2011.0 / 9);
    EXPECT_EQ(state.sumProduct, 5);  // 1990's code 1 plus June's key 4

    performReading("15", "7", "1900", rec.slots, state);
    EXPECT_EQ(state.sumProduct, 7);  // 1900 is common from its code 1; July's key is 6

    // The month is stored even though it is out of range. The state held 7 from the reading
    // before, so finding 13 shows that a failed reading still overwrites it.
    performReading("15", "13", "1990", rec.slots, state);
    EXPECT_EQ(state.birthDate.month, 13);
}

struct OutcomeCase {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    ValidityRule broken;
    // Follows the month, not the broken rule: DayZero and EmptyBoxes both break DayRange, but only
    // the empty month brings up the error text.
    bool errorDisplayed;
};

// The state tells the window what happened without a second look at the date or the labels.
TEST(PerformReading, RecordsTheBrokenRuleAndTheErrorDisplay) {
    using enum ValidityRule;
    // clang-format off
    const OutcomeCase cases[] = {
        {"Valid",        "15", "6",  "1990", None,             false},
        {"DayZero",      "0",  "6",  "1990", DayRange,         false},
        {"MonthThirteen","15", "13", "1990", MonthRange,       true},
        {"EmptyBoxes",   "",   "",   "",     DayRange,         true},
        {"Year2011",     "15", "6",  "2011", YearRange,        false},
        {"April31",      "31", "4",  "1990", AprilThirtyFirst, false},
        {"Leap1900",     "29", "2",  "1900", LeapDay,          false},
    };
    // clang-format on
    testing::RecordingSlots rec;
    ReadingState state;
    for (const OutcomeCase& c : cases) {
        // Each reading overwrites what the one before it recorded.
        performReading(c.day, c.month, c.year, rec.slots, state);
        EXPECT_EQ(state.brokenRule, c.broken) << c.name;
        EXPECT_EQ(state.errorDisplayed, c.errorDisplayed) << c.name;
        // Ties the flag to what the label really shows, so the two cannot drift apart.
        EXPECT_EQ(state.errorDisplayed, rec.slots.Label7.text() == kErrorText) << c.name;
        // The slots are shared by all cases. Without this reset the error text of EmptyBoxes would
        // still stand in Label7 when Year2011, which assigns nothing, is compared.
        rec.slots.Label7.assign("");
    }
}

struct ValidityCase {
    const char* name;
    double day;
    double month;
    double year;
    ValidityRule broken;
};

// When several rules are broken the earliest is reported: day range, then month range, then year
// range. So 0/13/1990 gives DayRange and 1/0/1800 gives MonthRange.
TEST(BrokenValidityRule, FirstRuleBrokenInOrder) {
    using enum ValidityRule;
    // The parameters are reals, so fractions are pinned too: 30.5 April passes, while 29 February
    // of 1992.5 does not count as a leap day. 1900 is a common year here, 2000 a leap year.
    const ValidityCase cases[] = {
        {"FirstDay", 1, 1, 1900, None},
        {"LastDay", 31, 12, 2010, None},
        {"DayZero", 0, 1, 1990, DayRange},
        {"Day32", 32, 1, 1990, DayRange},
        {"DayBeforeMonth", 0, 13, 1990, DayRange},
        {"Month13", 1, 13, 1990, MonthRange},
        {"MonthBeforeYear", 1, 0, 1800, MonthRange},
        {"Year1899", 1, 1, 1899, YearRange},
        {"Year2011", 1, 1, 2011, YearRange},
        {"Feb30", 30, 2, 2000, FebruaryDays},
        {"Apr31", 31, 4, 1990, AprilThirtyFirst},
        {"Jun31", 31, 6, 1990, JuneThirtyFirst},
        {"Sep31", 31, 9, 1990, SeptemberThirtyFirst},
        {"Nov31", 31, 11, 1990, NovemberThirtyFirst},
        {"Apr30", 30, 4, 1990, None},
        {"Jul31", 31, 7, 1990, None},
        {"LeapDay1992", 29, 2, 1992, None},
        {"LeapDay2000", 29, 2, 2000, None},
        {"LeapDay1991", 29, 2, 1991, LeapDay},
        {"LeapDay1900", 29, 2, 1900, LeapDay},
        {"Feb28Of1900", 28, 2, 1900, None},
        {"FractionalDayInRange", 30.5, 4, 1990, None},
        {"FractionalYearLeapDay", 29, 2, 1992.5, LeapDay},
    };
    for (const ValidityCase& c : cases) {
        EXPECT_EQ(brokenValidityRule(c.day, c.month, c.year), c.broken) << c.name;
        // Both functions must give the same verdict on every row.
        EXPECT_EQ(isValidBirthDate(c.day, c.month, c.year), c.broken == None) << c.name;
    }
}

struct SignCase {
    double day;
    double month;
    const char* key;
};

// The rows sit on both sides of a change of sign, such as 21/3 and 22/3. The rows 31/12, 1/1 and
// 20/1 share one key because that sign runs across the turn of the year.
TEST(SignOf, BoundariesOfTheTable) {
    // clang-format off
    const SignCase cases[] = {
        {22, 3, "الحمل"},
        {21, 3, "الحوت"},
        {20, 4, "الحمل"},
        {21, 4, "الثور"},
        {31, 12, "الجدى"},
        {1, 1, "الجدى"},
        {20, 1, "الجدى"},
        {21, 1, "الدلو"},
        {19, 2, "الدلو"},
        {20, 2, "الحوت"},
        {29, 2, "الحوت"},
        {23, 7, "السرطان"},
        {24, 7, "الأسد"},
        {22, 11, "العقرب"},
        {23, 11, "القوس"},
        {22, 12, "القوس"},
    };
    // clang-format on
    for (const SignCase& c : cases) {
        // Comparing whole optionals compares the text by content and turns an empty answer into a
        // failed expectation instead of a read of nothing.
        EXPECT_EQ(signOf(c.day, c.month), std::optional<std::string_view>(c.key))
            << c.day << "/" << c.month;
    }
}

TEST(SignOf, NothingOutsideTheTable) {
    EXPECT_EQ(signOf(21.5, 3), std::nullopt);  // between Pisces' last and Aries' first day
    EXPECT_EQ(signOf(5, 13), std::nullopt);
}

// In these rows leap years carry 1000 on top of a code from 0 to 6, as in 2000 with 1006, and
// common years carry the bare code. 1988 and 2016, 28 years apart, share 1005, but 1872 has 1000
// while 1900 has 1, since 1900 is common.
TEST(YearCode, ListsOfTheCycle) {
    const struct {
        double year = 0;
        std::optional<double> code;
    } cases[] = {
        {1990, 1},
        {2000, 1006},
        {1988, 1005},
        {2008, 1002},
        {2001, 1},
        {2010, 5},
        {1, 0},
        {2016, 1005},
        {1900, 1},
        {1872, 1000},
        {2017, std::nullopt},
        {0, std::nullopt},
        {1990.5, std::nullopt},
        {-27, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(yearCode(c.year), c.code) << c.year;
    }
}

struct WeekdayCase {
    BirthDate date;
    const char* key = nullptr;
    // The year's code without its 1000, plus the month's key, plus one from March on in a leap
    // year. March turns 1900's 1 into 4 but 2000's 6 into 10. In each row this value plus the day
    // minus one, modulo 7, is the weekday counted from Sunday as 0: 25/12/2008 gives 8 + 24 = 32,
    // so 4, Thursday.
    double adjustedCode = 0;
};

TEST(WeekdayOf, CommonAndLeapYears) {
    // clang-format off
    const WeekdayCase cases[] = {
        {{1, 1, 2001}, "الاتنين", 1},
        {{1, 1, 2000}, "السبت", 6},
        {{1, 3, 2000}, "الاربعاء", 10},
        {{1, 11, 2001}, "الخميس", 4},
        {{25, 12, 2008}, "الخميس", 8},
        {{31, 12, 2010}, "الجمعة", 10},
        {{31, 12, 1988}, "السبت", 11},
        {{1, 1, 1900}, "الاتنين", 1},
        {{28, 2, 1900}, "الاربعاء", 4},
        {{1, 3, 1900}, "الخميس", 4},
        {{31, 12, 1900}, "الاتنين", 6},
    };
    // clang-format on
    for (const WeekdayCase& c : cases) {
        // A new recorder for each row, so the log must hold exactly one assignment.
        testing::RecordingSlots rec;
        EXPECT_EQ(weekdayOf(c.date, rec.slots), c.adjustedCode);
        EXPECT_EQ(rec.log, Log{"Label5=" + std::string(c.key)})
            << c.date.day << "/" << c.date.month << "/" << c.date.year;
    }
}

// 2017 has no year code, so there is no weekday to write: Label5 stays untouched and the caller
// gets an empty result. performReading turns such years away earlier, so the function is called
// directly here.
TEST(WeekdayOf, YearOutsideEveryListShowsTheErrorDisplay) {
    testing::RecordingSlots rec;
    EXPECT_EQ(weekdayOf({1, 1, 2017}, rec.slots), std::nullopt);
    EXPECT_EQ(rec.log, Log{kJoke});
    EXPECT_EQ(rec.slots.Label7.fontSize(), kErrorFontSize);
}

// The product is the fraction of x / 9 times 100, and its leading digit is the remainder: 8 / 9
// gives 88.89 and the digit 8. 2016 divides evenly, so the product is 0 and the label goes from 0
// to 9.
TEST(NinthRemainder, DigitsAndTheirParts) {
    const struct {
        double x;
        Log assignments;
        double product;
    } cases[] = {
        {2011, {"Label6=4"}, (2011.0 / 9 - 223) * 100},
        {2016, {"Label6=0", "Label6=9"}, 0},
        {1, {"Label6=1"}, 100.0 / 9},
        {8, {"Label6=8"}, 800.0 / 9},
    };
    for (const auto& c : cases) {
        testing::RecordingSlots rec;
        const NinthParts parts = ninthRemainder(c.x, rec.slots.Label6);
        EXPECT_EQ(rec.log, c.assignments) << c.x;
        // For 2011 the expected value repeats the subtraction of 223, because that step loses low
        // bits; a plain 400.0 / 9 could fall outside the few units of rounding this check allows.
        EXPECT_DOUBLE_EQ(parts.product, c.product) << c.x;
        EXPECT_DOUBLE_EQ(parts.ninths, c.x / 9);
    }
}

TEST(ShowErrorDisplay, SetsFortyPointsBeforeTheText) {
    OutputSlot label7;
    double sizeSeenByHandler = 0;
    // The handler runs when the text is assigned, so it captures the size in force at that moment.
    // Were the text set first, it would see the old size; were it never called, the 0 would
    // remain.
    label7.setChangeHandler([&] { sizeSeenByHandler = label7.fontSize(); });
    showErrorDisplay(label7);
    EXPECT_EQ(label7.text(), kErrorText);
    EXPECT_EQ(label7.fontSize(), 40);
    EXPECT_EQ(sizeSeenByHandler, 40);
}

}  // namespace
}  // namespace qelvaran
