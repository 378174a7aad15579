// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <algorithm>

#include "api/reading_answer.h"
#include "desktop/window/application.h"
#include "desktop/window/entry_box.h"
#include "desktop/window/layout.h"
#include "desktop/window/spoken.h"
#include "texts/catalogue.h"
#include "texts/spoken_forms.h"
#include "window_support.h"

class WindowFlowTest : public QObject {
    Q_OBJECT

  public:
    // Qt Test calls this before it makes the application object.
    static void initMain() { beforeTheTestApplication(); }

  private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void introductionComesBeforeTheWindow();
    void introductionShowsBeforeTheWindowIsMade();
    void readingShowsFourParagraphs();
    void enterInAnEntryBoxRunsTheReading();
    void arabicIndicDigitsAreRead();
    void repeatedDayNumberShowsBlank();
    void aLookKeepsTheReading_data();
    void aLookKeepsTheReading();
    void aRefusalStaysWhileTheFocusMoves();
    void dateKeysOnAParagraphGoToTheDay_data();
    void dateKeysOnAParagraphGoToTheDay();
    void ctrlCCopiesTheLastSelection();
    void aCopiedParagraphIsTheTextAsWritten();
    void aPastedWholeDateFillsTheThreeBoxes_data();
    void aPastedWholeDateFillsTheThreeBoxes();
    void aPasteWithoutAMarkKeepsTheCalendarChosen_data();
    void aPasteWithoutAMarkKeepsTheCalendarChosen();
    void undoTakesTheWholePasteBack();
    void aHijriDateIsReadAsItsGregorianDay_data();
    void aHijriDateIsReadAsItsGregorianDay();
    void theCalendarChosenChangesTheBoxesForms();
    void theReasonShowsUnderTheBoxAtFault_data();
    void theReasonShowsUnderTheBoxAtFault();
    void resetEmptiesTheBoxesAndClears();
    void errorDisplayStaysAtFortyPointsUntilTheNextReading();
    void helpCommandsShowTheirMessages_data();
    void helpCommandsShowTheirMessages();
    void exitClosesTheWindow();
    void exitButtonAndCloseBoxEndTheEventLoop_data();
    void exitButtonAndCloseBoxEndTheEventLoop();
    void enterFromEveryBoxRunsTheReading_data();
    void enterFromEveryBoxRunsTheReading();
    void enterOnAFocusedButtonPressesIt();
    void enterClearsTheOldReadingFirst();
    void enterAfterTheErrorDisplayMarksTheBox();
    void editingABoxClearsTheReading();
    void focusTheUserDidNotMoveKeepsTheReading_data();
    void focusTheUserDidNotMoveKeepsTheReading();
    void resetRemovesTheMarkOfAnEmptyBox();
    void resetClearsAlsoWhenTheWindowIsNotActive();
    void pastedTextIsCleanedBeforeTheLimit_data();
    void pastedTextIsCleanedBeforeTheLimit();
    void everyWayInIsCleaned_data();
    void everyWayInIsCleaned();
    void pastedBlankDoesNotChangeTheDay();
    void noSessionBusMeansNoneIsStarted();
    void invalidDateMarksTheBoxAtFault_data();
    void invalidDateMarksTheBoxAtFault();
    void aRefusedBoxIsPaintedWithItsMark();
    void editingOrResetRemovesTheMark();
    void controlsHaveAccessibleNamesAndParagraphs();
    void fittingAheadStaysOutOfTheAccessibilityTree();
    void everyAccessibleTextIsInItsSpokenForm();
    void theMarkGoesWithTheReading();
    void aKeyOrPasteThatChangesNothingKeepsTheReading_data();
    void aKeyOrPasteThatChangesNothingKeepsTheReading();
    void theEmptyReasonLeavesTheParagraphToTheMouse();
    void resetReturnsToTheGregorianCalendar();
    void aDigitAfterTickingTheChoiceGoesToTheDay();
    void theWindowShowsWhatTheEngineAnswers_data();
    void theWindowShowsWhatTheEngineAnswers();
    void theNoteStaysInsideTheWindow_data();
    void theNoteStaysInsideTheWindow();
    void anyChangeOfABoxClearsTheReading_data();
    void anyChangeOfABoxClearsTheReading();
    void focusBackFromTheMenuBarKeepsTheReading();
    void paragraphMenuCopiesTheTextAsGiven();
    void closingAMessageGivesTheWindowItsActivationBack();
    void clickOnAParagraphLeavesTheFocus();
    void altShowsWhereTheKeyboardIs();
    void qtSpeaksArabic();
    void rendersTheReadingToPng();
};

namespace {

const QString kBlank = QStringLiteral("     ");
const QString kErrorText = QStringLiteral("إحنا هنستهبل");

struct Reading {
    const char* sign;
    const char* weekday;
    const char* dateNumber;
    const char* dayNumber;
};

void expectParagraphs(const StartedWindow& window, const Reading& expected) {
    QCOMPARE(window.label("Label4")->content(), paragraphOf(expected.sign));
    QCOMPARE(window.label("Label5")->content(), paragraphOf(expected.weekday));
    QCOMPARE(window.label("Label6")->content(), paragraphOf(expected.dateNumber));
    QCOMPARE(window.label("Label7")->content(), paragraphOf(expected.dayNumber));
}

void expectCleared(const StartedWindow& window) {
    for (const char* name : {"Label4", "Label5", "Label6"}) {
        QCOMPARE(window.label(name)->content(), QString());
    }
    QCOMPARE(window.label("Label7")->content(), kBlank);
}

const Reading kMidJune1990{"الجوزاء", "الجمعة", "4", "6"};

}  // namespace

void WindowFlowTest::introductionComesBeforeTheWindow() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(!window.messages.isEmpty());
    QCOMPARE(window.messages.first(),
             QStringLiteral("  يقوم هذا البرنامج بأعطاء صفات المستخدم على أساس تاريخ ميلاده لـذا "
                            "يجب أعطاء تاريخ الميلاد الحقيقى أى الذى تمت فيه الولادة و ليـس "
                            "التاريخ الذى تم التسجيل فيه و إلا فإنك لن تحصل على أى بيانات "
                            "صحيـحة"));
    QVERIFY(window.messages.first().startsWith(QStringLiteral("  ")));
    QVERIFY(!window.visibleAtFirstMessage);
    QVERIFY(window.form->isVisible());
    QVERIFY(window.active);
    QVERIFY(window.entry("Text1")->hasFocus());
    expectCleared(window);
}

// The real introduction box, up before the window's own platform window exists: made first as
// the box's owner, a first top-level window delays the box (about 0.4 s under Wine).
void WindowFlowTest::introductionShowsBeforeTheWindowIsMade() {
    qelvaran::ui::Form1 form;
    bool boxShown = false;
    bool windowMade = true;
    form.setMessagePresenter([&](QWidget* parent, const QString& text) {
        QTimer::singleShot(0, &form, [&] {
            QWidget* box = QApplication::activeModalWidget();
            boxShown = box != nullptr && box->isVisible();
            windowMade = form.windowHandle() != nullptr;
            if (box != nullptr) {
                box->close();
            }
        });
        qelvaran::ui::showMessageBox(parent, text);
    });
    form.start();
    QVERIFY(boxShown);
    QVERIFY(!windowMade);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void WindowFlowTest::readingShowsFourParagraphs() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    expectParagraphs(window, kMidJune1990);
    QCOMPARE(window.label("Label6")->nominalPointSize(), 14.0);
    QCOMPARE(window.label("Label7")->nominalPointSize(), 14.0);
    QCOMPARE(window.label("Label4")->nominalPointSize(), 14.25);
    // Pressing the button again shows the same paragraphs.
    QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
    expectParagraphs(window, kMidJune1990);
}

