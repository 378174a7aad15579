// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every Gregorian day from 1900 to 2010 against ICU's islamic-umalqura calendar, an
// independent implementation of the same calendar, in both directions.
#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>
#include <memory>

#include "core/hijri.h"

namespace qelvaran {
namespace {

std::unique_ptr<icu::Calendar> calendar(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> made(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone("UTC"), icu::Locale(locale), status));
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return made;
}

TEST(HijriOracle, EveryDayAgreesWithIcu) {
    const auto umalqura = calendar("ar@calendar=islamic-umalqura");
    ASSERT_NE(umalqura, nullptr);
    ASSERT_STREQ(umalqura->getType(), "islamic-umalqura");
    namespace chr = std::chrono;
    constexpr chr::sys_days kFirst{chr::year{1900} / 1 / 1};
    constexpr chr::sys_days kLast{chr::year{2010} / 12 / 31};
    int days = 0;
    for (chr::sys_days day = kFirst; day <= kLast; day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        UErrorCode status = U_ZERO_ERROR;
        // ICU counts milliseconds from 1970, as sys_days counts days.
        umalqura->setTime(static_cast<UDate>(day.time_since_epoch().count()) * 86'400'000.0,
                          status);
        const CalendarDate expected{umalqura->get(UCAL_YEAR, status),
                                    umalqura->get(UCAL_MONTH, status) + 1,
                                    umalqura->get(UCAL_DATE, status)};
        ASSERT_TRUE(U_SUCCESS(status));
        const CalendarDate gregorian{static_cast<int>(ymd.year()),
                                     static_cast<int>(unsigned(ymd.month())),
                                     static_cast<int>(unsigned(ymd.day()))};
        ASSERT_EQ(hijriOfGregorian(gregorian), expected)
            << gregorian.day << "/" << gregorian.month << "/" << gregorian.year;
        ASSERT_EQ(gregorianOfHijri(expected), gregorian)
            << expected.day << "/" << expected.month << "/" << expected.year;
        ++days;
    }
    EXPECT_EQ(days, 40'542);
}

// Every month's length in the table, the months before 29 Sha'ban 1317 and after 25 Muharram
// 1432 included, which no day of the range above reaches.
TEST(HijriOracle, EveryMonthLengthAgreesWithIcu) {
    const auto umalqura = calendar("ar@calendar=islamic-umalqura");
    ASSERT_NE(umalqura, nullptr);
    for (int year = kFirstHijriYear; year <= kLastHijriYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            UErrorCode status = U_ZERO_ERROR;
            umalqura->clear();
            umalqura->set(year, month - 1, 1);
            const int expected = umalqura->getActualMaximum(UCAL_DATE, status);
            ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
            EXPECT_EQ(hijriMonthLength(year, month), expected) << month << "/" << year;
        }
    }
}

}  // namespace
}  // namespace qelvaran
