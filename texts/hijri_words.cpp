// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/hijri_words.h"

#include <array>
#include <cstddef>

namespace qelvaran {
namespace {

constexpr std::array<std::string_view, 12> kHijriMonthNames{
    "محرم", "صفر",   "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة",
    "رجب",  "شعبان", "رمضان",      "شوال",       "ذو القعدة",    "ذو الحجة"};

// Day first, without padding: year 1990, month 6, day 5 gives "5/6/1990".
std::string numbersOf(const CalendarDate& date) {
    return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
           std::to_string(date.year);
}

}  // namespace

std::string_view hijriMonthName(int month) {
    // Checked before the subtraction, since month 0 would otherwise become a huge index. Month 11
    // reads index 10.
    if (month < 1 || month > static_cast<int>(kHijriMonthNames.size())) {
        return {};
    }
    return kHijriMonthNames[static_cast<std::size_t>(month - 1)];
}

// Nothing is converted or compared here: the caller must pass two dates that name the same day.
std::string hijriDateLine(const CalendarDate& hijri, const CalendarDate& gregorian) {
    return numbersOf(hijri) + " هـ = " + numbersOf(gregorian) + " م";
}

std::string gregorianDayLine(const CalendarDate& gregorian) {
    return "= " + numbersOf(gregorian) + " م";
}

std::string spokenHijriDateLine(const CalendarDate& hijri, const CalendarDate& gregorian) {
    return numbersOf(hijri) + " هجري ، يوافق " + numbersOf(gregorian) + " ميلادي";
}

}  // namespace qelvaran