// Enter in the full year box reads the date, and is no key the full box refused.
void WindowFlowTest::enterInAnEntryBoxRunsTheReading() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "6", "1990");
    QSignalSpy refused(window.entry("Text3"), &qelvaran::ui::EntryBox::keyRefused);
    QSignalSpy notADigit(window.entry("Text3"), &qelvaran::ui::EntryBox::notADigit);
    QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
    QCOMPARE(refused.count() + notADigit.count(), 0);
    QVERIFY(!QToolTip::isVisible());
}

void WindowFlowTest::arabicIndicDigitsAreRead() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("١٥", "۶", "١٩٩٠");
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::repeatedDayNumberShowsBlank() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("9", "9", "1998");
    QCOMPARE(window.label("Label6")->content(), paragraphOf("9"));
    QCOMPARE(window.label("Label7")->content(), kBlank);
}

void WindowFlowTest::aLookKeepsTheReading_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        QTest::addRow("%s by a click", box) << box << "click";
    }
    QTest::newRow("Text1 by a right click") << "Text1"
                                            << "right click";
    QTest::newRow("Text3 by Shift+Tab") << "Text3"
                                        << "backtab";
    QTest::newRow("Text1 by Tab from the last paragraph") << "Text1"
                                                          << "tab from the paragraphs";
}

// The focus moving into a box leaves the reading on show, and what it offers at hand; the
// next change of a box's text takes it away.
void WindowFlowTest::aLookKeepsTheReading() {
    QFETCH(QString, box);
    QFETCH(QString, way);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    QVERIFY(window.button("Command1")->hasFocus());
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    if (way == QLatin1String("click")) {
        QTest::mouseClick(entry, Qt::LeftButton);
    } else if (way == QLatin1String("right click")) {
        QTest::mouseClick(entry, Qt::RightButton);
    } else if (way == QLatin1String("backtab")) {
        QTest::keyClick(window.button("Command1"), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(window.hijriChoice(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        window.label("Label7")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.label("Label7"), Qt::Key_Tab);
    }
    QVERIFY2(entry->hasFocus(),
             qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QStringLiteral("none")));
    expectParagraphs(window, kMidJune1990);
    const auto* copy = window.form->findChild<QAction*>(QStringLiteral("copyReading"));
    QVERIFY(copy->isEnabled());
    if (QWidget* menu = QApplication::activePopupWidget()) {
        // The box's menu offers the reading it was opened beside.
        QVERIFY(menu->actions().contains(const_cast<QAction*>(copy)));
        menu->close();
    }
    QTest::keyClick(entry, Qt::Key_Backspace);
    expectCleared(window);
    QVERIFY(!copy->isEnabled());
}

// Back in the refused box, its mark and reason are where the user is, until the date changes.
void WindowFlowTest::aRefusalStaysWhileTheFocusMoves() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("31", "4", "1990");
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    const auto* reason =
        window.form->findChild<qelvaran::ui::FittingLabel*>(QStringLiteral("refusalReason"));
    if (reason == nullptr) {
        QFAIL("no label shows the reason");
    }
    const QString said = reason->content();
    QVERIFY(!said.isEmpty());
    QTest::mouseClick(day, Qt::LeftButton);
    QVERIFY(day->hasFocus());
    QTest::keyClick(day, Qt::Key_Tab);
    QTest::keyClick(window.entry("Text2"), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(day->hasFocus());
    QVERIFY(day->isFaultMarked());
    QCOMPARE(reason->content(), said);
    QTest::keyClick(day, Qt::Key_3);
    QVERIFY(!day->isFaultMarked());
    QCOMPARE(reason->content(), QString());
}

void WindowFlowTest::dateKeysOnAParagraphGoToTheDay_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("day");
    // clang-format off
    QTest::newRow("a digit")        << int(Qt::Key_2)         << "2" << "2";
    QTest::newRow("an Arabic digit") << int(Qt::Key_unknown)  << "٢" << "٢";
    QTest::newRow("Backspace")      << int(Qt::Key_Backspace) << ""  << "";
    QTest::newRow("Delete")         << int(Qt::Key_Delete)    << ""  << "";
    // clang-format on
}

