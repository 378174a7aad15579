// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <memory>

class QApplication;

namespace qelvaran::ui {

// Without a session bus, Qt's accessibility bridge would autolaunch one that outlives the
// program. Call before the application object exists: with no bus given, none is started.
void avoidSessionBusAutolaunch();

// Makes the application object. A session that cannot be opened (a display that points
// nowhere, a platform that does not exist) ends the program with one line of its own and status
// 1, instead of Qt's abort and its advice to reinstall; Qt's messages while it opens the session
// are passed on only when it succeeds.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

// Style, reading direction, names, carried fonts and translation of the whole program.
void prepareApplication(QApplication& application);

// The families of the fonts the program carries, as added by prepareApplication.
QStringList carriedFontFamilies();

}  // namespace qelvaran::ui
