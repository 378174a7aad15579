// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qelvaran::ui {

// The program's own accessible interfaces: the announcer as a notification that speaks its
// text, and the result labels as read-only texts named by their paragraph alone. Installed
// once; later calls do nothing.
void installAccessibleInterfaces();

}  // namespace qelvaran::ui