// With the accessibility bus on, a reading takes the focus to its first paragraph, though the
// user may see the window: a key that edits the date goes to the day box, whose text it
// replaces, and the next keys follow it there.
void WindowFlowTest::dateKeysOnAParagraphGoToTheDay() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, day);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.form->setAssistiveTechnologyCheck([] { return true; });
    window.type("15", "6", "1990");
    window.entry("Text3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), window.label("Label4"));
    if (typed.isEmpty()) {
        QTest::keyClick(window.label("Label4"), static_cast<Qt::Key>(key));
    } else {
        typeInto(window.label("Label4"), typed);
    }
    qelvaran::ui::EntryBox* dayBox = window.entry("Text1");
    QCOMPARE(QApplication::focusWidget(), dayBox);
    QCOMPARE(dayBox->text(), day);
    typeInto(QApplication::focusWidget(), QStringLiteral("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dayBox->text(), day + QStringLiteral("0"));
}

// Ctrl+C copies the selection the user made last, wherever the focus is: a part of a
// paragraph selected with the mouse, or the text of a box.
void WindowFlowTest::ctrlCCopiesTheLastSelection() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    qelvaran::ui::FittingLabel* sign = window.label("Label4");
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (QWidget* focus :
         std::initializer_list<QWidget*>{window.entry("Text1"), window.button("Command2")}) {
        clipboard->clear();
        focus->setFocus(Qt::OtherFocusReason);
        window.entry("Text1")->selectAll();  // a selection in the box, then one in the sign
        const QPoint word = sign->rect().topRight() + QPoint(-60, 12);
        QTest::mouseDClick(sign, Qt::LeftButton, {}, word);
        QTest::mouseRelease(sign, Qt::LeftButton, {}, word);
        QVERIFY(sign->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), sign->selectedContent());
    }
    // A selection made in a box after it is the last.
    QTest::keyClick(window.button("Command2"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(window.button("Command1"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(window.hijriChoice(), Qt::Key_Backtab, Qt::ShiftModifier);
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    QCOMPARE(QApplication::focusWidget(), year);
    QTRY_COMPARE(year->selectedText(), QStringLiteral("1990"));
    QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("1990"));
}

// The no-break spaces that keep the marks on their lines are the drawing's, not the text's: a
// paragraph selected whole and copied is its text as written.
void WindowFlowTest::aCopiedParagraphIsTheTextAsWritten() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    qelvaran::ui::FittingLabel* sign = window.label("Label4");
    QVERIFY(sign->text().contains(QChar(0x00A0)));
    sign->setFocus(Qt::OtherFocusReason);
    sign->setSelection(0, static_cast<int>(sign->text().size()));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(sign, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(!copied.contains(QChar(0x00A0)));
    QCOMPARE(copied.trimmed(), paragraphOf("الجوزاء").trimmed());
}

void WindowFlowTest::aPastedWholeDateFillsTheThreeBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("hijri");          // the calendar chosen after the paste
    QTest::addColumn<QStringList>("readAs");  // the Gregorian date read
    const QStringList midJune{"15", "6", "1990"};
    // clang-format off
    QTest::newRow("slashes into the day")      << "Text1" << "15/6/1990"          << midJune                        << false << midJune;
    QTest::newRow("Arabic digits, the month")  << "Text2" << "١٥-٦-١٩٩٠"          << QStringList{"١٥", "٦", "١٩٩٠"} << false << midJune;
    QTest::newRow("ISO into the year")         << "Text3" << "1990-06-15"         << QStringList{"15", "06", "1990"} << false << midJune;
    QTest::newRow("blanks")                    << "Text1" << "15 6 1990"          << midJune                        << false << midJune;
    QTest::newRow("Egyptian month name")       << "Text1" << "15 يونيو 1990"      << midJune                        << false << midJune;
    QTest::newRow("Levantine month name")      << "Text1" << "2 كانون الثاني 1970" << QStringList{"2", "1", "1970"}  << false << QStringList{"2", "1", "1970"};
    QTest::newRow("Maghrebi month name")       << "Text1" << "5 جويلية 1962"      << QStringList{"5", "7", "1962"}  << false << QStringList{"5", "7", "1962"};
    QTest::newRow("English month name")        << "Text1" << "June 15, 1990"      << midJune                        << false << midJune;
    QTest::newRow("words around")              << "Text1" << "ولدت فى 15/6/1990م." << midJune                        << false << midJune;
    // A Hijri date chooses the Hijri calendar, by its mark or its month's name.
    QTest::newRow("a Hijri date by its mark")  << "Text1" << "21/11/1410 هـ"      << QStringList{"21", "11", "1410"} << true << midJune;
    QTest::newRow("a Hijri month's name")      << "Text2" << "21 ذو القعدة 1410"  << QStringList{"21", "11", "1410"} << true << midJune;
    // Not a whole date: cleaned and held to the box, as ever.
    QTest::newRow("a day alone")               << "Text1" << " 15 "               << QStringList{"15", "", ""}      << false << QStringList{};
    QTest::newRow("a year into the day")       << "Text1" << "1990"               << QStringList{"19", "", ""}      << false << QStringList{};
    // Neither a date nor digits: the box keeps what it had, and a note says why.
    QTest::newRow("day and month only")        << "Text1" << "15/6"               << QStringList{"", "", ""}        << false << QStringList{};
    QTest::newRow("half a Hijri month")        << "Text1" << "21 ربيع 1410"       << QStringList{"", "", ""}        << false << QStringList{};
    // A date with a time, or with other numbers and words around it, as phones and chat
    // programs give it.
    QTest::newRow("a date and a time")         << "Text1" << "15/6/1990 10:30"    << midJune                        << false << midJune;
    QTest::newRow("a chat line")               << "Text1" << "[15/06/1990, 10:30:12] Ahmed: …" << QStringList{"15", "06", "1990"} << false << midJune;
    QTest::newRow("an identity card")          << "Text1" << "DOB 15/06/1990 ID 2345678901"    << QStringList{"15", "06", "1990"} << false << midJune;
    QTest::newRow("a word like a month")       << "Text1" << "تاريخ ميلاد الأب: 15/6/1990"      << midJune              << false << midJune;
    // clang-format on
}

void WindowFlowTest::aPasteWithoutAMarkKeepsTheCalendarChosen_data() {
    QTest::addColumn<bool>("hijriBefore");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("hijriAfter");
    QTest::newRow("a Hijri date, Hijri chosen") << true << "21/11/1410" << true;
    QTest::newRow("a Gregorian date, Gregorian chosen") << false << "15/6/1990" << false;
    QTest::newRow("a Gregorian mark, Hijri chosen") << true << "15/6/1990 م" << false;
    QTest::newRow("a Hijri mark, Gregorian chosen") << false << "21/11/1410 هـ" << true;
}

// A pasted date with neither a calendar's mark nor a Hijri month's name is read in the calendar
// chosen; a mark chooses its own.
void WindowFlowTest::aPasteWithoutAMarkKeepsTheCalendarChosen() {
    QFETCH(bool, hijriBefore);
    QFETCH(QString, pasted);
    QFETCH(bool, hijriAfter);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.hijriChoice()->setChecked(hijriBefore);
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    day->setFocus(Qt::OtherFocusReason);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(day, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(!window.entry("Text3")->text().isEmpty());
    QCOMPARE(window.hijriChoice()->isChecked(), hijriAfter);
}

// A whole date pasted into any box goes into the three boxes at once; the reading waits for
// Enter, and is that of the date in the boxes.
void WindowFlowTest::aPastedWholeDateFillsTheThreeBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QStringList, boxes);
    QFETCH(bool, hijri);
    QFETCH(QStringList, readAs);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    entry->setFocus(Qt::OtherFocusReason);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    const QStringList names{"Text1", "Text2", "Text3"};
    for (qsizetype i = 0; i < names.size(); ++i) {
        QTRY_COMPARE(window.entry(qPrintable(names[i]))->text(), boxes[i]);
    }
    QCOMPARE(window.hijriChoice()->isChecked(), hijri);
    QCOMPARE(window.label("Label4")->content(), QString());
    if (!readAs.isEmpty()) {
        QTest::keyClick(entry, Qt::Key_Return);
        StartedWindow typed;
        QVERIFY(typed.hasEveryControl());
        typed.read(readAs[0], readAs[1], readAs[2]);
        for (const char* label : {"Label4", "Label5", "Label6", "Label7"}) {
            QCOMPARE(window.label(label)->content(), typed.label(label)->content());
        }
    }
}

// Ctrl+Z right after a whole paste brings the three boxes back as they were; after another
// change it is the box's own undo again.
void WindowFlowTest::undoTakesTheWholePasteBack() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("1", "2", "2000");
    qelvaran::ui::EntryBox* month = window.entry("Text2");
    month->setFocus(Qt::OtherFocusReason);
    month->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("15/6/1990"));
    QTest::keyClick(month, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(window.entry("Text3")->text(), QStringLiteral("1990"));
    QTest::keyClick(month, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.entry("Text1")->text(), QStringLiteral("1"));
    QCOMPARE(month->text(), QStringLiteral("2"));
    QCOMPARE(window.entry("Text3")->text(), QStringLiteral("2000"));

    QTest::keyClick(month, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(window.entry("Text3")->text(), QStringLiteral("1990"));
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    year->setFocus(Qt::OtherFocusReason);
    year->end(false);
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClick(year, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(year->text(), QStringLiteral("1990"));  // the box's own undo
    QCOMPARE(window.entry("Text1")->text(), QStringLiteral("15"));
}

void WindowFlowTest::aHijriDateIsReadAsItsGregorianDay_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("by keyboard") << "keyboard";
    QTest::newRow("by mouse") << "mouse";
    QTest::newRow("by Enter on the choice") << "enter on the choice";
}

// 21/11/1410 AH is 15/6/1990: its reading is that day's, and the window, the copy and the
// picture of the window say which day was read.
void WindowFlowTest::aHijriDateIsReadAsItsGregorianDay() {
    QFETCH(QString, way);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("21", "11", "1410");
    qelvaran::ui::FittingCheckBox* hijri = window.hijriChoice();
    if (way == QLatin1String("mouse")) {
        QTest::mouseClick(hijri, Qt::LeftButton, {}, hijri->rect().center());
        QVERIFY(hijri->isChecked());
        QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
    } else {
        window.entry("Text3")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window.entry("Text3"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), hijri);
        QTest::keyClick(hijri, Qt::Key_Space);
        QVERIFY(hijri->isChecked());
        if (way == QLatin1String("keyboard")) {
            QTest::keyClick(hijri, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(hijri, Qt::Key_Return);
        }
    }
    expectParagraphs(window, kMidJune1990);
    auto* date = window.form->findChild<qelvaran::ui::FittingLabel*>(QStringLiteral("hijriDate"));
    if (date == nullptr) {
        QFAIL("no line for the Gregorian day");
    }
    QCOMPARE(date->content(), QStringLiteral("يوافق 15/6/1990 م"));
    // In the area the picture is taken of, beside the boxes.
    QVERIFY(date->isVisible());
    QCOMPARE(date->parentWidget(), window.entry("Text1")->parentWidget());
    QGuiApplication::clipboard()->clear();
    window.form->findChild<QAction*>(QStringLiteral("copyReading"))->trigger();
    QVERIFY2(QGuiApplication::clipboard()->text().startsWith(
                 QStringLiteral("تاريخ الميلاد : 21/11/1410 هـ ، يوافق 15/6/1990 م\n\n")),
             qPrintable(QGuiApplication::clipboard()->text().left(60)));
    // The same date read as Gregorian is refused, with the Hijri reading offered.
    QTest::mouseClick(hijri, Qt::LeftButton, {}, hijri->rect().center());
    QCOMPARE(window.label("Label4")->content(), QString());
    QCOMPARE(date->content(), QString());
    QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
    QVERIFY(window.entry("Text3")->isFaultMarked());
    QVERIFY(window.entry("Text3")->toolTip().contains(QStringLiteral("«التاريخ هجرى»")));
    // A Gregorian reading next forgets the Hijri date: its copy names the Gregorian day alone.
    window.read("1", "1", "2000");
    QVERIFY(!window.label("Label4")->content().isEmpty());
    QGuiApplication::clipboard()->clear();
    window.form->findChild<QAction*>(QStringLiteral("copyReading"))->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.section(QLatin1Char('\n'), 0, 0), QStringLiteral("تاريخ الميلاد : 1/1/2000"));
}

