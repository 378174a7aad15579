// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAction;
class QContextMenuEvent;
class QMenu;
class QWidget;

namespace qelvaran::ui {

// Opens a context menu where the event asks. Opened from the keyboard (the Menu key or
// Shift+F10), an item is active, so that it is shown and spoken at once: `preferred` when it is
// enabled, else the first enabled item. It takes the menu, made for this once: closed, the menu
// lives until the next one opens.
void popUpContextMenu(QMenu& menu, QContextMenuEvent& event, const QAction* preferred = nullptr);

// Opens the context menu of the focused control, as the Menu key does: for Shift+F10, which
// Qt leaves to the program on X11.
void openContextMenuOfFocus();

}  // namespace qelvaran::ui
