# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader's walk needs, for the window's and the page's alike; sourced, not run.
# Orca on a virtual X server with openbox, speaking through speech-dispatcher into a file, and
# the steps of a walk: press keys, type, and hear the words, each step waiting for its words.
# It ends only what it started, by its id. Orca ends every other Orca of the same user when
# asked to replace them, and refuses to start beside one otherwise: where the script may give
# its Orca a process namespace of its own (as root), it runs there, out of sight of any other;
# elsewhere, beside another user's Orca the walk is skipped, saying why. A walk adds what it
# starts to `pids`, which are ended on its way out.
skip=77
# shellcheck source=scripts/x-session.sh
. "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

own_orca=()
if unshare --pid --fork --kill-child --mount-proc true 2>/dev/null; then
    own_orca=(unshare --pid --fork --kill-child --mount-proc)
elif others=$(pgrep -u "$(id -u)" -x orca); then
    echo "$(basename "$0"): skipped: Orca already runs for this user (process $(echo $others))," \
         "and this walk never replaces a screen reader it did not start"
    exit "$skip"
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
alive() {
    local pid
    for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 0; done
    return 1
}
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    if [ -s "$runtime/speechd.pid" ]; then
        kill "$(cat "$runtime/speechd.pid")" 2>/dev/null || true
    fi
    # Gone before their folder is: a browser still writing its profile would keep it, and the
    # walk would end with rm's status.
    for _ in $(seq 50); do alive "${pids[@]}" || break; sleep 0.1; done
    rm -rf "$runtime" 2>/dev/null || { sleep 1; rm -rf "$runtime"; }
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
openbox >"$runtime/openbox.log" 2>&1 &
wm=$!
pids+=("$wm")
# Orca and the program come once openbox manages the screen: a window mapped while it starts
# is taken over unfocused, and Orca hears no window activated (a loaded machine's walk once
# heard nothing after «Screen reader on»).
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "$(basename "$0"): openbox did not start within 10 s: $(cat "$runtime/openbox.log")" >&2
    exit 1
fi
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
            echo "$(basename "$0"): Orca ended before «$1» was heard:" >&2
            tail -n 20 "$runtime/orca.out" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "$(basename "$0"): never heard «$1» within 60 s; heard since the last step:" >&2
    tail -n +$((from + 1)) "$spoken" >&2
    exit 1
}
# Fails if the words were spoken since the given line of speech.
not_heard_since() {
    if tail -n +$(($1 + 1)) "$spoken" | grep -qF -- "$2"; then
        echo "$(basename "$0"): «$2» was said, and should not have been; heard:" >&2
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
    echo "$(basename "$0"): $1: $((BASH_REMATCH[1] - pressed)) ms"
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
    echo "$(basename "$0"): Orca was still busy after 90 s" >&2
    exit 1
}

# How many changes of a text Orca has been told of since the given size of its log.
text_changes_since() {
    tail -c +$(($1 + 1)) "$runtime/orca.log" | grep -c "EVENT MANAGER: object:text-changed:" || true
}

