// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/refusal.h"

#include <array>
#include <cmath>
#include <string_view>

namespace qelvaran {
namespace {

struct RangeReason {
    ValidityRule rule;
    std::string_view text;
};

// Each says what to type, with the number of digits where a short number is the likely slip.
constexpr std::array<RangeReason, 3> kRangeReasons{{
    {ValidityRule::DayRange, "اكتب اليوم رقما من 1 إلى 31"},
    {ValidityRule::MonthRange, "اكتب الشهر رقما من 1 إلى 12"},
    {ValidityRule::YearRange, "اكتب السنة بأربعة أرقام ، من 1900 إلى 2010"},
}};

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

}  // namespace qelvaran