// The boxes say the forms of the calendar chosen; the choice clears a reading, and Ctrl+Z
// after a Hijri paste takes the choice back with the boxes.
void WindowFlowTest::theCalendarChosenChangesTheBoxesForms() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    QCOMPARE(year->accessibleDescription(), QStringLiteral("من 1900 إلى 2010 ، بأربعة أرقام"));
    window.hijriChoice()->setChecked(true);
    QCOMPARE(year->accessibleDescription(), QStringLiteral("من 1317 إلى 1432 ، بأربعة أرقام"));
    QCOMPARE(day->accessibleDescription(), QStringLiteral("من 1 إلى 30 ، برقم أو رقمين"));
    window.hijriChoice()->setChecked(false);
    QCOMPARE(day->accessibleDescription(), QStringLiteral("من 1 إلى 31 ، برقم أو رقمين"));

    window.type("1", "2", "2000");
    day->setFocus(Qt::OtherFocusReason);
    day->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("21 ذو القعدة 1410"));
    QTest::keyClick(day, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(year->text(), QStringLiteral("1410"));
    QVERIFY(window.hijriChoice()->isChecked());
    QTest::keyClick(day, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(year->text(), QStringLiteral("2000"));
    QVERIFY(!window.hijriChoice()->isChecked());
}

void WindowFlowTest::theReasonShowsUnderTheBoxAtFault_data() {
    QTest::addColumn<QStringList>("date");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("side");
    // clang-format off
    QTest::newRow("31 April") << QStringList{"31", "4", "1990"} << "Text1"
        << "اكتب يوما من 1 إلى 30 ، فالشهر الرابع له 30 يوما" << int(Qt::AlignRight);
    QTest::newRow("a year of two digits") << QStringList{"15", "6", "90"} << "Text3"
        << "اكتب السنة بأربعة أرقام ، من 1900 إلى 2010" << int(Qt::AlignLeft);
    QTest::newRow("no month") << QStringList{"15", "", "1990"} << "Text2"
        << "اكتب الشهر رقما من 1 إلى 12" << int(Qt::AlignHCenter);
    QTest::newRow("month 13") << QStringList{"15", "13", "1990"} << "Text2"
        << "اكتب الشهر رقما من 1 إلى 12" << int(Qt::AlignHCenter);
    QTest::newRow("every box empty") << QStringList{"", "", ""} << "Text2"
        << "اكتب الشهر رقما من 1 إلى 12" << int(Qt::AlignHCenter);
    // clang-format on
}

// A refusal shows its reason in the window, under the box at fault, in the paragraphs' font
// and colour, between the captions and the paragraphs' area: no control of the window moves.
void WindowFlowTest::theReasonShowsUnderTheBoxAtFault() {
    QFETCH(QStringList, date);
    QFETCH(QString, box);
    QFETCH(QString, reason);
    QFETCH(int, side);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(date[0], date[1], date[2]);
    auto* shown =
        window.form->findChild<qelvaran::ui::FittingLabel*>(QStringLiteral("refusalReason"));
    if (shown == nullptr) {
        QFAIL("no label shows the reason");
    }
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->content(), reason);
    QVERIFY(shown->textFits());
    QCOMPARE(int(shown->alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter)), side);
    QCOMPARE(shown->palette().color(QPalette::WindowText), qelvaran::ui::kSlotText);
    QCOMPARE(shown->font().family(), window.label("Label4")->font().family());
    for (const char* caption : {"Label1", "Label2", "Label3"}) {
        QVERIFY(!shown->geometry().intersects(window.label(caption)->geometry()));
    }
    QVERIFY(window.entry(qPrintable(box))->isFaultMarked());
    // The reason's ink stands under the box at fault: nearer to it than to either other box,
    // whatever the label's alignment flags say (a right-to-left label mirrors them).
    const QImage drawn = shown->grab().toImage();
    int inkLeft = drawn.width();
    int inkRight = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (QColor(drawn.pixel(x, y)) == qelvaran::ui::kSlotText) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    QVERIFY2(inkRight >= 0, "the reason drew no ink");
    const double inkCentre =
        shown->x() + (inkLeft + inkRight) / 2.0 * shown->width() / drawn.width();
    const auto distance = [&](const char* name) {
        return std::abs(window.entry(name)->geometry().center().x() - inkCentre);
    };
    for (const char* other : {"Text1", "Text2", "Text3"}) {
        if (box != QLatin1String(other)) {
            QVERIFY2(distance(qPrintable(box)) < distance(other),
                     qPrintable(QStringLiteral("the reason stands nearer to %1").arg(other)));
        }
    }
    // The month's refusal keeps the design's error display as well.
    QCOMPARE(window.label("Label7")->content() == kErrorText, box == QLatin1String("Text2"));
}

void WindowFlowTest::resetEmptiesTheBoxesAndClears() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QCOMPARE(window.entry(name)->text(), QString());
    }
    QVERIFY(window.entry("Text1")->hasFocus());
    expectCleared(window);

    // With the boxes already empty, reset still clears and moves the focus.
    window.form->outputSlots().Label4.assign("الحمل");
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    QVERIFY(window.entry("Text1")->hasFocus());
    expectCleared(window);
}

void WindowFlowTest::errorDisplayStaysAtFortyPointsUntilTheNextReading() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "13", "1990");
    QCOMPARE(window.label("Label7")->content(), kErrorText);
    QCOMPARE(window.label("Label7")->nominalPointSize(), 40.0);
    QTest::mouseClick(window.entry("Text2"), Qt::LeftButton);
    QTest::keyClick(window.entry("Text2"), Qt::Key_Backspace);
    QCOMPARE(window.label("Label7")->content(), kBlank);
    QCOMPARE(window.label("Label7")->nominalPointSize(), 40.0);
    window.read("15", "12", "1990");
    QCOMPARE(window.label("Label7")->content(), paragraphOf("6"));
    QCOMPARE(window.label("Label7")->nominalPointSize(), 14.0);
}

void WindowFlowTest::helpCommandsShowTheirMessages_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("PROGRAMME") << "PROGRAMME" << "يقوم هذا البرنامج بتحديد الصفات لمواليد تاريخ الميلاد المحدد";
    QTest::newRow("EDITOR") << "EDITOR" << "مهندس \\ Dervallo .";
    QTest::newRow("METHOD") << "METHOD" << "قم بوضع تاريخ الميلاد بالشكل المحدد ثم انقر على الصفات";
    // clang-format on
}

