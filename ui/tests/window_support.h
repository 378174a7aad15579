#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "ui/entry_box.h"
#include "ui/fitting.h"
#include "ui/form1.h"

// A started window whose message boxes are recorded instead of shown.
struct StartedWindow {
    StartedWindow();

    QLineEdit* entry(const char* name) const { return form->findChild<QLineEdit*>(name); }
    qelvaran::ui::EntryBox* box(const char* name) const;
    qelvaran::ui::FittingLabel* label(const char* name) const;
    qelvaran::ui::FittingButton* button(const char* name) const;
    // Types the date into the three boxes and presses the traits button.
    void read(const QString& day, const QString& month, const QString& year) const;

    std::unique_ptr<qelvaran::ui::Form1> form;
    QStringList messages;
    bool visibleAtFirstMessage = true;
    bool active = false;
};

QString paragraphOf(std::string_view key);
// Types the text a character at a time, Arabic digits included.
void typeInto(QWidget* widget, const QString& text);
QString fromUtf8(std::string_view text);
