#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind reader's keyboard walk through the page in the system's Chromium, checked against
# what the screen reader speaks (scripts/screen-reader-session.sh). Each step waits for its
# words.
#   try-screen-reader.sh SITE_DIR
set -euo pipefail
site=$(realpath "$1")
here=$(dirname "$0")
# shellcheck source=scripts/screen-reader-session.sh
. "$here/../../scripts/screen-reader-session.sh"
chromium=${CHROMIUM:-$(command -v chromium)}
# Chromium refuses to start as root with its sandbox; the page's users are not root.
as_root=()
[ "$(id -u)" -ne 0 ] || as_root=(--no-sandbox)

hear "Screen reader on"
node "$here/site-server.js" "$site" >"$runtime/server.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$runtime/server.out" ] && break; sleep 0.1; done
url=$(head -n 1 "$runtime/server.out")
"$chromium" --user-data-dir="$runtime/chromium" --no-first-run --no-default-browser-check \
    --disable-background-networking --disable-component-update --disable-sync --disable-gpu \
    --force-renderer-accessibility --disable-features=Translate --lang=ar --window-size=1000,740 "${as_root[@]}" \
    --app="$url" >"$runtime/chromium.log" 2>&1 &
pids+=($!)
# Orca reads the page as it loads, the introduction last, as the ear should hear it.
hear "يقوم هذا البرنامج بِإعطاء صفات المستخدم على أساس تاريخ ميلاده لذا يجب إعطاء تاريخ الميلاد الحقيقي"

press Tab
hear "مساعدة"
press Tab
hear "يوم الميلاد"
type_in 15
press Tab
hear "شهر الميلاد"
type_in 6
press Tab
hear "سنة الميلاد"
type_in 1990
press Return
hear "صفات البرج"
hear "أنت من برج الجوزاء الهوائي"
# Tab goes on through the paragraphs, each said with its caption.
press Tab
hear "صفات رقم تاريخ الميلاد"
hear "أنت إنسان حيوي و منطلق"
press Tab
hear "صفات يوم الأسبوع"
hear "أنت من مواليد يوم الجمعة"
press Tab
hear "صفات رقم يوم الميلاد"
hear "أنت إنسان صاحب حاسة سادسة قوية"
# Say-all reads on from here to the end of the page.
press KP_Add
hear "كانت في متناول يدك"

# Back to the boxes: 31/4/1990 is refused, and the reason is said at once and with the box.
press ctrl+Home Tab Tab
hear "يوم الميلاد"
press ctrl+a
type_in 31
press Tab
hear "شهر الميلاد"
press ctrl+a
type_in 4
press Return
hear "يوم الميلاد ، قيمة غير صحيحة ، اُكْتُبْ يَوْمًا من 1 إلى 30"
press shift+Tab
hear "قيمة غير صحيحة ، اُكْتُبْ يَوْمًا من 1 إلى 30"

# A Hijri date pasted into the day box fills the three and chooses the calendar; its reading
# says which Gregorian day it is, in words, then its traits.
printf '21 ذو القعدة 1410 هـ' | xclip -selection clipboard
press ctrl+a ctrl+v
hear "سنة الميلاد 1410 ، التاريخ هجري"
press Return
hijri_read=$from
hear "يوم 21 من ذي القعدة سنة 1410 هجري ، يُوافِق يوم 15 من الشهر 6 سنة 1990 ميلادي"
hear "أنت من برج الجوزاء الهوائي"
not_heard_since "$hijri_read" "/"
echo "try-screen-reader: heard the whole walk"