void WindowFlowTest::helpCommandsShowTheirMessages() {
    QFETCH(QString, command);
    QFETCH(QString, message);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    window.form->findChild<QAction*>(command)->trigger();
    QCOMPARE(window.messages.size(), 2);
    QCOMPARE(window.messages.last(), message);
    // A menu command takes no focus and leaves the reading alone.
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::exitClosesTheWindow() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.form->isVisible());
    QTest::mouseClick(window.button("Command3"), Qt::LeftButton);
    QVERIFY(!window.form->isVisible());
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
}

void WindowFlowTest::invalidDateMarksTheBoxAtFault_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("hijri");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("errorDisplay");
    const QStringList every{"Text1", "Text2", "Text3"};
    // clang-format off
    QTest::newRow("valid") << "15" << "6" << "1990" << false << QStringList{} << false;
    QTest::newRow("day zero") << "0" << "6" << "1990" << false << QStringList{"Text1"} << false;
    QTest::newRow("31 April") << "31" << "4" << "1990" << false << QStringList{"Text1"} << false;
    QTest::newRow("30 February") << "30" << "2" << "1992" << false << QStringList{"Text1"} << false;
    QTest::newRow("29 February 1900") << "29" << "2" << "1900" << false << QStringList{"Text1"} << false;
    QTest::newRow("year 1899") << "1" << "1" << "1899" << false << QStringList{"Text3"} << false;
    QTest::newRow("year of letters") << "1" << "1" << "abcd" << false << QStringList{"Text3"} << false;
    QTest::newRow("month 13") << "15" << "13" << "1990" << false << QStringList{"Text2"} << true;
    QTest::newRow("empty month") << "15" << "" << "1990" << false << QStringList{"Text2"} << true;
    // Every box out of its range is marked, each with its own reason.
    QTest::newRow("empty boxes") << "" << "" << "" << false << every << true;
    QTest::newRow("every box wrong") << "32" << "13" << "1800" << false << every << true;
    QTest::newRow("day and year wrong") << "32" << "6" << "1800" << false << QStringList{"Text1", "Text3"} << false;
    QTest::newRow("31 April of 1800") << "31" << "4" << "1800" << false << QStringList{"Text3"} << false;
    QTest::newRow("Hijri, every box wrong") << "31" << "13" << "1990" << true << every << false;
    QTest::newRow("Hijri, month and year wrong") << "1" << "13" << "1990" << true << QStringList{"Text2", "Text3"} << false;
    // clang-format on
}

namespace {

// Counts the paints a widget is given.
class Paints : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

}  // namespace

// A refusal marks the box at fault on the screen, not only in its state: the box is painted
// again, though its text and focus stay as they were.
void WindowFlowTest::aRefusedBoxIsPaintedWithItsMark() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "13", "1990");
    qelvaran::ui::EntryBox* month = window.entry("Text2");
    window.entry("Text3")->setFocus(Qt::OtherFocusReason);
    QTest::qWait(100);  // every paint the typing asked for is done
    Paints paints;
    month->installEventFilter(&paints);
    auto* read = window.button("Command1");
    read->setFocusPolicy(Qt::NoFocus);  // the click moves no focus, which would paint too
    QTest::mouseClick(read, Qt::LeftButton);
    QVERIFY(month->isFaultMarked());
    QTRY_VERIFY(paints.count > 0);
}

void WindowFlowTest::invalidDateMarksTheBoxAtFault() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(bool, hijri);
    QFETCH(QStringList, marked);
    QFETCH(bool, errorDisplay);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.hijriChoice()->setChecked(hijri);
    window.read(day, month, year);
    QStringList reasons;
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        const qelvaran::ui::EntryBox* box = window.entry(name);
        QVERIFY(box != nullptr);
        QCOMPARE(box->isFaultMarked(), marked.contains(QLatin1String(name)));
        if (box->isFaultMarked()) {
            reasons << box->toolTip();
        }
        // The mark is said and shown with its reason; without it, the box's own words.
        QCOMPARE(box->accessibleDescription().startsWith(QStringLiteral("قيمة غير صحيحة ، ")),
                 box->isFaultMarked());
        QCOMPARE(box->toolTip() !=
                     QString::fromUtf8(
                         qelvaran::ui::layoutOf(box->objectName() == QStringLiteral("Text1")
                                                    ? qelvaran::ui::Control::Text1
                                                : box->objectName() == QStringLiteral("Text2")
                                                    ? qelvaran::ui::Control::Text2
                                                    : qelvaran::ui::Control::Text3)
                             .text),
                 box->isFaultMarked());
    }
    // Each box marked says its own reason; the one under the boxes is one of them.
    QCOMPARE(QSet<QString>(reasons.begin(), reasons.end()).size(), reasons.size());
    QCOMPARE(reasons.contains(window.label("refusalReason")->content()), !marked.isEmpty());
    QCOMPARE(window.label("Label7")->content() == kErrorText, errorDisplay);
    if (!marked.isEmpty()) {
        // The slots stay as the failure path leaves them: cleared by the button's focus.
        QCOMPARE(window.label("Label4")->content(), QString());
        QCOMPARE(window.label("Label5")->content(), QString());
    }
}

void WindowFlowTest::editingOrResetRemovesTheMark() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("31", "4", "1990");
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    QVERIFY(day->isFaultMarked());
    QTest::keyClick(day, Qt::Key_Backspace);
    QVERIFY(!day->isFaultMarked());

    window.read("1", "1", "1899");
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    QVERIFY(year->isFaultMarked());
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    QVERIFY(!year->isFaultMarked());
}

void WindowFlowTest::controlsHaveAccessibleNamesAndParagraphs() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    for (const char* name : {"Text1", "Text2", "Text3", "Label4", "Label5", "Label6", "Label7",
                             "Command1", "Command2", "Command3"}) {
        auto* widget = window.form->findChild<QWidget*>(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
    }
    QAccessibleInterface* sign = QAccessible::queryAccessibleInterface(window.label("Label4"));
    QCOMPARE(sign->text(QAccessible::Name),
             QStringLiteral("صفات البرج : ") + spokenParagraphOf("الجوزاء").trimmed());
    QCOMPARE(sign->text(QAccessible::Description), QStringLiteral("صفات البرج"));
    // The calendar's choice is a check box, named as it is heard.
    QAccessibleInterface* hijri = QAccessible::queryAccessibleInterface(window.hijriChoice());
    QCOMPARE(hijri->role(), QAccessible::CheckBox);
    QCOMPARE(hijri->text(QAccessible::Name), QStringLiteral("التاريخ هجري"));
    QVERIFY(!hijri->text(QAccessible::Description).isEmpty());
}

namespace {

void collectTexts(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
    if (node == nullptr || depth > 20) {
        return;
    }
    // As spoken: the drawn text's no-break spaces are spaces.
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        texts << node->text(kind).replace(QChar(0x00A0), QLatin1Char(' '));
    }
    for (int i = 0; i < node->childCount(); ++i) {
        collectTexts(node->child(i), texts, depth + 1);
    }
}

}  // namespace

// What assistive technology is given to say is already in its spoken form, after a reading
// and after a refusal: no final ya that a synthesizer would read as an alif.
void WindowFlowTest::everyAccessibleTextIsInItsSpokenForm() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    for (const QStringList& date : {QStringList{"15", "6", "1990"}, QStringList{"29", "2", "1991"},
                                    QStringList{"31", "11", "1990"}}) {
        window.read(date[0], date[1], date[2]);
        QStringList texts;
        collectTexts(QAccessible::queryAccessibleInterface(window.form.get()), texts);
        int finalYas = 0;
        for (const QString& text : texts) {
            QCOMPARE(text, QString::fromStdString(qelvaran::spokenText(text.toStdString())));
            finalYas += static_cast<int>(text.count(QStringLiteral("ي ")));
        }
        QVERIFY(finalYas > 0);  // the texts were there to be checked
    }
}

