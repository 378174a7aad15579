// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_support.h"

#include <QApplication>
#include <QMimeData>
#include <QtTest>
#include <algorithm>

#include "desktop/window/application.h"
#include "texts/catalogue.h"
#include "texts/hijri_words.h"
#include "texts/spoken_forms.h"

using qelvaran::ui::EntryBox;
using qelvaran::ui::FittingButton;
using qelvaran::ui::FittingLabel;
using qelvaran::ui::Form1;

// Builds a Form1, starts it and drives it through synthetic key and mouse events, collecting its
// messages in a list. Controls are found by object name and then typed into or clicked. Because
// start() runs during member initialisation, form, messages and visibleAtFirstMessage must be
// declared before active. The free functions add drag and drop, gather fixed texts for checks, and
// set environment variables that must be in place before the QApplication is constructed.
StartedWindow::StartedWindow() : form(std::make_unique<Form1>()), active(start()) {}

bool StartedWindow::start() {
    // Installed before form->start() so that messages raised during start-up are recorded too. The
    // lambda captures this, so the object must stay at one address while the form can still call
    // it.
    form->setMessagePresenter([this](QWidget* parent, const QString& text) {
        // Tested before the append, so only the first message sets the flag; a null parent counts
        // as not visible.
        if (messages.isEmpty()) {
            visibleAtFirstMessage = parent != nullptr && parent->isVisible();
        }
        messages << text;
    });
    form->start();
    // Runs the event loop until the window is active or the default timeout passes, which gives
    // false.
    return QTest::qWaitForWindowActive(form.get());
}

EntryBox* StartedWindow::entry(const char* name) const {
    // The search covers nested children and needs both name and type to match, otherwise the
    // result is null.
    return form->findChild<EntryBox*>(name);
}

FittingLabel* StartedWindow::label(const char* name) const {
    return form->findChild<FittingLabel*>(name);
}

FittingButton* StartedWindow::button(const char* name) const {
    return form->findChild<FittingButton*>(name);
}

qelvaran::ui::FittingCheckBox* StartedWindow::hijriChoice() const {
    return form->findChild<qelvaran::ui::FittingCheckBox*>("hijriChoice");
}

bool StartedWindow::hasEveryControl() const {
    const auto all = [](std::initializer_list<const char*> names, auto found) {
        return std::ranges::all_of(names, [&](const char* name) { return found(name) != nullptr; });
    };
    return all({"Text1", "Text2", "Text3"}, [this](const char* name) { return entry(name); }) &&
           all({"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"},
               [this](const char* name) { return label(name); }) &&
           all({"Command1", "Command2", "Command3"},
               [this](const char* name) { return button(name); }) &&
           hijriChoice() != nullptr;
}

// Adds to whatever the boxes already hold, unlike read(), which clears them first.
void StartedWindow::type(const QString& day, const QString& month, const QString& year) const {
    typeInto(entry("Text1"), day);
    typeInto(entry("Text2"), month);
    typeInto(entry("Text3"), year);
}

void StartedWindow::read(const QString& day, const QString& month, const QString& year) const {
    const std::pair<const char*, QString> entries[] = {
        {"Text1", day}, {"Text2", month}, {"Text3", year}};
    for (const auto& [name, text] : entries) {
        EntryBox* box = entry(name);
        // Clearing each box first means an empty argument leaves it empty when Command1 is
        // clicked.
        box->clear();
        typeInto(box, text);
    }
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
}

void dropInto(QWidget* widget, const QString& text) {
    QMimeData data;
    data.setText(text);
    // Event positions are local to the widget: a 100 by 20 widget gives (49, 9).
    const QPoint middle = widget->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the mime data on the stack outlives all three events.
    QCoreApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
}

void typeInto(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        // The text carries the input, not the key code. A character outside the basic plane would
        // arrive as two surrogate halves.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// The views own no characters, so the texts behind them must outlive the vector. Repeated texts
// stay repeated.
std::vector<std::string_view> fixedWindowTexts() {
    using namespace qelvaran;
    using namespace qelvaran::ui;
    std::vector<std::string_view> texts{
        kIntroductionMessage, kProgrammeMessage, kEditorMessage,
        kMethodMessage,       kFaultDescription, kFullBoxMessage,
        kNoReadingMessage,    kCopiedMessage,    kHijriChoiceCaption};
    for (const ControlLayout& control : kControls) {
        texts.push_back(control.text);
    }
    for (const EntryField& field : kEntryFields) {
        texts.push_back(field.words.form);
        texts.push_back(field.words.hijriForm);
    }
    for (const ResultLabel& result : kResultLabels) {
        texts.push_back(result.caption);
    }
    for (const MenuItem& item : {kHelpMenu, kAboutMenu, kProgrammeItem, kEditorItem, kMethodItem}) {
        texts.push_back(item.caption);
    }
    return texts;
}

QString paragraphOf(std::string_view key) {
    // The qualifier is needed, since the bare name would find this function itself.
    return QString::fromUtf8(qelvaran::paragraphOf(key));
}

QString spokenParagraphOf(std::string_view key) {
    return QString::fromStdString(qelvaran::spokenText(qelvaran::paragraphOf(key)));
}

void testOutputToTheStreams() {
    // A variable that is set but empty counts as set and is kept.
    if (!qEnvironmentVariableIsSet("QT_FORCE_STDERR_LOGGING")) {
        qputenv("QT_FORCE_STDERR_LOGGING", "1");
    }
}

void beforeTheTestApplication() {
    testOutputToTheStreams();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

void prepareTestApplication() {
    // Dereferences qApp, so the application object must already exist.
    qelvaran::ui::prepareApplication(*qApp);
}
