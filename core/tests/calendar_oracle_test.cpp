// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sweeps the engine against std::chrono's Gregorian calendar.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/reading.h"
#include "core/tables.h"
#include "core/tests/recording_slots.h"

namespace qelvaran {
namespace {

namespace chr = std::chrono;

// Indexed by chrono's c_encoding: 0 is Sunday.
constexpr std::array<const char*, 7> kWeekdayNames{"الأحد",  "الاتنين", "الثلاثاء", "الاربعاء",
                                                   "الخميس", "الجمعة",  "السبت"};

// The first day of every sign, in calendar order.
struct SignStart {
    unsigned month;
    unsigned day;
    const char* key;
};
// expectedSign needs these rows in ascending order, because a later match replaces an earlier one.
// The list therefore opens in January, whereas kSignTable opens in March.
constexpr std::array<SignStart, 12> kSignStarts{{
    {1, 21, "الدلو"},
    {2, 20, "الحوت"},
    {3, 22, "الحمل"},
    {4, 21, "الثور"},
    {5, 22, "الجوزاء"},
    {6, 22, "السرطان"},
    {7, 24, "الأسد"},
    {8, 24, "العذراء"},
    {9, 24, "الميزان"},
    {10, 24, "العقرب"},
    {11, 23, "القوس"},
    {12, 23, "الجدى"},
}};

// Works from start days alone and takes nothing from kSignTable, so an error there cannot hide
// here. For 21 March the January and February rows match and 22 March does not, so the February
// key stays.
std::string expectedSign(chr::year_month_day date) {
    std::string key = kSignStarts.back().key;  // early January still belongs to Capricorn
    for (const SignStart& start : kSignStarts) {
        // The start borrows the date's own year, which leaves month and day to decide the
        // comparison.
        if (date >=
            chr::year_month_day{date.year(), chr::month{start.month}, chr::day{start.day}}) {
            key = start.key;
        }
    }
    return key;
}

// Shifting by one around the modulo turns multiples of 9 into 9 instead of 0: 18 gives 1 + 17 % 9
// = 9, and 2011 gives 1 + 2010 % 9 = 4. It holds for x from 1 up.
int digitalRoot(int x) {
    return 1 + (x - 1) % 9;
}

// The assignments one number makes: "0" just before "9" when it is divisible by 9.
void expectNumber(std::vector<std::string>& log, const std::string& label, int x) {
    if (x % 9 == 0) {
        log.push_back(label + "=0");
    }
    log.push_back(label + "=" + std::to_string(digitalRoot(x)));
}

// The sweep goes ten years past each end of the valid range and takes days and months from 0 to
// 99. The numbers go through textToNumber, so the conversion is tested along with the rules.
TEST(CalendarOracle, ValidityOfEveryDayMonthYearText) {
    int mismatches = 0;
    for (int y = 1890; y <= 2020; ++y) {
        const std::string yearText = std::to_string(y);
        for (unsigned m = 0; m <= 99; ++m) {
            const std::string monthText = std::to_string(m);
            for (unsigned d = 0; d <= 99; ++d) {
                // chrono accepts a month 13 or a day 40 here and reports it through ok().
                const chr::year_month_day date{chr::year{y}, chr::month{m}, chr::day{d}};
                const bool expected = date.ok() && y >= 1900 && y <= 2010;
                const bool valid =
                    isValidBirthDate(textToNumber(std::to_string(d)), textToNumber(monthText),
                                     textToNumber(yearText));
                // The count rises on mismatches alone, because && stops at a match. Ten are
                // printed and the others just counted, so one broken rule cannot flood the output.
                if (valid != expected && ++mismatches <= 10) {
                    ADD_FAILURE() << d << "/" << m << "/" << y << " valid=" << valid;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CalendarOracle, InvalidDatesAssignNothingOrTheErrorDisplay) {
    // 1899 and 2011 lie just outside the year range, and 1900 and 2010 are its ends. 29 February
    // is refused in 1900 but skipped as valid in 1992.
    for (const int y : {1899, 1900, 1992, 2010, 2011}) {
        for (int m = 0; m <= 99; ++m) {
            for (int d = 0; d <= 99; ++d) {
                const chr::year_month_day date{chr::year{y}, chr::month(unsigned(m)),
                                               chr::day(unsigned(d))};
                if (date.ok() && y >= 1900 && y <= 2010) {
                    continue;
                }
                testing::RecordingSlots rec;
                ReadingState state;
                performReading(std::to_string(d), std::to_string(m), std::to_string(y), rec.slots,
                               state);
                // The month alone picks the outcome: 40/13/1900 shows the error text, while
                // 40/6/1900 leaves the log empty.
                const bool monthOutside = m < 1 || m > 12;
                const std::vector<std::string> expected =
                    monthOutside ? std::vector<std::string>{"Label7=" + std::string(kErrorText)}
                                 : std::vector<std::string>{};
                ASSERT_EQ(rec.log, expected) << d << "/" << m << "/" << y;
                // 14.25 is the size expected of a Label7 that no error display has touched.
                ASSERT_EQ(rec.slots.Label7.fontSize(), monthOutside ? kErrorFontSize : 14.25);
            }
        }
    }
}

TEST(CalendarOracle, EveryValidDateGetsItsWeekdaySignAndNumbers) {
    const chr::sys_days first = chr::year{1900} / 1 / 1;
    const chr::sys_days last = chr::year{2010} / 12 / 31;
    int readings = 0;
    for (chr::sys_days day = first; day <= last; day += chr::days{1}) {
        const chr::year_month_day date{day};
        const int d = static_cast<int>(static_cast<unsigned>(date.day()));
        const int m = static_cast<int>(static_cast<unsigned>(date.month()));
        const int y = static_cast<int>(date.year());

        std::vector<std::string> expected;
        // The log is compared in order, so these pushes must follow the engine's: Label6, Label7,
        // Label4, Label5. For 15/6/1990 the sum 2011 gives "4", the day gives "6", and the weekday
        // index is 5, a Friday.
        expectNumber(expected, "Label6", d + m + y);
        expectNumber(expected, "Label7", d);
        expected.push_back("Label4=" + expectedSign(date));
        expected.push_back(std::string("Label5=") + kWeekdayNames[chr::weekday{day}.c_encoding()]);

        // A new recorder for each date keeps earlier assignments out of its log.
        testing::RecordingSlots rec;
        ReadingState state;
        performReading(std::to_string(d), std::to_string(m), std::to_string(y), rec.slots, state);
        ASSERT_EQ(rec.log, expected) << d << "/" << m << "/" << y;
        ++readings;
    }
    // Shows that the loop covered the whole range: 111 years, 40542 days.
    EXPECT_EQ(readings, 111 * 365 + 27);  // 1904 to 2008 are the leap years
}

// 2000 is a leap year, so 29 February is among the 366 days.
TEST(CalendarOracle, SignOfEveryDayOfALeapYear) {
    const chr::sys_days first = chr::year{2000} / 1 / 1;
    for (chr::sys_days day = first; day < first + chr::days{366}; day += chr::days{1}) {
        const chr::year_month_day date{day};
        const auto sign =
            signOf(static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()));
        // Must come before the dereference below, which is undefined for an empty optional.
        ASSERT_TRUE(sign.has_value());
        EXPECT_EQ(*sign, expectedSign(date))
            << static_cast<unsigned>(date.day()) << "/" << static_cast<unsigned>(date.month());
    }
}

}  // namespace
}  // namespace qelvaran
