#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind reader's keyboard walk through the real window, checked against what the screen
# reader speaks: Orca on a virtual X server with openbox, speaking through speech-dispatcher
# into a file. Each step waits for its words.
#   try-screen-reader.sh PROGRAM
# It ends only what it started, by its id. Orca ends every other Orca of the same user when
# asked to replace them, and refuses to start beside one otherwise: where the script may give
# its Orca a process namespace of its own (as root), it runs there, out of sight of any other;
# elsewhere, beside another user's Orca the walk is skipped, saying why.
set -euo pipefail
program=$(realpath "$1")
skip=77
# shellcheck source=desktop/app/tests/x-session.sh
. "$(dirname "$0")/x-session.sh"

own_orca=()
if unshare --pid --fork --kill-child --mount-proc true 2>/dev/null; then
    own_orca=(unshare --pid --fork --kill-child --mount-proc)
elif others=$(pgrep -u "$(id -u)" -x orca); then
    echo "try-screen-reader: skipped: Orca already runs for this user (process $(echo $others))," \
         "and this walk never replaces a screen reader it did not start"
    exit "$skip"
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    if [ -s "$runtime/speechd.pid" ]; then
        kill "$(cat "$runtime/speechd.pid")" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
export HOME=$runtime/home XDG_RUNTIME_DIR=$runtime/run XDG_CONFIG_HOME=$runtime/home/.config
export XDG_DATA_HOME=$runtime/home/.local/share XDG_CACHE_HOME=$runtime/home/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$runtime/speech/modules"
chmod 700 "$XDG_RUNTIME_DIR"
spoken=$runtime/spoken.txt
: >"$spoken"

# No sound card: a null ALSA device, and a module that writes what it would say.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cat >"$runtime/speech/speechd.conf" <<CONF
LogLevel 3
LogDir "$runtime"
AudioOutputMethod "alsa"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
CONF
cat >"$runtime/speech/modules/capture.conf" <<CONF
GenericExecuteSynth "echo @\$(date +%s%3N) \'\$DATA\' >> $spoken"
GenericMaxChunkLength 10000
GenericLanguage "ar" "ar" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ar" "MALE1" "ar"
AddVoice "en" "MALE1" "en"
CONF

start_xvfb "$runtime/display" 1024x768x24 || { pids+=("$XVFB_PID"); exit 1; }
pids+=("$XVFB_PID")
export DISPLAY=$XVFB_DISPLAY
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
pids+=("${bus##*$'\n'}")
openbox >/dev/null 2>&1 &
pids+=($!)
speech-dispatcher -d -C "$runtime/speech" -S "$runtime/speechd.sock" -P "$runtime/speechd.pid" \
    -t 0
export SPEECHD_ADDRESS=unix_socket:$runtime/speechd.sock
"${own_orca[@]}" orca --debug-file "$runtime/orca.log" >"$runtime/orca.out" 2>&1 &
orca=$!
pids+=("$orca")

# Waits until the words have been spoken since the last step, or fails. The bound is generous:
# on a busy machine Orca takes its time, and the words end the wait as soon as they come.
from=0
hear() {
    for _ in $(seq 600); do
        if tail -n +$((from + 1)) "$spoken" | grep -qF -- "$1"; then
            return 0
        fi
        if ! kill -0 "$orca" 2>/dev/null; then
            echo "try-screen-reader: Orca ended before «$1» was heard:" >&2
            tail -n 20 "$runtime/orca.out" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "try-screen-reader: never heard «$1» within 60 s; heard since the last step:" >&2
    tail -n +$((from + 1)) "$spoken" >&2
    exit 1
}
# Fails if the words were spoken since the given line of speech.
not_heard_since() {
    if tail -n +$(($1 + 1)) "$spoken" | grep -qF -- "$2"; then
        echo "try-screen-reader: «$2» was said, and should not have been; heard:" >&2
        tail -n +$(($1 + 1)) "$spoken" >&2
        exit 1
    fi
}
# Presses the keys as a person does, and starts a new step; notes when the last key went down.
press() {
    from=$(wc -l <"$spoken")
    for key in "$@"; do
        pressed=$(date +%s%3N)
        xdotool keydown "$key"
        sleep 0.1
        xdotool keyup "$key"
        sleep 0.2
    done
}
# After hear: prints how long after the last key the words went to speech, a figure to watch,
# not a limit.
latency() {
    local line
    line=$(tail -n +$((from + 1)) "$spoken" | grep -F -- "$2" | head -n 1)
    [[ $line =~ ^@([0-9]+) ]] || return 0
    echo "try-screen-reader: $1: $((BASH_REMATCH[1] - pressed)) ms"
}
type_in() {
    xdotool type --delay 100 "$1"
    sleep 0.2
}
# Waits until Orca has dealt with every event so far, as a listener waits for what they typed
# to be said: Orca writes its log while it works, and a busy machine may leave it behind the
# keys. Orca's review of a text and its guess that a text came from the clipboard read the keys
# pressed last, so they need Orca to have caught up.
orca_caught_up() {
    local size=-1 now
    for _ in $(seq 300); do
        now=$(stat -c %s "$runtime/orca.log")
        [ "$now" = "$size" ] && return 0
        size=$now
        sleep 0.3
    done
    echo "try-screen-reader: Orca was still busy after 90 s" >&2
    exit 1
}

# How many changes of a text Orca has been told of since the given size of its log.
text_changes_since() {
    tail -c +$(($1 + 1)) "$runtime/orca.log" | grep -c "EVENT MANAGER: object:text-changed:" || true
}

# Orca says this once it is ready for the program.
hear "Screen reader on"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$runtime/program.log" 2>&1 &
app=$!
pids+=("$app")
hear "يقوم هذا البرنامج بأعطاء صفات المستخدم"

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
hear "صورة صفات يوم 15 من الشهر 6 سنة 1990"
hear "في مجلد الصور في مجلدك الشخصي"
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
hear "اكتب يوما من 1 إلى 30"
# Back at the refused box, the reason is there to be heard again.
press shift+Tab
hear "قيمة غير صحيحة"
hear "اكتب يوما من 1 إلى 30"
press Tab
press ctrl+a
type_in 13
press Return
hear "إِحْنا هَنِسْتَهْبِل"  # the colloquial line with its vowels
hear "اكتب الشهر رقما من 1 إلى 12"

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
hear "يوافق 15/6/1990"
hear "أنت من برج الجوزاء الهوائي"
# Refused in Hijri terms: that month has 29 days. The digits go from the paragraph to the day.
type_in 30
press Return
hear "تسعة وعشرون يوما"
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