// The labels that fit paragraphs ahead of time are nowhere in the accessibility tree: nothing
// in it names a paragraph of another date.
void WindowFlowTest::fittingAheadStaysOutOfTheAccessibilityTree() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QTRY_VERIFY_WITH_TIMEOUT(window.form->paragraphsFittedAhead(), 60000);
    window.read("15", "6", "1990");
    QStringList texts;
    collectTexts(QAccessible::queryAccessibleInterface(window.form.get()), texts);
    const QStringList shown{spokenParagraphOf("الجوزاء").trimmed(),
                            spokenParagraphOf("الجمعة").trimmed(), spokenParagraphOf("4").trimmed(),
                            spokenParagraphOf("6").trimmed()};
    int paragraphs = 0;
    for (const auto table : {qelvaran::signParagraphs(), qelvaran::weekdayParagraphs(),
                             qelvaran::numberParagraphs()}) {
        for (const qelvaran::Paragraph& row : table) {
            const QString paragraph = spokenParagraphOf(row.key).trimmed();
            const bool named = std::ranges::any_of(
                texts, [&paragraph](const QString& text) { return text.endsWith(paragraph); });
            if (named) {
                ++paragraphs;
                QVERIFY2(shown.contains(paragraph), row.key.data());
            }
        }
    }
    QCOMPARE(paragraphs, shown.size());
}

// The red frame belongs to the reading that refused the date: a change of any box clears both.
void WindowFlowTest::theMarkGoesWithTheReading() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    window.type("29", "2", "1991");
    QTest::keyClick(year, Qt::Key_Return);
    QVERIFY(window.entry("Text1")->isFaultMarked());
    year->selectAll();
    typeInto(year, QStringLiteral("1992"));
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QVERIFY2(!window.entry(name)->isFaultMarked(), name);
        QVERIFY2(!window.entry(name)->accessibleDescription().startsWith(
                     QStringLiteral("قيمة غير صحيحة")),
                 name);
    }
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(window.label("Label4")->content(), paragraphOf("الحوت"));
}

void WindowFlowTest::anyChangeOfABoxClearsTheReading_data() {
    QTest::addColumn<bool>("throughAccessibility");
    QTest::newRow("by the program") << false;
    QTest::newRow("through the accessibility interface") << true;
}

// The labels show only the reading of the date in the boxes, however a box's text changes.
void WindowFlowTest::anyChangeOfABoxClearsTheReading() {
    QFETCH(bool, throughAccessibility);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    expectParagraphs(window, kMidJune1990);
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    if (throughAccessibility) {
        QAccessible::queryAccessibleInterface(year)->setText(QAccessible::Value,
                                                             QStringLiteral("1991"));
    } else {
        year->setText(QStringLiteral("1991"));
    }
    QCOMPARE(year->text(), QStringLiteral("1991"));
    expectCleared(window);
    QVERIFY(!window.form->findChild<QAction*>(QStringLiteral("copyReading"))->isEnabled());
}

// Focus that comes back from the menu bar is no move of the user's.
void WindowFlowTest::focusBackFromTheMenuBarKeepsTheReading() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    window.entry("Text2")->setFocus(Qt::MenuBarFocusReason);
    QVERIFY(window.entry("Text2")->hasFocus());
    expectParagraphs(window, kMidJune1990);
}

// «انسخ» in a paragraph's menu copies the paragraph as written: the no-break spaces that keep
// marks on their line are only drawn.
void WindowFlowTest::paragraphMenuCopiesTheTextAsGiven() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    qelvaran::ui::FittingLabel* sign = window.label("Label4");
    QVERIFY(sign->text().contains(QChar(0x00A0)));
    const QPoint inside(sign->width() / 2, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, sign->mapToGlobal(inside));
    QCoreApplication::sendEvent(sign, &event);
    auto* menu = sign->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    auto* copy = menu->findChild<QAction*>(QStringLiteral("copySelection"));
    QVERIFY(copy != nullptr);
    QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    menu->findChild<QAction*>(QStringLiteral("selectAll"))->trigger();
    menu->close();
    QVERIFY(sign->hasSelectedText());
    QCoreApplication::sendEvent(sign, &event);  // a second menu, now with a selection to copy
    menu = sign->findChildren<QMenu*>().constLast();
    menu->findChild<QAction*>(QStringLiteral("copySelection"))->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), paragraphOf("الجوزاء"));
}

// With no window manager nothing gives the window its activation back when a message closes;
// the window takes it itself, so that its shortcuts and keys work again.
void WindowFlowTest::closingAMessageGivesTheWindowItsActivationBack() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    QWidget other;
    window.form->setMessagePresenter([&other](QWidget* /*parent*/, const QString& /*text*/) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.hide();
    });
    window.form->findChild<QAction*>(QStringLiteral("METHOD"))->trigger();
    QTRY_VERIFY(window.form->isActiveWindow());
}

// A paragraph can be selected with the mouse, but a click on it leaves the focus in the box,
// where Enter still reads.
void WindowFlowTest::clickOnAParagraphLeavesTheFocus() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "6", "1990");
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    year->setFocus(Qt::TabFocusReason);
    QTest::keyClick(year, Qt::Key_Return);
    QTest::mouseClick(window.label("Label4"), Qt::LeftButton, {}, QPoint(100, 20));
    QCOMPARE(QApplication::focusWidget(), year);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
}

// Alt alone takes the keyboard to the menu bar; its active item then shows so, or the next
// keys would go nowhere that the user can see.
void WindowFlowTest::altShowsWhereTheKeyboardIs() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    QMenuBar* bar = window.form->menuBar();
    QAction* help = bar->actions().first();
    const QRect item = bar->actionGeometry(help);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    const auto highlighted = [&] {
        const QImage image = bar->grab().toImage();
        int count = 0;
        for (int y = item.top(); y <= item.bottom(); ++y) {
            for (int x = item.left(); x <= item.right(); ++x) {
                count += image.pixelColor(x, y).rgb() == highlight.rgb() ? 1 : 0;
            }
        }
        return count;
    };
    QCOMPARE(highlighted(), 0);
    QTest::keyClick(window.entry("Text1"), Qt::Key_Alt);
    QTRY_VERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), help);
    QVERIFY(highlighted() > item.width() * item.height() / 2);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(window.entry("Text1")->hasFocus());
    QCOMPARE(highlighted(), 0);
}

void WindowFlowTest::qtSpeaksArabic() {
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    QVERIFY2(ok != QStringLiteral("OK"), qPrintable(ok));
    QVERIFY(ok.front().script() == QChar::Script_Arabic);
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Copy") != QStringLiteral("&Copy"));
}

void WindowFlowTest::rendersTheReadingToPng() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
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
            if (c.red() > 200 && c.green() > 200 && c.blue() < 100) {
                ++yellow;
            }
        }
    }
    QVERIFY(yellow > 500);
    // Into the build folder under ctest; by hand, into a folder of its own.
    const QTemporaryDir scratch;
    const QString dir = qEnvironmentVariable("QELVARAN_SCREENSHOT_DIR", scratch.path());
    const QString path = QDir(dir).filePath(QStringLiteral("window-15-6-1990.png"));
    QVERIFY(image.save(path));
    qInfo("window rendered to %s", qPrintable(path));
}

void WindowFlowTest::exitButtonAndCloseBoxEndTheEventLoop_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("exit button") << false;
    QTest::newRow("close box") << true;
}

