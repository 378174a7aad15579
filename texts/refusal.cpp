// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/refusal.h"

#include <array>
#include <cmath>
#include <string_view>

namespace qelvaran {
namespace {

struct Reason {
    ValidityRule rule;
    std::string_view text;
};

// The reasons that say all without the date.
constexpr std::array<Reason, 8> kReasons{{
    {ValidityRule::DayRange, "الأيام من 1 إلى 31"},
    {ValidityRule::MonthRange, "الشهور من 1 إلى 12"},
    {ValidityRule::YearRange, "السنوات من 1900 إلى 2010"},
    {ValidityRule::FebruaryDays, "الشهر الثانى لا يزيد على 29 يوما"},
    {ValidityRule::AprilThirtyFirst, "الشهر الرابع ثلاثون يوما"},
    {ValidityRule::JuneThirtyFirst, "الشهر السادس ثلاثون يوما"},
    {ValidityRule::SeptemberThirtyFirst, "الشهر التاسع ثلاثون يوما"},
    {ValidityRule::NovemberThirtyFirst, "الشهر الحادى عشر ثلاثون يوما"},
}};

}  // namespace

std::string refusalReason(ValidityRule rule, const BirthDate& date) {
    if (rule == ValidityRule::LeapDay) {
        const std::string year = std::to_string(static_cast<long long>(std::trunc(date.year)));
        return "سنة " + year + " ليست كبيسة ، فالشهر الثانى فيها 28 يوما";
    }
    for (const Reason& reason : kReasons) {
        if (reason.rule == rule) {
            return std::string(reason.text);
        }
    }
    return {};
}

}  // namespace qelvaran
