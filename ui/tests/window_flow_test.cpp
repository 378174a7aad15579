/*
 * Drives the window as a user would, by typing, clicks, keys and menu commands, and checks what
 * the labels, the entry boxes and the message list then hold. A test that needs a window starts
 * its own, so no state passes from one test to the next. The usual path is read(), which fills the
 * three boxes and asks for the reading, then expectParagraphs() or expectCleared() on the four
 * result labels. Expected paragraphs are named by short keys that paragraphOf() turns into the
 * full texts.
 */
#include "window_flow_test.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QtTest>

#include "core/tables.h"
#include "texts/expansion.h"
#include "ui/entry_box.h"
#include "ui/layout.h"
#include "window_support.h"

namespace {

// What Label7 holds when it has no paragraph to show, both after a clearing and when the day's
// number repeats the date's.
const QString kBlank = fromUtf8(qelvaran::kBlankMarker);

// The keys of the four paragraphs of one reading, not their texts, in the order of the labels from
// Label4 to Label7.
struct Reading {
    const char* sign;
    const char* weekday;
    const char* dateNumber;
    const char* dayNumber;
};

// A failed QCOMPARE returns from this helper only. The test is marked as failed, but the caller
// goes on to its next line.
void expectParagraphs(const StartedWindow& window, const Reading& expected) {
    QCOMPARE(window.label("Label4")->text(), paragraphOf(expected.sign));
    QCOMPARE(window.label("Label5")->text(), paragraphOf(expected.weekday));
    QCOMPARE(window.label("Label6")->text(), paragraphOf(expected.dateNumber));
    QCOMPARE(window.label("Label7")->text(), paragraphOf(expected.dayNumber));
}

// Cleared does not mean the same for all four labels: three become empty, while Label7 gets the
// blank marker.
void expectCleared(const StartedWindow& window) {
    for (const char* name : {"Label4", "Label5", "Label6"}) {
        QCOMPARE(window.label(name)->text(), QString());
    }
    QCOMPARE(window.label("Label7")->text(), kBlank);
}

// The reading of 15/6/1990, used by many tests here. The numbers agree with digit sums:
// 1+5+6+1+9+9+0 is 31, then 3+1 is 4 for the date, and 1+5 is 6 for the day.
const Reading kMidJune1990{"الجوزاء", "الجمعة", "4", "6"};

}  // namespace

void WindowFlowTest::introductionComesBeforeTheWindow() {
    StartedWindow window;
    QVERIFY(!window.messages.isEmpty());
    QCOMPARE(window.messages.first(), fromUtf8(qelvaran::ui::kIntroductionMessage));
    // The two leading blanks belong to the message and must reach the user untrimmed.
    QVERIFY(window.messages.first().startsWith(QStringLiteral("  ")));
    // Recorded when the first message came: the introduction is given while the window is still
    // hidden. That it is visible by now is checked next.
    QVERIFY(!window.visibleAtFirstMessage);
    QVERIFY(window.form->isVisible());
    QVERIFY(window.active);
    QVERIFY(window.entry("Text1")->hasFocus());
    expectCleared(window);  // Text1_GotFocus ran
}