void WindowFlowTest::exitButtonAndCloseBoxEndTheEventLoop() {
    QFETCH(bool, closeBox);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QPushButton* exit = window.button("Command3");
    QMainWindow* form = window.form.get();
    QTimer::singleShot(0, form, [=] {
        if (closeBox) {
            form->close();  // what the title bar's close box asks for
        } else {
            QTest::mouseClick(exit, Qt::LeftButton);
        }
    });
    // A loop that the program does not end fails the test instead of hanging it.
    QTimer::singleShot(10000, QCoreApplication::instance(), [] { QCoreApplication::exit(3); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form->isVisible());
}

void WindowFlowTest::enterFromEveryBoxRunsTheReading_data() {
    QTest::addColumn<QString>("box");
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        QTest::newRow(box) << box;
    }
}

void WindowFlowTest::enterFromEveryBoxRunsTheReading() {
    QFETCH(QString, box);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "6", "1990");
    window.entry(qPrintable(box))->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(window.entry(qPrintable(box)), Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
}

// Keyboard only: Tab to a button, then Enter, as Space does.
void WindowFlowTest::enterOnAFocusedButtonPressesIt() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "6", "1990");
    window.button("Command1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.button("Command1"), Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
    window.button("Command2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.button("Command2"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window.entry("Text1")->text(), QString());
    QVERIFY(window.entry("Text1")->hasFocus());
    expectCleared(window);
}

// Enter keeps the focus in the box, so no focus clears the labels before the next reading.
void WindowFlowTest::enterClearsTheOldReadingFirst() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    typeInto(window.entry("Text1"), "15");
    typeInto(window.entry("Text2"), "6");
    typeInto(year, "1990");
    QTest::keyClick(year, Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
    year->setText("2011");  // not an edit of the user's: only the reading may clear
    QTest::keyClick(year, Qt::Key_Return);
    expectCleared(window);
    QVERIFY(window.entry("Text3")->isFaultMarked());
}

void WindowFlowTest::enterAfterTheErrorDisplayMarksTheBox() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* month = window.entry("Text2");
    typeInto(window.entry("Text1"), "31");
    typeInto(month, "5");
    typeInto(window.entry("Text3"), "1990");
    QTest::keyClick(month, Qt::Key_Return);
    QCOMPARE(window.label("Label4")->content(), paragraphOf("الجوزاء"));
    for (const char* next : {"13", "4"}) {
        month->selectAll();
        typeInto(month, next);
        QTest::keyClick(month, Qt::Key_Return);
    }
    // 31 April: nothing to show, and the day box is marked.
    expectCleared(window);
    QVERIFY(window.entry("Text1")->isFaultMarked());
    QVERIFY(!window.entry("Text2")->isFaultMarked());
}

void WindowFlowTest::editingABoxClearsTheReading() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    typeInto(window.entry("Text1"), "15");
    typeInto(window.entry("Text2"), "6");
    typeInto(year, "1990");
    QTest::keyClick(year, Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
    QTest::keyClick(year, Qt::Key_Backspace);
    expectCleared(window);

    // The error display goes too.
    window.entry("Text2")->setText("13");
    typeInto(year, "0");
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(window.label("Label7")->content(), QStringLiteral("إحنا هنستهبل"));
    QTest::keyClick(window.entry("Text1"), Qt::Key_Backspace);
    expectCleared(window);
}

void WindowFlowTest::focusTheUserDidNotMoveKeepsTheReading_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a menu opened and closed") << "menu";
    QTest::newRow("a Help message closed") << "message";
    QTest::newRow("another window and back") << "window";
}

void WindowFlowTest::focusTheUserDidNotMoveKeepsTheReading() {
    QFETCH(QString, how);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    typeInto(window.entry("Text1"), "15");
    typeInto(window.entry("Text2"), "6");
    typeInto(year, "1990");
    year->setFocus(Qt::TabFocusReason);
    QTest::keyClick(year, Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);

    if (how == QLatin1String("menu")) {
        auto* help = window.form->findChild<QMenu*>(QStringLiteral("HELP"));
        help->popup(window.form->mapToGlobal(QPoint(300, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTRY_VERIFY(!year->hasFocus() || QApplication::activePopupWidget() == help);
        help->close();
    } else if (how == QLatin1String("message")) {
        // A real modal box that takes the focus and gives it back when it closes.
        window.form->setMessagePresenter([](QWidget* parent, const QString& text) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Qelvaran"), text, QMessageBox::Ok,
                            parent);
            QTimer::singleShot(50, &box, &QDialog::accept);
            box.exec();
        });
        window.form->findChild<QAction*>(QStringLiteral("METHOD"))->trigger();
        // The desktop gives the window back its activation; offscreen, the test does.
        window.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    } else {
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!year->hasFocus());
        window.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    }
    QTRY_VERIFY2(
        year->hasFocus(),
        qPrintable(QStringLiteral("focus on %1, active %2")
                       .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : "none",
                            QApplication::activeWindow()
                                ? QApplication::activeWindow()->objectName()
                                : "none")));
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::resetRemovesTheMarkOfAnEmptyBox() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("", "6", "1990");
    QVERIFY(window.entry("Text1")->isFaultMarked());
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QVERIFY2(!window.entry(name)->isFaultMarked(), name);
    }
}

// Without a window manager, closing a message can leave no window active; a click on reset
// must clear all the same, though the focus then only moves when the window is activated.
void WindowFlowTest::resetClearsAlsoWhenTheWindowIsNotActive() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    expectParagraphs(window, kMidJune1990);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    expectCleared(window);
    QCOMPARE(window.form->focusWidget(), window.entry("Text1"));
}

void WindowFlowTest::pastedTextIsCleanedBeforeTheLimit_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    // clang-format off
    QTest::newRow("leading blank")         << "Text1" << " 15"                    << "15";
    QTest::newRow("leading plus")          << "Text1" << "+15"                    << "15";
    QTest::newRow("leading tab")           << "Text1" << "\t15"                   << "15";
    QTest::newRow("no-break space")        << "Text1" << "\u00A015"               << "15";
    QTest::newRow("trailing line break")   << "Text1" << "15\r\n"                 << "15";
    QTest::newRow("right-to-left mark")    << "Text1" << "\u200F15"               << "15";
    QTest::newRow("zero-width space")      << "Text1" << "1\u200B5"               << "15";
    QTest::newRow("byte order mark")       << "Text2" << "\uFEFF6"                << "6";
    QTest::newRow("right-to-left override")<< "Text3" << "\u202E1990\u202C"       << "1990";
    QTest::newRow("blank between digits")  << "Text3" << "19 9"                   << "19 9";
    QTest::newRow("limit after cleaning")  << "Text3" << "  +1990  \n"            << "1990";
    QTest::newRow("blank left at the cut") << "Text1" << "1 5"                    << "1";
    // clang-format on
}

void WindowFlowTest::pastedTextIsCleanedBeforeTheLimit() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    QGuiApplication::clipboard()->setText(pasted);
    entry->paste();
    QCOMPARE(entry->text(), kept);
    QVERIFY(!entry->text().isEmpty() && !entry->text().back().isHighSurrogate());
}

void WindowFlowTest::everyWayInIsCleaned_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"typing", "paste", "drop", "input method"}) {
        QTest::newRow(way) << way;
    }
}

void WindowFlowTest::everyWayInIsCleaned() {
    QFETCH(QString, way);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    const QString text = QStringLiteral("\u200F 7");
    if (way == QLatin1String("typing")) {
        typeInto(day, text);
    } else if (way == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(text);
        day->paste();
    } else if (way == QLatin1String("drop")) {
        dropInto(day, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(day, &commit);
    }
    QCOMPARE(day->text(), QStringLiteral("7"));
    typeInto(day, QStringLiteral("12"));  // the limit holds after cleaning
    QCOMPARE(day->text(), QStringLiteral("71"));
}

// A blank cannot be seen in a right-aligned box; it must not turn 15 into 1.
void WindowFlowTest::pastedBlankDoesNotChangeTheDay() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QGuiApplication::clipboard()->setText(QStringLiteral(" 15"));
    window.entry("Text1")->paste();
    typeInto(window.entry("Text2"), "6");
    typeInto(window.entry("Text3"), "1990");
    QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
}

