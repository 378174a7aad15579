// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/entered_date.h"
#include "core/hijri.h"
#include "core/reading.h"

// Why a date was refused, in the program's Arabic.
namespace qelvaran {

// What to type instead, for the rule the date broke, such as
// «اكتب يوما من 1 إلى 30 ، فالشهر الرابع له 30 يوما» for 31/4; empty for a valid date.
// A year of the Hijri years is offered the Hijri reading.
std::string refusalReason(ValidityRule rule, const BirthDate& date);
// The same for a Hijri date, in Hijri terms: «اكتب يوما من 1 إلى 29 ، فشهر ذى القعدة من سنة
// 1410 له 29 يوما» for 30/11/1410.
std::string refusalReason(HijriRule rule, const CalendarDate& hijri);

// The reason of a fault of the boxes' date, in the terms of the calendar it was read in; for
// a box that holds anything but digits, «اكتب أرقاما فقط».
std::string refusalReason(const Fault& fault, const EnteredDate& entered);

}  // namespace qelvaran
