#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently into a fresh Wine prefix, starts the installed
# program on a virtual X server with a window manager, dismisses the introduction, reads
# 15/6/1990 from the keyboard, copies the reading, saves its picture, leaves by the exit
# button, and uninstalls. Succeeds when the program showed and copied the reading, saved the
# picture in the user's Pictures folder, ended with status 0, and nothing of it is left in
# Program Files. Leaves a screenshot of the reading, windows-reading.png, in OUT-DIR.
# LANGUAGE (en, the default, or ar) is the Windows user's: the installer speaks it, and names
# the shortcuts and describes the program and its uninstaller's entry in it.
#   try-installer.sh INSTALLER OUT-DIR [LANGUAGE]
set -euo pipefail
installer=$1
out=$2
language=${3:-en}
case $language in
    en) locale=en_US description="Character traits from a birth date" uninstall_link=Uninstall ;;
    ar) locale=ar_EG description="صفات الشخصية من تاريخ الميلاد" uninstall_link="إزالة البرنامج" ;;
    *) echo "try-installer: no language $language" >&2; exit 2 ;;
esac

# shellcheck source=scripts/x-session.sh
. "$(dirname "$0")/../../../../scripts/x-session.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Wine takes the Windows user's language from the locale, which must exist: made here, in a
# folder of the test's own, rather than on the machine.
mkdir "$scratch/locales"
localedef -i "$locale" -f UTF-8 "$scratch/locales/$locale.UTF-8" 2>/dev/null ||
    { echo "try-installer: could not make the $locale locale" >&2; exit 1; }
export LOCPATH=$scratch/locales LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8
# Wine links the user's folders (Pictures among them) to the home's: a scratch home too.
mkdir "$scratch/home"
export HOME=$scratch/home WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb "$scratch/display" 1024x768x24
pids+=("$XVFB_PID")
export DISPLAY=$XVFB_DISPLAY
openbox >/dev/null 2>&1 &
pids+=($!)

fail() { echo "try-installer: $*" >&2; exit 1; }
wait_for() {  # wait_for CONDITION WHAT: up to 60 s (Wine starts slowly the first time)
    for _ in $(seq 600); do eval "$1" && return 0; sleep 0.1; done
    fail "$2 did not happen"
}

# The licence page tells the reader which button to press: that button's words.
nsi=$(dirname "$installer")/_CPack_Packages/win64/NSIS/project.nsi
if [ "$language" = ar ]; then
    [ -f "$nsi" ] || fail "no installer script at $nsi"
    button=$(sed -n "s/^ *LangString QelvaranAgree 1025 '&\(.*\)'\r\?$/\1/p" "$nsi")
    told=$(grep -h 'MUI_INNERTEXT_LICENSE_BOTTOM "' /usr/share/nsis/Contrib/Language\ files/Arabic.nsh)
    [ -n "$button" ] && [[ $told == *"إضغط $button "* ]] ||
        fail "the licence page tells the reader to press what its button does not say («$button»)"
    # The Latin name in the Arabic sentences is an isolate, kept apart from the words around it.
    grep -qF "$(printf "LangString QelvaranName 1025 '\342\201\250Qelvaran\342\201\251'")" "$nsi" ||
        fail "the Arabic pages' name is no isolate"
fi

wineboot --init >/dev/null 2>&1
folder="$WINEPREFIX/drive_c/Program Files/Qelvaran"
wine64 "$(winepath -w "$installer")" /S
wait_for '[ -f "$folder/qelvaran.exe" ]' "the installation"
for file in COPYING.txt SOURCE-OFFER.txt licenses/Qt-LGPL-3.0.txt Uninstall.exe; do
    [ -e "$folder/$file" ] || fail "the installation lacks $file"
done
# The shortcuts' folder is the plain name, in any language.
menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Qelvaran/Qelvaran.lnk' | head -n 1)
[ -n "$menu" ] || fail "the Start menu has no shortcut"
# A shortcut keeps its description in UTF-16, as regedit writes what it exports.
python3 - "$menu" "$description" <<'PYTHON' || fail "the shortcut is not described as «$description»"
import sys
sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())
PYTHON
[ -e "$(dirname "$menu")/$uninstall_link.lnk" ] || fail "the Start menu has no «$uninstall_link»"
entry=$scratch/entry.reg
wine64 regedit /E "$(winepath -w "$entry")" \
    'HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qelvaran'
