// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/hijri_words.h"

#include <array>
#include <cstddef>

#include "texts/spoken_forms.h"

namespace qelvaran {
namespace {

// Builds the Arabic lines that pair a Hijri date with its Gregorian day, one form to show and one
// to speak. Callers pass both dates; nothing here converts between the calendars or checks that
// the two are the same day. The shown line ends in what gregorianDayLine returns, while the spoken
// one words each field itself.
constexpr std::array<std::string_view, 12> kHijriMonthNames{
    "محرم", "صفر",   "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة",
    "رجب",  "شعبان", "رمضان",      "شوال",       "ذو القعدة",    "ذو الحجة"};

// After «من», months 11 and 12 take the genitive: «من ذى القعدة».
constexpr std::array<std::string_view, 12> kHijriMonthGenitives{
    "محرم", "صفر",   "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة",
    "رجب",  "شعبان", "رمضان",      "شوال",       "ذى القعدة",    "ذى الحجة"};

// Months count from 1, so 11 reads index 10; 0, 13 or a negative month gives an empty view instead
// of an access outside the table.
std::string_view nameIn(const std::array<std::string_view, 12>& names, int month) {
    if (month < 1 || month > static_cast<int>(names.size())) {
        return {};
    }
    return names[static_cast<std::size_t>(month - 1)];
}

// Day first and without leading zeros: 15/6/1990.
std::string numbersOf(const CalendarDate& date) {
    return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
           std::to_string(date.year);
}

}  // namespace

std::string_view hijriMonthName(int month) {
    return nameIn(kHijriMonthNames, month);
}

std::string_view hijriMonthGenitive(int month) {
    return nameIn(kHijriMonthGenitives, month);
}

std::string hijriDateLine(const CalendarDate& hijri, const CalendarDate& gregorian) {
    std::string line = numbersOf(hijri);
    line.append(" هـ ، ").append(gregorianDayLine(gregorian));
    return line;
}

std::string gregorianDayLine(const CalendarDate& gregorian) {
    std::string line(kSameDayAs);
    line.append(" ").append(numbersOf(gregorian)).append(" م");
    return line;
}

std::string spokenHijriDateLine(const CalendarDate& hijri, const CalendarDate& gregorian) {
    std::string line = "يوم " + std::to_string(hijri.day);
    line.append(" من ").append(hijriMonthGenitive(hijri.month));
    line.append(" سنة ").append(std::to_string(hijri.year)).append(" هجرى ، ");
    line.append(kSameDayAs).append(" يوم ").append(std::to_string(gregorian.day));
    line.append(" من الشهر ").append(std::to_string(gregorian.month));
    line.append(" سنة ").append(std::to_string(gregorian.year)).append(" ميلادى");
    // Converted last, over the whole line, so the month names and kSameDayAs can keep the spelling
    // that is shown.
    return spokenText(line);
}

}  // namespace qelvaran
