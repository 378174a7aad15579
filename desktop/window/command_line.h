// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <cstdio>
#include <optional>

class QIODevice;
class QTextStream;

namespace qelvaran::ui {

// Reads the program's command line, before any window or platform plugin is touched, and
// returns the exit code when the program is to end at once:
//   --help, -h      prints the usage to `out`: 0;
//   --version, -v   prints "qelvaran 1.0.0" with the copyright and licence to `out`: 0;
//   either of them  when `out` cannot be written: 1;
//   anything else   one line to `err`: 2;
//   no display      where a display server is needed, with neither DISPLAY nor
//                   WAYLAND_DISPLAY set and no platform named by QT_QPA_PLATFORM, one line to
//                   `err`, in English and Arabic: 1.
// Nothing is returned when the program is to run. Qt's own options (-platform, -stylesheet,
// -reverse, ...) count as unknown: the program's look is fixed, and it reads no file it was
// not built with.
std::optional<int> exitBeforeStart(const QStringList& arguments, QTextStream& out,
                                   QTextStream& err);

// A Windows program with a window starts with no console, so what it prints is lost. Where
// `stream` (stdout or stderr) leads nowhere, this is the console of the program that started
// it (a terminal), written in UTF-16 so that Arabic shows whatever the console's code page.
// Null where the stream leads somewhere (a file, a pipe), where no console started the
// program, and on other systems. Asked only with a command line to answer, so that a window
// started from a terminal stays apart from it.
QIODevice* startingConsole(FILE* stream);

// Whether Qt draws through a display server (X11 or Wayland) here, not through the system.
bool needsDisplayServer();

// The usage that --help prints, which the manual page repeats.
QString usageText();
// The one line that says the session in the environment could not be opened.
QString unreachableDisplayText();
// What --version prints: the version, then the copyright and licence, as GNU programs do.
QString versionText();

}  // namespace qelvaran::ui