void WindowFlowTest::noSessionBusMeansNoneIsStarted() {
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qelvaran::ui::avoidSessionBusAutolaunch();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
    // A bus that is given is used.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    qelvaran::ui::avoidSessionBusAutolaunch();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1000/bus"));
    if (saved.isNull()) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
    }
}

void WindowFlowTest::aKeyOrPasteThatChangesNothingKeepsTheReading_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");   // typed at the end of the box
    QTest::addColumn<QString>("pasted");  // or pasted there
    // clang-format off
    QTest::newRow("a digit into the full year") << "Text3" << "5" << "";
    QTest::newRow("a letter")                   << "Text1" << "a" << "";
    QTest::newRow("a slash into the year")      << "Text3" << "/" << "";
    QTest::newRow("a digit pasted, cut away")   << "Text3" << ""  << "5";
    QTest::newRow("a word pasted")              << "Text2" << ""  << "abc";
    QTest::newRow("a blank pasted")             << "Text1" << ""  << " ";
    // clang-format on
}

// A key or a paste that leaves the boxes as they were keeps the reading they show.
void WindowFlowTest::aKeyOrPasteThatChangesNothingKeepsTheReading() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "6", "1990");
    QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    expectParagraphs(window, kMidJune1990);
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    entry->setFocus(Qt::OtherFocusReason);
    entry->end(false);
    const QString before = entry->text();
    if (!typed.isEmpty()) {
        typeInto(entry, typed);
    } else {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::qWait(20);  // a note, if any, comes once the box has finished
    QCOMPARE(entry->text(), before);
    expectParagraphs(window, kMidJune1990);
}

// Where the reason of a refusal stands, empty, the lines of the sign's paragraph take the mouse:
// a drag there selects them, and a right click opens the paragraph's menu.
void WindowFlowTest::theEmptyReasonLeavesTheParagraphToTheMouse() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    QWidget* area = window.form->centralWidget();
    const QRect reasonBox = window.label("refusalReason")->geometry();
    QWidget* sign = window.label("Label4");
    QVERIFY(sign->geometry().intersects(reasonBox));
    for (const QPoint at : {reasonBox.center(), reasonBox.topLeft() + QPoint(20, 5),
                            reasonBox.bottomRight() - QPoint(20, 5)}) {
        QCOMPARE(area->childAt(at), sign);
    }
    // A refusal's reason, shown, is its own text.
    window.read("31", "4", "1990");
    QCOMPARE(area->childAt(reasonBox.center()), window.label("refusalReason"));
    window.read("15", "6", "1990");
    QCOMPARE(area->childAt(reasonBox.center()), sign);
}

// «إعادة» starts afresh, as the window starts: the Gregorian calendar, so that a Gregorian
// date typed next is read as one.
void WindowFlowTest::resetReturnsToTheGregorianCalendar() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QTest::mouseClick(window.hijriChoice(), Qt::LeftButton);
    QVERIFY(window.hijriChoice()->isChecked());
    window.read("21", "11", "1410");
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    QVERIFY(!window.hijriChoice()->isChecked());
    QCOMPARE(window.entry("Text1")->accessibleDescription(),
             qelvaran::ui::forTheEar(QString::fromUtf8(qelvaran::ui::kEntryFields[0].words.form)));
    window.read("15", "6", "1990");
    expectParagraphs(window, kMidJune1990);
}

// A digit typed right after the choice was ticked with the mouse is the date's: it goes to the
// day box, as from a paragraph, and the choice stays.
void WindowFlowTest::aDigitAfterTickingTheChoiceGoesToTheDay() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QTest::mouseClick(window.hijriChoice(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), window.hijriChoice());
    typeInto(window.hijriChoice(), QStringLiteral("2"));
    typeInto(QApplication::focusWidget(), QStringLiteral("1"));
    QCOMPARE(window.entry("Text1")->text(), QStringLiteral("21"));
    QCOMPARE(QApplication::focusWidget(), window.entry("Text1"));
    QVERIFY(window.hijriChoice()->isChecked());
    // Space still ticks and unticks it.
    window.hijriChoice()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window.hijriChoice(), Qt::Key_Space);
    QVERIFY(!window.hijriChoice()->isChecked());
}

void WindowFlowTest::theNoteStaysInsideTheWindow_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        QTest::addRow("%s full", box) << box << "9";
        QTest::addRow("%s, a letter", box) << box << "x";
    }
}

// The note beside a box that refused a key stands inside the window, the day box's too, at
// the window's right edge.
void WindowFlowTest::theNoteStaysInsideTheWindow() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "12", "1990");
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    entry->setFocus(Qt::OtherFocusReason);
    entry->end(false);
    typeInto(entry, typed);
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            tip = widget;
        }
    }
    if (tip == nullptr) {
        QFAIL("no note beside the box");
    }
    const QRect frame = window.form->frameGeometry();
    QVERIFY2(frame.contains(tip->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                            .arg(tip->x())
                            .arg(tip->y())
                            .arg(tip->width())
                            .arg(tip->height())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
}

// Every front end shows what the engine's one call answers: the window's paragraphs, reason,
// Hijri line and copy are the answer's, character for character.
void WindowFlowTest::theWindowShowsWhatTheEngineAnswers_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("hijri");
    QTest::newRow("read") << "15"
                          << "6"
                          << "1990" << false;
    QTest::newRow("day's paragraph blank") << "15"
                                           << "1"
                                           << "1997" << false;
    QTest::newRow("arabic-indic") << "٢٩"
                                  << "٢"
                                  << "٢٠٠٠" << false;
    QTest::newRow("hijri") << "21"
                           << "11"
                           << "1410" << true;
    QTest::newRow("leap day refused") << "29"
                                      << "2"
                                      << "1900" << false;
    QTest::newRow("error display") << "15"
                                   << "13"
                                   << "1990" << false;
    QTest::newRow("two boxes at fault") << "40"
                                        << "6"
                                        << "2020" << false;
    QTest::newRow("hijri month length") << "30"
                                        << "11"
                                        << "1410" << true;
    QTest::newRow("hijri year as gregorian") << "1"
                                             << "1"
                                             << "1990" << true;
}

void WindowFlowTest::theWindowShowsWhatTheEngineAnswers() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(bool, hijri);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.hijriChoice()->setChecked(hijri);
    window.read(day, month, year);
    const qelvaran::ReadingAnswer answer =
        qelvaran::answerReading({day.toStdString(), month.toStdString(), year.toStdString()},
                                hijri ? qelvaran::Calendar::Hijri : qelvaran::Calendar::Gregorian);

    for (std::size_t i = 0; i < qelvaran::ui::kResultLabels.size(); ++i) {
        const auto* label = window.label(
            qelvaran::ui::layoutOf(qelvaran::ui::kResultLabels[i].control).name.data());
        QCOMPARE(label->content().trimmed(), QString::fromStdString(answer.paragraphs[i].text));
    }
    const QString reason = window.label("refusalReason")->content();
    QCOMPARE(reason, answer.read ? QString() : QString::fromStdString(answer.faults[0].reason));
    const auto* hijriDate =
        window.form->findChild<qelvaran::ui::FittingLabel*>(QStringLiteral("hijriDate"));
    QCOMPARE(hijriDate->accessibleName(), QString::fromStdString(answer.hijriLineSpoken));

    QGuiApplication::clipboard()->clear();
    window.form->findChild<QAction*>(QStringLiteral("copyReading"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(answer.copyText));
}

QTEST_MAIN(WindowFlowTest)
#include "window_flow_test.moc"
