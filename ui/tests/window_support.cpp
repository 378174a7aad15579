/*
 * Starts a window for a test and drives it with simulated keys and clicks, while its messages go
 * into a list. The other helpers look up controls by object name and turn catalogue text into
 * QString for comparison.
 */
#include "window_support.h"

#include <QtTest>

#include "texts/catalogue.h"

using qelvaran::ui::FittingButton;
using qelvaran::ui::FittingLabel;
using qelvaran::ui::Form1;

StartedWindow::StartedWindow() : form(std::make_unique<Form1>()) {
    // Set before start() so that messages raised during the start are recorded too. The lambda
    // keeps this, so the object must stay where it was built.
    form->setMessagePresenter([this](QWidget* parent, const QString& text) {
        // Only the first message samples the visibility; with no message the flag keeps its
        // initial true.
        if (messages.isEmpty()) {
            visibleAtFirstMessage = parent->isVisible();
        }
        messages << text;
    });
    form->start();
    active = QTest::qWaitForWindowActive(form.get());
}

qelvaran::ui::EntryBox* StartedWindow::box(const char* name) const {
    return form->findChild<qelvaran::ui::EntryBox*>(name);
}

FittingLabel* StartedWindow::label(const char* name) const {
    // Null when no label has the name or when it is not a FittingLabel.
    return dynamic_cast<FittingLabel*>(form->findChild<QLabel*>(name));
}

FittingButton* StartedWindow::button(const char* name) const {
    return dynamic_cast<FittingButton*>(form->findChild<QPushButton*>(name));
}

void StartedWindow::read(const QString& day, const QString& month, const QString& year) const {
    const std::pair<const char*, QString> entries[] = {
        {"Text1", day}, {"Text2", month}, {"Text3", year}};
    for (const auto& [name, text] : entries) {
        QLineEdit* box = entry(name);
        // Emptied first, so a second read() replaces the old date; an empty argument leaves the
        // box empty.
        box->clear();
        typeInto(box, text);
    }
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
}

void typeInto(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        // The text travels in the event itself and the key code stays unknown, so digits without a
        // key code of their own can be typed.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString paragraphOf(std::string_view key) {
    // The first catalogue with a non-empty text for the key wins: sign, then weekday, then number.
    // A key unknown to all three gives an empty string.
    for (const auto text : {qelvaran::signParagraph(key), qelvaran::weekdayParagraph(key),
                            qelvaran::numberParagraph(key)}) {
        if (!text.empty()) {
            return fromUtf8(text);
        }
    }
    return {};
}
