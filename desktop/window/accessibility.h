// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace qelvaran::ui {

// The program's own accessible interfaces: the announcer as a notification that speaks its
// text, and the result labels as read-only texts named by their paragraph alone; and a window
// whose menu opens is not said again over the menu. Installed once, with the application;
// later calls do nothing.
void installAccessibleInterfaces();

}  // namespace qelvaran::ui
