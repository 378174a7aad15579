#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind reader's keyboard walk through the real window, checked against what the screen
# reader speaks (scripts/screen-reader-session.sh). Each step waits for its words.
#   try-screen-reader.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
# shellcheck source=scripts/screen-reader-session.sh
. "$(dirname "$0")/../../../scripts/screen-reader-session.sh"

# Orca says this once it is ready for the program.
hear "Screen reader on"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$runtime/program.log" 2>&1 &
app=$!
pids+=("$app")
hear "يقوم هذا البرنامج بِإعطاء صفات المستخدم"

press Return
hear "يوم الميلاد"
type_in 15
press Tab
hear "شهر الميلاد"
type_in 6
press Tab
hear "سنة الميلاد"
type_in 1990
orca_caught_up  # timed from a quiet start, as the Tab below is
log_before_reading=$(stat -c %s "$runtime/orca.log")
press Return
hear "صفات البرج"  # each paragraph is said with its caption
latency "Return to the first paragraph spoken" "صفات البرج"
# Each paragraph's text reaches Orca once, which it takes before the focus: an insertion into
# each of the four empty paragraphs, and nothing more.
orca_caught_up
changes=$(text_changes_since "$log_before_reading")
echo "try-screen-reader: text changes told for a reading: $changes"
if [ "$changes" -gt 4 ]; then
    echo "try-screen-reader: a reading told Orca of $changes text changes, not one a paragraph" >&2
    exit 1
fi
hear "أنت من برج الجوزاء الهوائي"
# Say-all reads the paragraph's text to its end, sentence by sentence.
press KP_Add
hear "و كوكبك الحاكم هو عطارد"
# Line review reads the paragraph line by line as it is drawn, not whole.
press KP_8
reviewed=$from
hear "أنت من برج الجوزاء الهوائي"
orca_caught_up
not_heard_since "$reviewed" "و كوكبك الحاكم هو عطارد"
press KP_9
orca_caught_up
not_heard_since "$from" "أنت من برج الجوزاء الهوائي"
press KP_7
hear "أنت من برج الجوزاء الهوائي"
press Tab
hear "صفات رقم تاريخ الميلاد"
hear "أنت إنسان حيوي و منطلق"
press Tab
hear "صفات يوم الأسبوع"
hear "أنت من مواليد يوم الجمعة"
press Tab
hear "صفات رقم يوم الميلاد"
hear "أنت إنسان صاحب حاسة سادسة قوية"
# A paragraph's context menu offers the program's own first; Escape says where the focus is.
press shift+F10
menu_opened=$from
hear "انسخ الصفات"
press Escape
hear "صفات رقم يوم الميلاد"
# Nothing says the window over the menu, as if the menu had closed, nor as the menu closes.
not_heard_since "$menu_opened" "Qelvaran"
# Every later menu speaks as the first did, on a paragraph, a box and the window alike, and
# the program's own items are said as they are reached.
press shift+F10
hear "انسخ الصفات"
press Down
hear "احفظ صورة الصفات"
press Escape
hear "صفات رقم يوم الميلاد"
not_heard_since "$from" "Qelvaran"
press shift+Tab
hear "صفات يوم الأسبوع"
press Menu
hear "انسخ الصفات"
press Escape
hear "صفات يوم الأسبوع"
not_heard_since "$from" "Qelvaran"
press Tab
hear "صفات رقم يوم الميلاد"
press ctrl+shift+c
hear "نُسخت الصفات"
# A saved picture is said in words, and its folder by what it is.
press ctrl+s
hear "حُفظت صورة الصفات : في مجلد الصور من مجلدك الشخصي ، باسم صفات يوم 15 من الشهر 6 سنة 1990"
press Return

# Back to the boxes: 31/4/1990 is refused with its reason, month 13 with the error display
# and the month's reason.
press Tab
hear "يوم الميلاد"
hear "15"  # a filled box is read whole
press shift+F10
hear "تراجع"
press Up
hear "احفظ صورة الصفات"
press Escape
hear "يوم الميلاد"
not_heard_since "$from" "Qelvaran"
type_in 31
# Word review, as a listener checks what was typed: the whole value, and the program answers.
orca_caught_up
press ctrl+Left
hear "31"
press ctrl+Right
hear "31"
press Tab
hear "شهر الميلاد"
type_in 4
press Return
hear "قيمة غير صحيحة"
hear "اُكْتُبْ يَوْمًا من 1 إلى 30"
# Back at the refused box, the reason is there to be heard again.
press shift+Tab
hear "قيمة غير صحيحة"
hear "اُكْتُبْ يَوْمًا من 1 إلى 30"
press Tab
press ctrl+a
type_in 13
press Return
hear "إِحْنا هَنِسْتَهْبِل"  # the colloquial line with its vowels
hear "اُكْتُبْ الشهر رَقْمًا من 1 إلى 12"

# «إعادة» empties the boxes and says where the focus went, as after the introduction.
press Tab Tab Tab
hear "الصفات"
press Tab
hear "إعادة"
latency "Tab to a button spoken" "إعادة"
press space
hear "يوم الميلاد"

# A whole date pasted into the day box fills the three boxes and says what they read.
printf '15/6/1990' | xclip -selection clipboard
press ctrl+v
hear "سنة الميلاد 1990"

# A Hijri date pasted chooses the Hijri calendar; its reading says which Gregorian day it is.
printf '21 ذو القعدة 1410' | xclip -selection clipboard
press ctrl+a ctrl+v
hear "سنة الميلاد 1410 ، التاريخ هجري"
press Return
hijri_read=$from
# The two days in words: a synthesizer says each «/» as "slash".
hear "يوم 21 من ذي القعدة سنة 1410 هجري ، يُوافِق يوم 15 من الشهر 6 سنة 1990 ميلادي"
hear "أنت من برج الجوزاء الهوائي"
not_heard_since "$hijri_read" "/"
# Refused in Hijri terms: that month has 29 days. The digits go from the paragraph to the day.
type_in 30
press Return
hear "اُكْتُبْ يَوْمًا من 1 إلى 29 ، فشهر ذي القعدة من سنة 1410 لَهُ 29 يَوْمًا"
# The choice is named where the keyboard reaches it.
press Tab Tab Tab
hear "التاريخ هجري check box checked"

# The Help menu: each menu named as it opens, and two Escapes back to where the focus was.
press F10
help_opened=$from
hear "قائمة مساعدة ، و «عن» قائمة فرعية"
hear "عن"
press Return
hear "البرنامج"
press Escape
hear "عن"
press Escape
hear "التاريخ هجري"
not_heard_since "$help_opened" "Qelvaran frame"
press alt+F4
status=0
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
wait "$app" || status=$?
echo "try-screen-reader: heard the whole walk; the program ended with status $status"
[ "$status" -eq 0 ] || tail -n 60 "$runtime/program.log" >&2
exit "$status"
