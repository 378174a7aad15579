// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QMenu;
class QObject;

namespace qelvaran::ui {

// For assistive technology, the context menu lies within the control it belongs to, its parent
// widget, and each of its items is its own. Called before the menu shows.
void placeWithinItsControl(QMenu& menu);

// The interface of a menu placed so, for the program's factory of accessible interfaces;
// nothing for any other object.
QAccessibleInterface* contextMenuInterface(QObject* object);

// An item of a menu whose caption the ear needs in another form, «طريقة الأستخدام» of the Help
// menu: Qt's own item would say it as written. Nothing for any other object.
QAccessibleInterface* spokenMenuItemInterface(QObject* object);

}  // namespace qelvaran::ui
