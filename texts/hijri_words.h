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
// What the choice is for, as a screen reader describes it.
inline constexpr std::string_view kHijriChoiceDescription = "اختر هذا إن كان تاريخ الميلاد هجريا";

// A Hijri month's name, as on Saudi papers: «ذو القعدة» for 11; empty outside 1 to 12.
std::string_view hijriMonthName(int month);
// The same after a preposition: «ذى القعدة» for 11.
std::string_view hijriMonthGenitive(int month);

// The word that joins a Hijri day to its Gregorian one, shown and spoken.
inline constexpr std::string_view kSameDayAs = "يوافق";

// Which Gregorian day a Hijri date is: «21/11/1410 هـ ، يوافق 15/6/1990 م».
std::string hijriDateLine(const CalendarDate& hijri, const CalendarDate& gregorian);
// The Gregorian day alone, under the choice of the calendar: «يوافق 15/6/1990 م».
std::string gregorianDayLine(const CalendarDate& gregorian);
// The same for the ear, in words, since a synthesizer says each «/» as "slash": «يوم 21 من
// ذي القعدة سنة 1410 هجري ، يوافق يوم 15 من الشهر 6 سنة 1990 ميلادي», in its spoken form.
std::string spokenHijriDateLine(const CalendarDate& hijri, const CalendarDate& gregorian);

}  // namespace qelvaran
