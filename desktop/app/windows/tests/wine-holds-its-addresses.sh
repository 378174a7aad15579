#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Succeeds when Wine starts its processes through its preloader. Wine keeps Windows' fixed
# structures where Windows has them, the shared user data at 0x7ffe0000 first; only the
# preloader holds those addresses before the Linux loader maps anything there. Without it, a
# Wine process now and then ended at its start with status 1 and no output (WINEDEBUG=err+all
# names it: "failed to map the shared user data: c0000018"), a different test each time.
#   wine-holds-its-addresses.sh
set -euo pipefail
# Long enough to be looked at; the process keeps its id when Wine replaces its loader.
wine64 cmd /c "ping -n 3 127.0.0.1 >nul" &
wine=$!
trap 'kill "$wine" 2>/dev/null || true' EXIT
loader=
for _ in $(seq 50); do
    seen=$(readlink "/proc/$wine/exe" 2>/dev/null) || break
    loader=$seen
    case $loader in */wine64-preloader*) break ;; esac
    sleep 0.1
done
wait "$wine" || { echo "wine-holds-its-addresses: wine64 cmd ended with status $?" >&2; exit 1; }
trap - EXIT
case $loader in
    */wine64-preloader*) echo "Wine started through $loader" ;;
    *)
        echo "wine-holds-its-addresses: Wine ran from ${loader:-nothing seen}, not its preloader" \
             "(Debian's package wine64-preloader)" >&2
        exit 1
        ;;
esac