void WindowFlowTest::readingShowsFourParagraphs() {
    StartedWindow window;
    window.read("15", "6", "1990");
    expectParagraphs(window, kMidJune1990);
    // The nominal size is the one asked for, before the text is fitted to the label, so these
    // numbers do not depend on the fonts of the machine.
    QCOMPARE(window.label("Label6")->nominalPointSize(), 14.0);
    QCOMPARE(window.label("Label7")->nominalPointSize(), 14.0);
    QCOMPARE(window.label("Label4")->nominalPointSize(), 14.25);
    // Pressing the button again shows the same paragraphs.
    QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::enterInAnEntryBoxRunsTheReading() {
    StartedWindow window;
    typeInto(window.entry("Text1"), "15");
    typeInto(window.entry("Text2"), "6");
    typeInto(window.entry("Text3"), "1990");
    // The button is not pressed here: Return in the last box must be enough to run the reading.
    QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::arabicIndicDigitsAreRead() {
    StartedWindow window;
    // Two digit families in one date: the day and the year are in Arabic-Indic digits, the month
    // is a Persian six, which is a different character from the Arabic-Indic one.
    window.read("١٥", "۶", "١٩٩٠");
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::repeatedDayNumberShowsBlank() {
    StartedWindow window;
    // Both numbers are 9: the day is 9, and 9+9+1+9+9+8 is 45, then 4+5 is 9. The paragraph is
    // shown once, under the date's number.
    window.read("9", "9", "1998");
    QCOMPARE(window.label("Label6")->text(), paragraphOf("9"));
    QCOMPARE(window.label("Label7")->text(), kBlank);
}

void WindowFlowTest::focusOnAnEntryBoxClearsTheResults_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byMouse");
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        QTest::addRow("%s by mouse", box) << box << true;
    }
    // Shift+Tab is sent from Command1 and reaches the box just before it, so Text3 is the one box
    // this row can name.
    QTest::newRow("Text3 by Shift+Tab") << "Text3" << false;
}

void WindowFlowTest::focusOnAnEntryBoxClearsTheResults() {
    QFETCH(QString, box);
    QFETCH(bool, byMouse);
    StartedWindow window;
    window.read("15", "6", "1990");
    // The focus must start outside the boxes: clearing hangs on the focus coming in, and a box
    // that already had it would get none.
    QVERIFY(window.button("Command1")->hasFocus());
    if (byMouse) {
        QTest::mouseClick(window.entry(qPrintable(box)), Qt::LeftButton);
    } else {
        QTest::keyClick(window.button("Command1"), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QVERIFY(window.entry(qPrintable(box))->hasFocus());
    expectCleared(window);
    // The entries stay; a reading shows the paragraphs again.
    QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::resetEmptiesTheBoxesAndClears() {
    StartedWindow window;
    window.read("15", "6", "1990");
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QCOMPARE(window.entry(name)->text(), QString());
    }
    QVERIFY(window.entry("Text1")->hasFocus());
    expectCleared(window);

    // With the boxes already empty, reset still clears and moves the focus.
    window.form->outputSlots().Label4.assign("الحمل");
    // The slot was filled by hand because the first reset left the labels clear already; without
    // that, a second reset that did nothing would pass as well.
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    QVERIFY(window.entry("Text1")->hasFocus());
    expectCleared(window);
}

void WindowFlowTest::errorDisplayStaysAtFortyPointsUntilTheNextReading() {
    StartedWindow window;
    window.read("15", "13", "1990");
    QCOMPARE(window.label("Label7")->text(), fromUtf8(qelvaran::kErrorText));
    QCOMPARE(window.label("Label7")->nominalPointSize(), 40.0);
    // Focus clears the text of the error display but leaves its size. The 40 points remain on the
    // blank label until the next reading sets 14 again.
    QTest::mouseClick(window.entry("Text2"), Qt::LeftButton);
    QCOMPARE(window.label("Label7")->text(), kBlank);
    QCOMPARE(window.label("Label7")->nominalPointSize(), 40.0);
    window.read("15", "12", "1990");
    QCOMPARE(window.label("Label7")->text(), paragraphOf("6"));
    QCOMPARE(window.label("Label7")->nominalPointSize(), 14.0);
}

void WindowFlowTest::helpCommandsShowTheirMessages_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // The messages are written out here and not taken from the program's constants, so a change to
    // a text there shows up as a failure.
    QTest::newRow("PROGRAMME") << "PROGRAMME"
                               << "يقوم هذا البرنامج بتحديد الصفات لمواليد تاريخ الميلاد المحدد";
    QTest::newRow("EDITOR") << "EDITOR"
                            << "مهندس \\ Dervallo .";
    QTest::newRow("METHOD") << "METHOD"
                            << "قم بوضع تاريخ الميلاد بالشكل المحدد ثم انقر على الصفات";
}

void WindowFlowTest::helpCommandsShowTheirMessages() {
    QFETCH(QString, command);
    QFETCH(QString, message);
    StartedWindow window;
    window.read("15", "6", "1990");
    // The command is the object name of a menu action; triggering it directly spares the test from
    // opening the menu.
    window.form->findChild<QAction*>(command)->trigger();
    // Two messages in all: the introduction from the start of the window, then this one.
    QCOMPARE(window.messages.size(), 2);
    QCOMPARE(window.messages.last(), message);
    // A menu command takes no focus and leaves the reading alone.
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::exitClosesTheWindow() {
    StartedWindow window;
    QVERIFY(window.form->isVisible());
    QTest::mouseClick(window.button("Command3"), Qt::LeftButton);
    QVERIFY(!window.form->isVisible());
    // With this property set, closing the only window also ends the program, so the button needs
    // to do no more than close it.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
}

void WindowFlowTest::invalidDateMarksTheBoxAtFault_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    // The object name of the box expected to be at fault. One box at most is marked, even where
    // several could be blamed.
    QTest::addColumn<QString>("marked");  // empty: none
    QTest::addColumn<bool>("errorDisplay");
    QTest::newRow("valid") << "15"
                           << "6"
                           << "1990"
                           << "" << false;
    QTest::newRow("day zero") << "0"
                              << "6"
                              << "1990"
                              << "Text1" << false;
    QTest::newRow("31 April") << "31"
                              << "4"
                              << "1990"
                              << "Text1" << false;
    // 1992 is a leap year, so February has 29 days and the 30th is one too many.
    QTest::newRow("30 February") << "30"
                                 << "2"
                                 << "1992"
                                 << "Text1" << false;
    // 1900 divides by 100 but not by 400, so it is no leap year and its February ends on the 28th.
    // The day is marked and not the year, so 1900 itself is accepted, while 1899 in the next row
    // is not.
    QTest::newRow("29 February 1900") << "29"
                                      << "2"
                                      << "1900"
                                      << "Text1" << false;
    QTest::newRow("year 1899") << "1"
                               << "1"
                               << "1899"
                               << "Text3" << false;
    QTest::newRow("year of letters") << "1"
                                     << "1"
                                     << "abcd"
                                     << "Text3" << false;
    // A month out of range marks no box and brings up the error display instead, and so do three
    // empty boxes.
    QTest::newRow("month 13") << "15"
                              << "13"
                              << "1990"
                              << "" << true;
    QTest::newRow("empty boxes") << ""
                                 << ""
                                 << ""
                                 << "" << true;
}

void WindowFlowTest::invalidDateMarksTheBoxAtFault() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, marked);
    QFETCH(bool, errorDisplay);
    StartedWindow window;
    window.read(day, month, year);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        const auto* box = dynamic_cast<qelvaran::ui::EntryBox*>(window.entry(name));
        // Checked for all three boxes, so a mark on a wrong box fails too. An empty expected name
        // equals none of them and asks for no mark at all.
        QCOMPARE(box->isFaultMarked(), marked == QLatin1String(name));
        // The description is there exactly while the mark is, so a screen reader learns of the
        // fault and hears nothing of it once it is gone.
        QCOMPARE(box->accessibleDescription().isEmpty(), !box->isFaultMarked());
    }
    QCOMPARE(window.label("Label7")->text() == fromUtf8(qelvaran::kErrorText), errorDisplay);
    if (!marked.isEmpty()) {
        // The slots stay as the failure path leaves them: cleared by the button's focus.
        QCOMPARE(window.label("Label4")->text(), QString());
        QCOMPARE(window.label("Label5")->text(), QString());
    }
}