registry_value() {  # registry_value NAME: the uninstaller's entry's value of NAME
    python3 - "$entry" "$1" <<'PYTHON'
import re, sys
value = re.search(r'^"%s"="(.*)"\s*$' % re.escape(sys.argv[2]),
                  open(sys.argv[1], encoding="utf-16").read(), re.M)
print(value.group(1) if value else "")
PYTHON
}
[ "$(registry_value Comments)" = "$description" ] ||
    fail "the uninstaller's entry is not described as «$description»"
# The installed programs' list gives the version the files give, the installer's own.
version=$(basename "$installer" | sed -n 's/^qelvaran-\(.*\)-win64\.exe$/\1/p')
[ "$(registry_value DisplayVersion)" = "$version" ] ||
    fail "the installed programs' list says version $(registry_value DisplayVersion), not $version"
echo "installed into Program Files, with a Start-menu shortcut «$description» and «$uninstall_link»"

visible() { xdotool search --onlyvisible --name '^Qelvaran$' 2>/dev/null || true; }
(cd "$scratch" && env -u QT_QPA_PLATFORM wine64 "C:\\Program Files\\Qelvaran\\qelvaran.exe"; \
    echo $? >"$scratch/status") &
wait_for '[ -n "$(visible)" ]' "the introduction"
box=$(visible | head -n 1)
sleep 1
xdotool key Return
# A window titled Qelvaran that is not the introduction.
main_window() { visible | grep -vx "$box" | head -n 1 || true; }
wait_for '[ -n "$(main_window)" ]' "the main window"
sleep 1
# The focus starts in the day box; Enter in the year box reads the date.
xdotool type --delay 50 15
xdotool key Tab
xdotool type --delay 50 6
xdotool key Tab
xdotool type --delay 50 1990
xdotool key Return
sleep 2
shot=windows-reading.png
[ "$language" = en ] || shot=windows-reading-$language.png
import -window root "$out/$shot"
xdotool key ctrl+shift+c
sleep 1
reading=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true)
# The date, then four paragraphs: the sign first (Gemini), and a Friday.
parts=$(printf '%s\n' "$reading" | awk 'BEGIN { RS = ""; } END { print NR }')
printf '%s\n' "$reading" | grep -q "أنت من برج الجوزاء" || fail "no Gemini paragraph was copied: '$reading'"
[ "$parts" -eq 5 ] || fail "expected the date and four paragraphs, copied $parts parts: '$reading'"
echo "the reading of 15/6/1990 shows, and copies as the date and four paragraphs"

# Saved as a picture in the Pictures folder, which the program's message names.
xdotool key ctrl+s
picture() { find -L "$WINEPREFIX/drive_c/users" -path '*/Pictures/qelvaran-*-reading-of-15-6-1990.png' 2>/dev/null | head -n 1; }
wait_for '[ -n "$(picture)" ]' "the saved picture"
[ "$(identify -format '%m' "$(picture)")" = PNG ] || fail "the saved picture is no PNG"
sleep 1
xdotool key Return  # closes the message
sleep 1
echo "the picture is saved in Pictures: $(basename "$(picture)")"

# From the year box, the exit button is the fourth stop on, after the calendar's check box.
xdotool key Tab Tab Tab Tab space
wait_for '[ -s "$scratch/status" ]' "the end of the program"
status=$(cat "$scratch/status")
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "the program ended with status 0"

wine64 "C:\\Program Files\\Qelvaran\\Uninstall.exe" /S
wait_for '[ ! -e "$folder" ]' "the uninstallation"
# Nor in the registry: the program's keys and its vendor's, which held only them.
for key in 'HKLM\Software\Qelvaran' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qelvaran'; do
    if wine64 reg query "$key" >/dev/null 2>&1; then
        fail "the uninstallation left the registry key $key"
    fi
done
echo "uninstalled: nothing left in Program Files or the registry"
