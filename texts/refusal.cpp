// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/refusal.h"

#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/number_text.h"
#include "texts/entry_words.h"
#include "texts/hijri_words.h"

namespace qelvaran {
namespace {

struct RangeReason {
    ValidityRule rule;
    std::string_view text;
};

// Each says what to type, with the number of digits where a short number is the likely slip.
constexpr std::array<RangeReason, 2> kRangeReasons{{
    {ValidityRule::DayRange, "اكتب اليوم رقما من 1 إلى 31"},
    {ValidityRule::MonthRange, "اكتب الشهر رقما من 1 إلى 12"},
}};

// A year out of range: a year of four digits was typed in full, and only its range is said;
// a shorter or longer one is told to take four digits.
std::string yearReason(double year, std::string_view which, int first, int last) {
    const bool fourDigits = isWhole(year) && year >= 1000 && year <= 9999;
    return "اكتب " + std::string(which) + (fourDigits ? " من " : " بأربعة أرقام ، من ") +
           std::to_string(first) + " إلى " + std::to_string(last);
}

struct ShortMonth {
    ValidityRule rule;
    std::string_view ordinal;  // the month as the program names it
    int days;                  // 0: February, whose length depends on the year
};

constexpr std::array<ShortMonth, 6> kShortMonths{{
    {ValidityRule::FebruaryDays, "الثانى", 0},
    {ValidityRule::LeapDay, "الثانى", 0},
    {ValidityRule::AprilThirtyFirst, "الرابع", 30},
    {ValidityRule::JuneThirtyFirst, "السادس", 30},
    {ValidityRule::SeptemberThirtyFirst, "التاسع", 30},
    {ValidityRule::NovemberThirtyFirst, "الحادى عشر", 30},
}};

}  // namespace

std::string refusalReason(ValidityRule rule, const BirthDate& date) {
    if (rule == ValidityRule::YearRange) {
        std::string reason = yearReason(date.year, "السنة", kFirstYear, kLastYear);
        // A year of the Hijri years is offered the Hijri reading.
        if (date.year >= kFirstHijriYear && date.year <= kLastHijriYear) {
            reason.append(" ، أو اختر «").append(kHijriChoiceCaption).append("» إن كانت سنة هجرية");
        }
        return reason;
    }
    for (const RangeReason& reason : kRangeReasons) {
        if (reason.rule == rule) {
            return std::string(reason.text);
        }
    }
    for (const ShortMonth& month : kShortMonths) {
        if (month.rule != rule) {
            continue;
        }
        // February's length is that of the year typed, which has passed its own rule.
        std::string ofYear;
        int days = month.days;
        if (days == 0) {
            days = isLeapYear(date.year) ? 29 : 28;
            ofYear = " من سنة " + std::to_string(static_cast<long long>(std::trunc(date.year)));
        }
        const std::string count = std::to_string(days);
        std::string reason = "اكتب يوما من 1 إلى ";
        reason.append(count).append(" ، فالشهر ").append(month.ordinal);
        reason.append(ofYear).append(" له ").append(count).append(" يوما");
        return reason;
    }
    return {};
}

std::string refusalReason(HijriRule rule, const CalendarDate& hijri) {
    const auto dateOf = [](const CalendarDate& day) {
        return std::to_string(day.day) + " " + std::string(hijriMonthName(day.month)) + " " +
               std::to_string(day.year);
    };
    switch (rule) {
        case HijriRule::None:
            return {};
        case HijriRule::DayRange:
            return "اكتب اليوم رقما من 1 إلى 30";
        case HijriRule::MonthRange:
            return refusalReason(ValidityRule::MonthRange, {});
        case HijriRule::YearRange: {
            std::string reason =
                yearReason(hijri.year, "السنة الهجرية", kFirstHijriYear, kLastHijriYear);
            // A year of the Gregorian years is offered the Gregorian reading.
            if (hijri.year >= kFirstYear && hijri.year <= kLastYear) {
                reason.append(" ، أو أزل اختيار «")
                    .append(kHijriChoiceCaption)
                    .append("» إن كانت سنة ميلادية");
            }
            return reason;
        }
        case HijriRule::MonthLength: {
            // A Hijri month has 29 or 30 days: only the 30th of a month of 29 gets here. Said
            // as February's length is, the month's name in the genitive after «شهر».
            std::string reason = "اكتب يوما من 1 إلى 29 ، فشهر ";
            reason.append(hijriMonthGenitive(hijri.month)).append(" من سنة ");
            reason.append(std::to_string(hijri.year)).append(" له 29 يوما");
            return reason;
        }
        case HijriRule::OutsideYears:
            return "اكتب تاريخا من " + dateOf(kFirstHijriDay) + " إلى " + dateOf(kLastHijriDay);
    }
    return {};
}

std::string refusalReason(const Fault& fault, const EnteredDate& entered) {
    const BirthDate& typed = entered.typed;
    const CalendarDate hijri{static_cast<int>(typed.year), static_cast<int>(typed.month),
                             static_cast<int>(typed.day)};
    return std::visit(
        [&typed, &hijri](auto rule) {
            if constexpr (std::is_same_v<decltype(rule), NotDigits>) {
                return std::string(kDigitsOnlyMessage);
            } else if constexpr (std::is_same_v<decltype(rule), HijriRule>) {
                return refusalReason(rule, hijri);
            } else {
                return refusalReason(rule, typed);
            }
        },
        fault.rule);
}

}  // namespace qelvaran
