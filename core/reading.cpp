// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reading.h"

#include <array>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/tables.h"

namespace qelvaran {
namespace {

// Codes above this carry the leap mark.
constexpr double kLeapThreshold = 100;

struct ThirtyDayMonth {
    int month;
    ValidityRule rule;
};
constexpr std::array<ThirtyDayMonth, 4> kThirtyDayMonths{{
    {4, ValidityRule::AprilThirtyFirst},
    {6, ValidityRule::JuneThirtyFirst},
    {9, ValidityRule::SeptemberThirtyFirst},
    {11, ValidityRule::NovemberThirtyFirst},
}};

bool divides(double divisor, double year) {
    return year / divisor == intQuotient(year, divisor);
}

}  // namespace

bool isLeapYear(double year) {
    return divides(4, year) && (!divides(100, year) || divides(400, year));
}

namespace {

bool holdsMonth(const MonthKeyRow& row, double month) {
    return month >= 1 && month <= 12 && isWhole(month) &&
           ((row.months >> static_cast<int>(month)) & 1U) != 0;
}

// The key of the first row that holds the month; nothing when none does.
std::optional<double> monthKey(const std::array<MonthKeyRow, 7>& table, double month) {
    for (const MonthKeyRow& row : table) {
        if (holdsMonth(row, month)) {
            return row.key;
        }
    }
    return std::nullopt;
}

bool holdsYear(const CycleList& list, double year) {
    return year >= list.start && year <= list.start + kCycleSpan &&
           std::fmod(year - list.start, kCycleLength) == 0;
}

bool holdsTotal(const WeekdayRange& row, double total) {
    return total >= row.first && total <= row.last && std::fmod(total - row.first, 7) == 0;
}

// Takes the leap mark off the code and adds the month's leap-year key. A month outside
// 1 to 12 shows the error display instead.
std::optional<double> leapYearBranch(double code, double month, OutputSlots& slots) {
    if (month > 12 || month < 1) {
        showErrorDisplay(slots.Label7);
        return std::nullopt;
    }
    return code - kLeapMark + monthKey(kLeapMonthKeys, month).value_or(0);
}

}  // namespace

ValidityRule brokenValidityRule(double day, double month, double year) {
    if (day < 1 || day > 31) {
        return ValidityRule::DayRange;
    }
    if (month < 1 || month > 12) {
        return ValidityRule::MonthRange;
    }
    if (year < kFirstYear || year > kLastYear) {
        return ValidityRule::YearRange;
    }
    if (month == 2 && day > 29) {
        return ValidityRule::FebruaryDays;
    }
    for (const ThirtyDayMonth& thirty : kThirtyDayMonths) {
        if (month == thirty.month && day == 31) {
            return thirty.rule;
        }
    }
    // Gregorian: 1900, though divisible by 4, was no leap year.
    if (month == 2 && day == 29 && !isLeapYear(year)) {
        return ValidityRule::LeapDay;
    }
    return ValidityRule::None;
}

std::vector<ValidityRule> brokenRanges(double day, double month, double year) {
    // Each number beside the other two of a valid date: only its own range can then fail.
    constexpr double kValidDay = 1;
    constexpr double kValidMonth = 1;
    constexpr double kValidYear = kFirstYear;
    std::vector<ValidityRule> broken;
    for (const ValidityRule rule : {brokenValidityRule(day, kValidMonth, kValidYear),
                                    brokenValidityRule(kValidDay, month, kValidYear),
                                    brokenValidityRule(kValidDay, kValidMonth, year)}) {
        if (rule != ValidityRule::None) {
            broken.push_back(rule);
        }
    }
    return broken;
}

bool isValidBirthDate(double day, double month, double year) {
    return brokenValidityRule(day, month, year) == ValidityRule::None;
}

std::optional<std::string_view> signOf(double day, double month) {
    // At most one row matches, so the first match is the only one.
    for (const SignRange& row : kSignTable) {
        if ((month == row.firstMonth && day >= row.fromDay) ||
            (month == row.secondMonth && day <= row.toDay)) {
            return row.key;
        }
    }
    return std::nullopt;
}

NinthParts ninthRemainder(double x, OutputSlot& slot) {
    const double ninths = x / 9;
    const double whole = intQuotient(x, 9);
    const double product = (ninths - whole) * 100;
    slot.assign(decimalText(intQuotient(product, 10)));
    if (product == 0) {
        slot.assign("9");
    }
    return {ninths, whole, product};
}

std::optional<double> yearCode(double year) {
    for (const YearCode& entry : kYearsOutsideCycle) {
        if (year == entry.year) {
            return entry.code;
        }
    }
    for (const CycleList& list : kCycleLists) {
        if (holdsYear(list, year)) {
            return list.code;
        }
    }
    return std::nullopt;
}

void showErrorDisplay(OutputSlot& label7) {
    label7.setFontSize(kErrorFontSize);
    label7.assign(std::string(kErrorText));
}

// Sums here take no detour through decimal text: decimalText gives the shortest text that
// reads back exactly, so textToNumber(decimalText(x)) == x for every finite x.
std::optional<double> weekdayOf(const BirthDate& date, OutputSlots& slots) {
    const std::optional<double> code = yearCode(date.year);
    if (!code) {
        showErrorDisplay(slots.Label7);
        return std::nullopt;
    }
    const std::optional<double> adjusted =
        *code > kLeapThreshold ? leapYearBranch(*code, date.month, slots)
                               : *code + monthKey(kCommonMonthKeys, date.month).value_or(0);
    if (!adjusted) {
        return std::nullopt;
    }
    const double total = date.day + *adjusted;
    for (const WeekdayRange& row : kWeekdayTable) {
        if (holdsTotal(row, total)) {
            slots.Label5.assign(std::string(row.key));
        }
    }
    return adjusted;
}

void performReading(std::string_view dayText, std::string_view monthText, std::string_view yearText,
                    OutputSlots& slots, ReadingState& state) {
    state.birthDate = {textToNumber(dayText), textToNumber(monthText), textToNumber(yearText)};
    const BirthDate& date = state.birthDate;
    state.brokenRule = brokenValidityRule(date.day, date.month, date.year);
    state.errorDisplayed = false;

    if (state.brokenRule != ValidityRule::None) {
        // An invalid date runs the weekday step's leap-year branch with an empty (zero)
        // year code: a month outside 1 to 12 shows the error display there. No weekday is
        // ever named for an invalid date, not even for a day beyond two digits.
        const auto adjusted = leapYearBranch(0, date.month, slots);
        state.errorDisplayed = !adjusted;
        if (adjusted) {
            state.sumProduct = *adjusted;
        }
        return;
    }

    state.sum = date.day + date.month + date.year;
    const NinthParts sumParts = ninthRemainder(state.sum, slots.Label6);
    state.sumNinths = sumParts.ninths;
    state.sumWhole = sumParts.whole;
    state.sumProduct = sumParts.product;

    ninthRemainder(date.day, slots.Label7);

    if (const auto sign = signOf(date.day, date.month)) {
        slots.Label4.assign(std::string(*sign));
    }

    const auto adjusted = weekdayOf(date, slots);
    state.errorDisplayed = !adjusted;
    if (adjusted) {
        state.sumProduct = *adjusted;
    }
}

}  // namespace qelvaran
