// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "core/hijri.h"

// How the program names Hijri dates, shown and spoken.
namespace qelvaran {

// The caption of the choice that makes the boxes' date a Hijri one, and the same for the ear,
// which hears a final «ى» as an alif; said too when a paste chooses or leaves the calendar.
inline constexpr std::string_view kHijriChoiceCaption = "التاريخ هجرى";
inline constexpr std::string_view kHijriChoiceSpoken = "التاريخ هجري";
inline constexpr std::string_view kGregorianChosenSpoken = "التاريخ ميلادي";

// A Hijri month's name, as on Saudi papers: «ذو القعدة» for 11; empty outside 1 to 12.
std::string_view hijriMonthName(int month);

// Which Gregorian day a Hijri date is: «21/11/1410 هـ = 15/6/1990 م».
std::string hijriDateLine(const CalendarDate& hijri, const CalendarDate& gregorian);
// The Gregorian day alone, under the choice of the calendar: «= 15/6/1990 م».
std::string gregorianDayLine(const CalendarDate& gregorian);
// The same for the ear, which would hear the marks as letters and the = as a sign:
// «21/11/1410 هجري ، يوافق 15/6/1990 ميلادي».
std::string spokenHijriDateLine(const CalendarDate& hijri, const CalendarDate& gregorian);

}  // namespace qelvaran
