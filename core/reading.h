// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/output_slot.h"

namespace qelvaran {

// The years a birth date may have.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2010;

struct BirthDate {
    double day = 0;
    double month = 0;
    double year = 0;
};

// The validity rules, in the order in which they are tested.
enum class ValidityRule {
    None,                  // the date is valid
    DayRange,              // day outside 1 to 31
    MonthRange,            // month outside 1 to 12
    YearRange,             // year outside 1900 to 2010
    FebruaryDays,          // February past its 29th
    AprilThirtyFirst,      // 31 April
    JuneThirtyFirst,       // 31 June
    SeptemberThirtyFirst,  // 31 September
    NovemberThirtyFirst,   // 31 November
    LeapDay,               // 29 February of a common year
};

// The entry box a broken rule concerns. 29 February of a common year concerns the day: that
// February has no 29th, whereas the year itself is a valid one.
enum class DateField { None, Day, Month, Year };
constexpr DateField fieldAtFault(ValidityRule rule) {
    switch (rule) {
        case ValidityRule::None:
            return DateField::None;
        case ValidityRule::MonthRange:
            return DateField::Month;
        case ValidityRule::YearRange:
            return DateField::Year;
        case ValidityRule::DayRange:
        case ValidityRule::FebruaryDays:
        case ValidityRule::AprilThirtyFirst:
        case ValidityRule::JuneThirtyFirst:
        case ValidityRule::SeptemberThirtyFirst:
        case ValidityRule::NovemberThirtyFirst:
        case ValidityRule::LeapDay:
            return DateField::Day;
    }
    return DateField::None;
}

// What a reading leaves behind at window level; the next reading overwrites it. The sums are
// kept although the window reads none of them: they are the engine's account of a reading,
// which its callers and tests may inspect.
struct ReadingState {
    BirthDate birthDate;
    ValidityRule brokenRule = ValidityRule::None;  // the first rule the date broke
    bool errorDisplayed = false;                   // the reading ended in the error display
    double sum = 0;
    double sumNinths = 0;
    double sumWhole = 0;
    double sumProduct = 0;  // after the weekday step: the adjusted year code
};

// Reads the three entry texts, validates the date and writes the four keys into the
// slots in the order Label6, Label7, Label4, Label5. An invalid date changes no slot, or
// shows the error display when its month is outside 1 to 12.
void performReading(std::string_view dayText, std::string_view monthText, std::string_view yearText,
                    OutputSlots& slots, ReadingState& state);

// The first rule the date breaks.
ValidityRule brokenValidityRule(double day, double month, double year);
// The ranges of the day, the month and the year that the date breaks, each judged alone and
// in that order: a date may be wrong in more than one box.
std::vector<ValidityRule> brokenRanges(double day, double month, double year);
bool isValidBirthDate(double day, double month, double year);
// Gregorian leap years: 1900, though divisible by 4, was none.
bool isLeapYear(double year);

// The sign key of a day and month, or nothing when no sign covers them.
std::optional<std::string_view> signOf(double day, double month);

struct NinthParts {
    double ninths;
    double whole;
    double product;
};

// Assigns the number 1 to 9 of x (its digital root, for whole positive x) to the slot;
// for x divisible by 9 the slot first receives "0", then "9".
NinthParts ninthRemainder(double x, OutputSlot& slot);

// The year's code in the 28-year cycle, or nothing for a year that no list holds.
std::optional<double> yearCode(double year);

// Assigns the weekday key of a valid date to Label5, or shows the error display. Returns
// the adjusted year code, or nothing when the error display ended the reading.
std::optional<double> weekdayOf(const BirthDate& date, OutputSlots& slots);

void showErrorDisplay(OutputSlot& label7);

}  // namespace qelvaran
