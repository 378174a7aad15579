// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "core/reading.h"

// The words around a reading that every front end shows: the boxes, the buttons, the Help
// menu and its messages.
namespace qelvaran {

// An entry box: its name (the window's tool tip), the caption under it, which names it, and
// the form it expects, which describes it, in either calendar.
struct BoxWords {
    DateField field;
    std::string_view name;
    std::string_view caption;
    std::string_view form;
    std::string_view hijriForm;
};
// The boxes from right to left, as they stand.
// clang-format off
inline constexpr std::array<BoxWords, 3> kBoxWords{{
    {DateField::Day,   "اليوم", "يوم الميلاد", "من 1 إلى 31 ، برقم أو رقمين",     "من 1 إلى 30 ، برقم أو رقمين"},
    {DateField::Month, "الشهر", "شهر الميلاد", "من 1 إلى 12 ، برقم أو رقمين",     "من 1 إلى 12 ، برقم أو رقمين"},
    {DateField::Year,  "السنة", "سنة الميلاد", "من 1900 إلى 2010 ، بأربعة أرقام", "من 1317 إلى 1432 ، بأربعة أرقام"},
}};
// clang-format on

inline constexpr std::string_view kTitle = "Qelvaran";

// The buttons: the reading and the reset.
inline constexpr std::string_view kReadCaption = "الصفات";
inline constexpr std::string_view kResetCaption = "إعادة";

// The Help menu, its «عن» submenu and their items.
inline constexpr std::string_view kHelpCaption = "مساعدة";
inline constexpr std::string_view kAboutCaption = "عن";
inline constexpr std::string_view kProgrammeCaption = "البرنامج";
inline constexpr std::string_view kEditorCaption = "المعد";
inline constexpr std::string_view kMethodCaption = "طريقة الأستخدام";

// The introduction, before the first reading, and the Help menu's messages.
inline constexpr std::string_view kIntroductionMessage =
    "  يقوم هذا البرنامج بأعطاء صفات المستخدم على أساس تاريخ ميلاده لـذا يجب أعطاء تاريخ "
    "الميلاد الحقيقى أى الذى تمت فيه الولادة و ليـس التاريخ الذى تم التسجيل فيه و إلا فإنك لن "
    "تحصل على أى بيانات صحيـحة";
inline constexpr std::string_view kProgrammeMessage =
    "يقوم هذا البرنامج بتحديد الصفات لمواليد تاريخ الميلاد المحدد";
inline constexpr std::string_view kEditorMessage = "مهندس \\ Dervallo .";
inline constexpr std::string_view kMethodMessage =
    "قم بوضع تاريخ الميلاد بالشكل المحدد ثم انقر على الصفات";

// Said when a copy is asked for while no reading is shown.
inline constexpr std::string_view kNoReadingMessage =
    "لا صفات بعد ، اكتب تاريخ الميلاد ثم اضغط Enter أو زر «الصفات»";
// Said when the reading has gone to the clipboard.
inline constexpr std::string_view kCopiedMessage = "نُسخت الصفات";

// What puts a reading on the clipboard, as text and as right-to-left HTML.
inline constexpr std::string_view kCopyCaption = "انسخ الصفات";

// A page's own words: what it is, for search engines and the home screen; what hands a
// reading to the phone's share sheet; the button that closes a message; and what stands when
// the page cannot start, as when it is opened from a file.
inline constexpr std::string_view kDescription = "صفات الشخصية من تاريخ الميلاد";
inline constexpr std::string_view kShareCaption = "شارك الصفات";
inline constexpr std::string_view kOkCaption = "موافق";
inline constexpr std::string_view kUnstartedMessage =
    "لا تعمل هذه الصفحة إلا إذا فُتحت من خادم و سُمح لها بتشغيل JavaScript ، فافتحها من "
    "عنوانها لا من ملف";

}  // namespace qelvaran