void WindowFlowTest::editingOrResetRemovesTheMark() {
    StartedWindow window;
    window.read("31", "4", "1990");
    auto* day = dynamic_cast<qelvaran::ui::EntryBox*>(window.entry("Text1"));
    QVERIFY(day->isFaultMarked());
    // One edit is enough: the mark goes without a new reading being asked for.
    QTest::keyClick(day, Qt::Key_Backspace);
    QVERIFY(!day->isFaultMarked());

    window.read("1", "1", "1899");
    auto* year = dynamic_cast<qelvaran::ui::EntryBox*>(window.entry("Text3"));
    QVERIFY(year->isFaultMarked());
    // Reset is tried on the year box, so the mark must also go from a box other than the one that
    // receives the focus.
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    QVERIFY(!year->isFaultMarked());
}

void WindowFlowTest::controlsHaveAccessibleNamesAndParagraphs() {
    StartedWindow window;
    window.read("15", "6", "1990");
    for (const char* name : {"Text1", "Text2", "Text3", "Label4", "Label5", "Label6", "Label7",
                             "Command1", "Command2", "Command3"}) {
        auto* widget = window.form->findChild<QWidget*>(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        // The name is passed as the failure message, to tell which of the ten controls has none.
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
    }
    QAccessibleInterface* sign = QAccessible::queryAccessibleInterface(window.label("Label4"));
    // The paragraph is the label's description, apart from its name, so a reader can say which
    // result it is as well as what it says.
    QCOMPARE(sign->text(QAccessible::Description), paragraphOf("الجوزاء"));
}

void WindowFlowTest::qtSpeaksArabic() {
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    // translate() gives back the source text when no translation is loaded, so a different text
    // proves that one is; the next check proves that it is Arabic.
    QVERIFY2(ok != QStringLiteral("OK"), qPrintable(ok));
    QVERIFY(ok.front().script() == QChar::Script_Arabic);
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Copy") != QStringLiteral("&Copy"));
}

void WindowFlowTest::rendersTheReadingToPng() {
    StartedWindow window;
    window.read("15", "6", "1990");
    const QImage image = window.form->grab().toImage();
    QCOMPARE(image.size(), window.form->size());
    // Yellow paragraph text lies inside the sign label.
    const QRect sign =
        window.label("Label4")->geometry().translated(window.form->centralWidget()->pos());
    int yellow = 0;
    for (int y = sign.top(); y <= sign.bottom(); ++y) {
        for (int x = sign.left(); x <= sign.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds one for each pixel with much red and green and little blue: pure yellow (255,
            // 255, 0) counts, white (255, 255, 255) does not.
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 100;
        }
    }
    QVERIFY(yellow > 500);
    // The picture is kept for a person to look at, in the folder the variable names or else the
    // current one. That folder must exist, since save() makes none and the test then fails.
    const QString dir = qEnvironmentVariable("QELVARAN_SCREENSHOT_DIR", QDir::currentPath());
    const QString path = QDir(dir).filePath(QStringLiteral("window-15-6-1990.png"));
    QVERIFY(image.save(path));
    qInfo("window rendered to %s", qPrintable(path));
}
