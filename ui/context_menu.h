// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QContextMenuEvent;
class QMenu;
class QWidget;

namespace qelvaran::ui {

// Opens a context menu where the event asks. Opened from the keyboard (the Menu key or
// Shift+F10), its first enabled item is active, so that it is shown and spoken at once.
void popUpContextMenu(QMenu& menu, QContextMenuEvent& event);

// Opens the context menu of the focused control, as the Menu key does: for Shift+F10, which
// Qt leaves to the program on X11.
void openContextMenuOfFocus();

}  // namespace qelvaran::ui
