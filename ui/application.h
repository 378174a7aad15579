// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace qelvaran::ui {

// Without a session bus, Qt's accessibility bridge would autolaunch one that outlives the
// program. Call before the application object exists: with no bus given, none is started.
void avoidSessionBusAutolaunch();

// Style, reading direction, names and translation of the whole program.
void prepareApplication(QApplication& application);

}  // namespace qelvaran::ui
