// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <memory>
#include <string_view>
#include <vector>

#include "desktop/window/entry_box.h"
#include "desktop/window/fitting.h"
#include "desktop/window/form1.h"

// A started window whose message boxes are recorded instead of shown.
struct StartedWindow {
    StartedWindow();

    // The controls by name; a test checks hasEveryControl() before it uses them.
    qelvaran::ui::EntryBox* entry(const char* name) const;
    qelvaran::ui::FittingLabel* label(const char* name) const;
    qelvaran::ui::FittingButton* button(const char* name) const;
    qelvaran::ui::FittingCheckBox* hijriChoice() const;
    bool hasEveryControl() const;
    // Types the date into the three boxes as they are; the focus does not move.
    void type(const QString& day, const QString& month, const QString& year) const;
    // Types the date into the three boxes, emptied first, and presses the traits button.
    void read(const QString& day, const QString& month, const QString& year) const;

    std::unique_ptr<qelvaran::ui::Form1> form;
    QStringList messages;
    bool visibleAtFirstMessage = true;
    bool active = false;  // whether the started window became the active one

  private:
    bool start();
};

// The paragraph of a key, as the labels show it.
QString paragraphOf(std::string_view key);
// The same as a screen reader is given it.
QString spokenParagraphOf(std::string_view key);
// The window's fixed texts: controls, boxes' forms, captions, menus and messages.
std::vector<std::string_view> fixedWindowTexts();
// Types the text a character at a time, Arabic digits included.
void typeInto(QWidget* widget, const QString& text);
// Drags the text over the middle of the widget and drops it there, as from another program.
void dropInto(QWidget* widget, const QString& text);
// Qt Test's start, before the application exists: the test's output to the standard streams,
// and the offscreen platform unless another is asked for; the program's settings once it does.
void beforeTheTestApplication();
void prepareTestApplication();
// On Windows Qt Test writes to the debugger, not to stdout, when no console is attached, as
// under ctest: the output goes to the streams, where ctest's log keeps it. Wine does not pass
// QT_ variables on, so the test sets it itself.
void testOutputToTheStreams();
