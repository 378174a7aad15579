// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace qelvaran::ui {

// Shows one modal message box; tests put their own in its place.
using MessagePresenter = std::function<void(QWidget* parent, const QString& text)>;

// The program's message box: titled "Qelvaran", one OK button, no icon anywhere, centred over
// its window, or on the screen while the window is not shown yet. Returns when it is closed.
void showMessageBox(QWidget* parent, const QString& text);

// The text as assistive technology says it: a path laid out between directional isolates
// becomes the file, a picture of a reading in words, and its folder, the pictures folder or
// the home folder by what they are; no isolate, line break or tatweel is left, and the
// credit's backslash is a pause.
QString spokenForm(const QString& text);

}  // namespace qelvaran::ui
