// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "desktop/window/announcer.h"
#include "desktop/window/layout.h"
#include "desktop/window/spoken.h"
#include "window_support.h"

// The entry boxes as a user meets them: what the keyboard selects, what a paste leaves, where
// the caret ends up, and how a box at fault looks.
class EntryBoxTest : public QObject {
    Q_OBJECT

  public:
    static void initMain() { beforeTheTestApplication(); }

  private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void tabSelectsTheWholeTextOfTheBox();
    void pasteJoinsTheCleanedPiece_data();
    void pasteJoinsTheCleanedPiece();
    void fullWidthDigitsAreRead();
    void theFaultMarkIsToldApartWithoutColour();
    void aClickThatBringsTheFocusSelectsTheText();
    void aDragIntoAnUnfocusedBoxKeepsItsSelection();
    void aKeyIntoAFullBoxIsRefusedAloud_data();
    void aKeyIntoAFullBoxIsRefusedAloud();
    void aWholeDateOverASelectionIsOnePiece_data();
    void aWholeDateOverASelectionIsOnePiece();
    void aPieceThatIsNoDateLeavesTheBox_data();
    void aPieceThatIsNoDateLeavesTheBox();
    void aDateTypedInOneGoFillsTheBoxes_data();
    void aDateTypedInOneGoFillsTheBoxes();
    void aSeparatorMovesOnOverWhatTheNextBoxHeld();
    void arabicIndicDigitsStandAsTallAsWesternOnes_data();
    void arabicIndicDigitsStandAsTallAsWesternOnes();
    void grownDigitsStayWithinTheBox_data();
    void grownDigitsStayWithinTheBox();
};

namespace {

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
}

}  // namespace

// A box entered by Tab or Shift+Tab selects its whole text, even when part of it was left
// selected: typing then replaces the year instead of being refused beside the kept digits.
void EntryBoxTest::tabSelectsTheWholeTextOfTheBox() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), window.entry("Text1"));
    typeInto(window.entry("Text1"), QStringLiteral("15"));
    press(window.entry("Text1"), Qt::Key_Tab);
    typeInto(window.entry("Text2"), QStringLiteral("6"));
    press(window.entry("Text2"), Qt::Key_Tab);
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    QCOMPARE(QApplication::focusWidget(), year);
    typeInto(year, QStringLiteral("1990"));
    press(year, Qt::Key_Left, Qt::ShiftModifier);
    press(year, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(year->selectedText(), QStringLiteral("90"));
    press(year, Qt::Key_Backtab, Qt::ShiftModifier);
    press(window.entry("Text2"), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), window.entry("Text1"));
    QTRY_COMPARE(window.entry("Text1")->selectedText(), QStringLiteral("15"));
    press(window.entry("Text1"), Qt::Key_Tab);
    press(window.entry("Text2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), year);
    QTRY_COMPARE(year->selectedText(), QStringLiteral("1990"));
    typeInto(year, QStringLiteral("2005"));
    QCOMPARE(year->text(), QStringLiteral("2005"));
    press(year, Qt::Key_Return);
    QCOMPARE(window.label("Label4")->content(), paragraphOf("الجوزاء"));
    QCOMPARE(window.label("Label5")->content(), paragraphOf("الاربعاء"));
}

void EntryBoxTest::pasteJoinsTheCleanedPiece_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("cursorAfter");
    // clang-format off
    QTest::newRow("variation selector")      << "Text1" << ""     << 0 << "1\uFE0F5"                  << "15"   << 2;
    QTest::newRow("grapheme joiner")         << "Text1" << ""     << 0 << "1\u034F5"                  << "15"   << 2;
    QTest::newRow("combining accent")        << "Text1" << ""     << 0 << "1\u03015"                  << "15"   << 2;
    QTest::newRow("keycap emoji")            << "Text1" << ""     << 0 << "1\uFE0F\u20E35\uFE0F\u20E3" << "15"  << 2;
    QTest::newRow("mark then blank first")   << "Text1" << ""     << 0 << "\u200F 15"                 << "15"   << 2;
    QTest::newRow("blanks around the piece") << "Text1" << "1"    << 1 << " 5 "                       << "15"   << 2;
    QTest::newRow("mark at the piece's end") << "Text1" << "1"    << 1 << "5\u200F"                   << "15"   << 2;
    QTest::newRow("into the middle")         << "Text3" << "1990" << 2 << "\u200B"                    << "1990" << 2;
    QTest::newRow("full box, caret first")   << "Text1" << "15"   << 0 << "3"                         << "15"   << 0;
    QTest::newRow("full box, caret last")    << "Text1" << "15"   << 2 << "3"                         << "15"   << 2;
    QTest::newRow("year, piece before")      << "Text3" << "90"   << 0 << " 19\u200F"                 << "1990" << 2;
    // clang-format on
}

// A piece pasted into a box loses its unseen characters and its blanks before it joins what
// the box holds, and the caret stands after what was kept of it.
void EntryBoxTest::pasteJoinsTheCleanedPiece() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(int, cursorAfter);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    entry->setText(before);
    entry->setCursorPosition(cursor);
    QGuiApplication::clipboard()->setText(pasted);
    entry->paste();
    QCOMPARE(entry->text(), kept);
    QCOMPARE(entry->cursorPosition(), cursorAfter);
}

// Full-width digits, as East Asian input methods give them, are read as the digits they are.
void EntryBoxTest::fullWidthDigitsAreRead() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(QStringLiteral("１５"), QStringLiteral("６"), QStringLiteral("１９９０"));
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QVERIFY2(!window.entry(name)->isFaultMarked(), name);
    }
    QCOMPARE(window.label("Label4")->content(), paragraphOf("الجوزاء"));
    QCOMPARE(window.label("Label6")->content(), paragraphOf("4"));
}

namespace {

// The grey levels down the middle of the box's left frame, corners left out: what a reader
// who sees no colour sees of the frame.
QList<int> greysDownTheFrame(QWidget* box) {
    const QImage image = box->grab().toImage();
    QList<int> greys;
    for (int y = 4; y < image.height() - 4; ++y) {
        greys.append(qGray(image.pixel(1, y)));
    }
    return greys;
}

int spread(const QList<int>& greys) {
    const auto [least, most] = std::ranges::minmax(greys);
    return most - least;
}

}  // namespace

// A box at fault is marked in the fault colour and by a dashed frame; the focus is a solid
// one. In grey alone the three differ: the focus frame is even, a fault's is broken, and a
// marked box with the focus shows the focus in the fault's gaps.
void EntryBoxTest::theFaultMarkIsToldApartWithoutColour() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(QStringLiteral("31"), QStringLiteral("4"), QStringLiteral("1990"));
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    qelvaran::ui::EntryBox* month = window.entry("Text2");
    QVERIFY(day->isFaultMarked());
    QVERIFY(!day->hasFocus());
    const QList<int> marked = greysDownTheFrame(day);
    QVERIFY(day->grab().toImage().pixelColor(1, 4) == qelvaran::ui::kFaultFrame);
    month->setFocus(Qt::OtherFocusReason);
    const QList<int> focused = greysDownTheFrame(month);
    day->setFocus(Qt::OtherFocusReason);
    const QList<int> markedAndFocused = greysDownTheFrame(day);

    QVERIFY2(spread(focused) <= 8, qPrintable(QString::number(spread(focused))));
    QVERIFY2(spread(marked) >= 60, qPrintable(QString::number(spread(marked))));
    QVERIFY2(spread(markedAndFocused) >= 40, qPrintable(QString::number(spread(markedAndFocused))));
    const int gapsMarked = std::ranges::max(marked);
    const int gapsFocused = std::ranges::max(markedAndFocused);
    QVERIFY2(std::abs(gapsMarked - gapsFocused) >= 40,
             qPrintable(QStringLiteral("%1 %2").arg(gapsMarked).arg(gapsFocused)));
    // A box neither marked nor focused keeps its thin frame.
    const QImage plain = window.entry("Text3")->grab().toImage();
    QCOMPARE(plain.pixelColor(0, plain.height() / 2), qelvaran::ui::kEntryFrame);
}

// A click that brings the focus into a box selects its text, so that typing replaces it; a
// click into the box that has the focus puts the caret, and so does one after a right click.
void EntryBoxTest::aClickThatBringsTheFocusSelectsTheText() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(QStringLiteral("15"), QStringLiteral("6"), QStringLiteral("1990"));
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    const QPoint inside(day->width() - 8, day->height() / 2);
    QTest::mouseClick(day, Qt::LeftButton, {}, inside);
    QVERIFY(day->hasFocus());
    QCOMPARE(day->selectedText(), QStringLiteral("15"));
    typeInto(day, QStringLiteral("20"));
    QCOMPARE(day->text(), QStringLiteral("20"));
    QTest::mouseClick(day, Qt::LeftButton, {}, inside);
    QVERIFY(!day->hasSelectedText());

    // Into another box by a right click, whose release the menu takes: the menu acts on the
    // text as it is, and the next click puts the caret.
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    QTest::mousePress(year, Qt::RightButton, {}, QPoint(8, year->height() / 2));
    QVERIFY(year->hasFocus());
    QTest::mouseClick(year, Qt::LeftButton, {}, QPoint(8, year->height() / 2));
    QVERIFY(!year->hasSelectedText());
}

// A drag over part of the text of a box that has no focus yet selects that part: only a plain
// click selects the whole text.
void EntryBoxTest::aDragIntoAnUnfocusedBoxKeepsItsSelection() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(QStringLiteral("15"), QStringLiteral("6"), QStringLiteral("1990"));
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    QVERIFY(!year->hasFocus());
    // Where the caret would stand before the first «9» and after the second.
    const auto pointBefore = [year](int position) {
        for (int x = 0; x < year->width(); ++x) {
            if (year->cursorPositionAt(QPoint(x, year->height() / 2)) == position) {
                return QPoint(x, year->height() / 2);
            }
        }
        return QPoint(-1, -1);
    };
    const QPoint from = pointBefore(1);
    const QPoint to = pointBefore(3);
    QVERIFY(from.x() >= 0 && to.x() > from.x());
    QTest::mousePress(year, Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, to, year->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(year, &drag);
    QTest::mouseRelease(year, Qt::LeftButton, {}, to);
    QVERIFY(year->hasFocus());
    QCOMPARE(year->selectedText(), QStringLiteral("99"));
}

void EntryBoxTest::aKeyIntoAFullBoxIsRefusedAloud_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("month");  // the next box's text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");  // the note shown and said; empty: none
    QTest::addColumn<QString>("after");
    const QString full = QString::fromUtf8(qelvaran::kFullBoxMoveOnMessage);
    const QString digitsOnly = QString::fromUtf8(qelvaran::kDigitsOnlyMessage);
    // clang-format off
    QTest::newRow("a digit into a full box")      << "15" << false << "6" << "2"  << full       << "15";
    QTest::newRow("an Arabic digit")              << "15" << false << "6" << "٢"  << full       << "15";
    QTest::newRow("a letter into a full box")     << "15" << false << ""  << "x"  << digitsOnly << "15";
    QTest::newRow("a letter into a box with room")<< "1"  << false << ""  << "x"  << digitsOnly << "1";
    QTest::newRow("an Arabic letter")             << ""   << false << ""  << "ب"  << digitsOnly << "";
    QTest::newRow("a sign")                       << ""   << false << ""  << "-"  << digitsOnly << "";
    QTest::newRow("with the text selected")       << "15" << true  << "6" << "2"  << ""         << "2";
    QTest::newRow("into a box with room")         << "1"  << false << "6" << "2"  << ""         << "12";
    // clang-format on
}

// A character that cannot enter a box is refused with the system's beep and a note beside
// the box, which is said too: a digit into a full box, whose next box holds a text already,
// and anything but a digit into any box. A key that has room, or text to replace, is no
// refusal.
void EntryBoxTest::aKeyIntoAFullBoxIsRefusedAloud() {
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(QString, month);
    QFETCH(QString, typed);
    QFETCH(QString, note);
    QFETCH(QString, after);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    window.entry("Text2")->setText(month);
    day->setFocus(Qt::OtherFocusReason);
    day->setText(text);
    if (selected) {
        day->selectAll();
    }
    QSignalSpy full(day, &qelvaran::ui::EntryBox::keyRefused);
    QSignalSpy notADigit(day, &qelvaran::ui::EntryBox::notADigit);
    typeInto(day, typed);
    QCOMPARE(day->text(), after);
    QCOMPARE(window.entry("Text2")->text(), month);
    QCOMPARE(QApplication::focusWidget(), day);
    QCOMPARE(full.count() + notADigit.count(), note.isEmpty() ? 0 : 1);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), note);
    // Keys that type nothing are no refusal.
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Return, Qt::Key_Escape, Qt::Key_End, Qt::Key_Backspace}) {
        press(day, key);
    }
    press(day, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(full.count() + notADigit.count(), note.isEmpty() ? 0 : 1);
}

namespace {

// Puts the clipboard's text into the box as a user would by `way`.
void pasteInto(qelvaran::ui::EntryBox* box, const QString& way, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    if (way == QLatin1String("Ctrl+V")) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("Shift+Insert")) {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("menu")) {
        QContextMenuEvent open(QContextMenuEvent::Mouse, box->rect().center(),
                               box->mapToGlobal(box->rect().center()));
        QCoreApplication::sendEvent(box, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        // The standard menu's items name their shortcuts after a tab.
        const QString shortcut =
            QLatin1Char('\t') +
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::ranges::find_if(
            actions, [&shortcut](const QAction* a) { return a->text().endsWith(shortcut); });
        QVERIFY(paste != actions.end() && (*paste)->isEnabled());
        // As a click on the item: the menu closes, then the item acts.
        menu->close();
        (*paste)->trigger();
    } else if (way == QLatin1String("middle click")) {
        // What Qt's middle click does where the platform has a selection to paste (X11); the
        // offscreen platform has none.
        box->deselect();
        box->insert(text);
    } else {
        dropInto(box, text);
    }
}

const QStringList kWaysIn{"Ctrl+V", "Shift+Insert", "menu", "middle click", "drop"};

}  // namespace

void EntryBoxTest::aWholeDateOverASelectionIsOnePiece_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("box");  // whose whole text is selected
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("hijri");
    struct Case {
        const char* name{};
        QStringList before;
        const char* box{};
        const char* pasted{};
        QStringList after;
        bool hijri{};
    };
    // Each shares its first or last characters with the text it replaces.
    // clang-format off
    const Case cases[] = {
        {"day 1, a date starting with 1",  {"1", "1", "2000"},   "Text1", "12/3/2001",            {"12", "3", "2001"},  false},
        {"month 7, a date starting with 7",{"20", "7", "1992"},  "Text2", "7/7/1997",             {"7", "7", "1997"},   false},
        {"day 2, a Hijri date",            {"2", "2", "1990"},   "Text1", "21 ذو القعدة 1410 هـ", {"21", "11", "1410"}, true},
        {"year 1995, a date ending so",    {"5", "5", "1995"},   "Text3", "8/8/1995",             {"8", "8", "1995"},   false},
        {"day 15, the same date",          {"15", "6", "1990"},  "Text1", "15/6/1990",            {"15", "6", "1990"},  false},
    };
    // clang-format on
    for (const QString& way : kWaysIn) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", qPrintable(way), c.name)
                << way << c.before << c.box << c.pasted << c.after << c.hijri;
        }
    }
}

// A whole date pasted or dropped over a box's selected text fills the three boxes with that
// date, whatever it shares with the text it replaces.
void EntryBoxTest::aWholeDateOverASelectionIsOnePiece() {
    QFETCH(QString, way);
    QFETCH(QStringList, before);
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QStringList, after);
    QFETCH(bool, hijri);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type(before[0], before[1], before[2]);
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    window.button("Command1")->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
    QCOMPARE(entry->selectedText(), entry->text());  // the click selected it
    pasteInto(entry, way, pasted);
    const QStringList names{"Text1", "Text2", "Text3"};
    for (qsizetype i = 0; i < names.size(); ++i) {
        QTRY_COMPARE(window.entry(qPrintable(names[i]))->text(), after[i]);
    }
    QCOMPARE(window.hijriChoice()->isChecked(), hijri);
}

void EntryBoxTest::aPieceThatIsNoDateLeavesTheBox_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    struct Case {
        const char* name{};
        const char* box{};
        const char* before{};
        const char* pasted{};
    };
    // clang-format off
    const Case cases[] = {
        {"day and month only",    "Text1", "",     "15/6"},
        {"half a Hijri month",    "Text1", "",     "21 ربيع 1410"},
        {"letters among digits",  "Text3", "",     "19a0"},
        {"a word",                "Text1", "1",    "DOB"},
        {"an Arabic word",        "Text2", "6",    "تاريخ"},
        {"a digit and a picture", "Text1", "",     "1\U0001F600"},
        {"a picture between",     "Text1", "",     "\U0001F6001\U0001F600"},
        {"a fraction",            "Text1", "",     "1.5"},
        {"a time alone",          "Text3", "1990", "10:30"},
    };
    // clang-format on
    for (const QString& way : kWaysIn) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", qPrintable(way), c.name)
                << way << c.box << QString::fromUtf8(c.before) << QString::fromUtf8(c.pasted);
        }
    }
}

// A text pasted or dropped that holds no date and not only digits leaves the box as it was,
// and a note says so: letters never stay in a date box, nor does a piece of a date.
void EntryBoxTest::aPieceThatIsNoDateLeavesTheBox() {
    QFETCH(QString, way);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    entry->setFocus(Qt::OtherFocusReason);
    entry->setText(before);
    // The caret inside the text, where the piece would have gone.
    const int caret = static_cast<int>(before.size() / 2);
    entry->setCursorPosition(caret);
    QSignalSpy refused(entry, &qelvaran::ui::EntryBox::pieceRefused);
    pasteInto(entry, way, pasted);
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(entry->text(), before);
    if (way != QLatin1String("drop")) {  // a drop puts the caret where it fell
        QCOMPARE(entry->cursorPosition(), caret);
    }
    const QString note = QString::fromUtf8(qelvaran::kNoDateMessage);
    const auto* announcer = window.form->findChild<qelvaran::ui::Announcer*>();
    QVERIFY(announcer != nullptr);
    QCOMPARE(announcer->text(), qelvaran::ui::forTheEar(note));
    if (way != QLatin1String("menu")) {  // the menu's closing takes any tip away
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), note);
    }
}

void EntryBoxTest::aDateTypedInOneGoFillsTheBoxes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("refused");  // keys the full year box refused
    // clang-format off
    QTest::newRow("digits alone")       << "15061990"   << QStringList{"15", "06", "1990"} << 0;
    QTest::newRow("Arabic digits")      << "١٥٠٦١٩٩٠"   << QStringList{"١٥", "٠٦", "١٩٩٠"} << 0;
    QTest::newRow("slashes")            << "15/6/1990"  << QStringList{"15", "6", "1990"}  << 0;
    QTest::newRow("blanks")             << "1 6 1990"   << QStringList{"1", "6", "1990"}   << 0;
    QTest::newRow("full stops")         << "1.6.1990"   << QStringList{"1", "6", "1990"}   << 0;
    QTest::newRow("a year too long")    << "150619901"  << QStringList{"15", "06", "1990"} << 1;
    // clang-format on
}

// A date typed in one go, with or without separators, goes on from box to box; only a key
// with nowhere left to go is refused.
void EntryBoxTest::aDateTypedInOneGoFillsTheBoxes() {
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(int, refused);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QSignalSpy refusedInTheYear(window.entry("Text3"), &qelvaran::ui::EntryBox::keyRefused);
    for (const QChar c : typed) {
        typeInto(QApplication::focusWidget(), QString(c));
    }
    QCOMPARE(window.entry("Text1")->text(), boxes[0]);
    QCOMPARE(window.entry("Text2")->text(), boxes[1]);
    QCOMPARE(window.entry("Text3")->text(), boxes[2]);
    QCOMPARE(refusedInTheYear.count(), refused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.label("Label4")->content(), paragraphOf("الجوزاء"));
}

// A date typed over an earlier one: a separator moves on to the next box with its text
// selected, so that the next digits replace the month and the year rather than join them.
void EntryBoxTest::aSeparatorMovesOnOverWhatTheNextBoxHeld() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "6", "1990");
    window.entry("Text1")->setFocus(Qt::OtherFocusReason);
    window.entry("Text1")->selectAll();
    for (const QChar c : QStringLiteral("3/7/1977")) {
        typeInto(QApplication::focusWidget(), QString(c));
    }
    QCOMPARE(window.entry("Text1")->text(), QStringLiteral("3"));
    QCOMPARE(window.entry("Text2")->text(), QStringLiteral("7"));
    QCOMPARE(window.entry("Text3")->text(), QStringLiteral("1977"));
}

namespace {

// The height of the ink of the box's text: the rows that hold a pixel darker than the box's
// background, inside its frame.
int inkHeight(QWidget* box) {
    const QImage image = box->grab().toImage();
    int top = image.height();
    int bottom = -1;
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom - top + 1;
}

}  // namespace

void EntryBoxTest::arabicIndicDigitsStandAsTallAsWesternOnes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("western");
    QTest::addColumn<QString>("eastern");
    // Of the Western digits' height, at least: the sizes go by quarter points and the
    // rasteriser rounds the ink to whole pixels (Windows' by a pixel or two more), and the
    // narrow day box lets two digits grow only until they fill its width. The box's face
    // draws them at 80 %.
    QTest::addColumn<int>("percent");
    // clang-format off
    QTest::newRow("year, Arabic-Indic")  << "Text3" << "2012" << "٢٠١٢" << 85;
    QTest::newRow("year, Persian")       << "Text3" << "2012" << "۲۰۱۲" << 85;
    QTest::newRow("day, Arabic-Indic")   << "Text1" << "23"   << "٢٣"   << 85;
    // clang-format on
}

// The program's audience types Arabic-Indic digits: they are drawn as tall as the Western
// digits beside them, not in a smaller fallback.
void EntryBoxTest::arabicIndicDigitsStandAsTallAsWesternOnes() {
    QFETCH(QString, box);
    QFETCH(QString, western);
    QFETCH(QString, eastern);
    QFETCH(int, percent);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    window.button("Command1")->setFocus(Qt::OtherFocusReason);  // no caret in the ink
    entry->setText(western);
    const int westernHeight = inkHeight(entry);
    const double westernPoints = entry->font().pointSizeF();
    entry->setText(eastern);
    const int easternHeight = inkHeight(entry);
    // Western digits again: the size the box was fitted to.
    entry->setText(western);
    QCOMPARE(entry->font().pointSizeF(), westernPoints);
    QVERIFY2(
        easternHeight * 100 >= westernHeight * percent,
        qPrintable(QStringLiteral("%1 px against %2 px").arg(easternHeight).arg(westernHeight)));
}

void EntryBoxTest::grownDigitsStayWithinTheBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("digits");
    // clang-format off
    QTest::newRow("year, the widest Arabic-Indic") << "Text3" << "٨٨٨٨";
    QTest::newRow("year, the widest Persian")      << "Text3" << "۸۸۸۸";
    QTest::newRow("year, Arabic-Indic")            << "Text3" << "١٩٩٠";
    QTest::newRow("day, the widest Arabic-Indic")  << "Text1" << "٨٨";
    QTest::newRow("month, Persian")                << "Text2" << "۱۲";
    // clang-format on
}

// The other digits grow to the Western ones' height only as far as the box has room, and by
// whole quarter points, as every fitted size: the grown text never runs past the frame.
void EntryBoxTest::grownDigitsStayWithinTheBox() {
    QFETCH(QString, box);
    QFETCH(QString, digits);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* entry = window.entry(qPrintable(box));
    const double fitted = entry->font().pointSizeF();
    entry->setText(digits);
    const double drawn = entry->font().pointSizeF();
    QVERIFY2(drawn >= fitted,
             qPrintable(QStringLiteral("%1 pt from %2 pt").arg(drawn).arg(fitted)));
    QCOMPARE(std::fmod(drawn * 4, 1.0), 0.0);
    // No taller than the Western digits at the size fitted: zeros left out, which are dots in
    // every block but the Western one.
    QString western;
    QString other;
    for (const QChar c : digits) {
        if (c.digitValue() > 0) {
            western.append(QChar(u'0' + c.digitValue()));
            other.append(c);
        }
    }
    QFont atFitted = entry->font();
    atFitted.setPointSizeF(fitted);
    const QFontMetricsF fittedMetrics(atFitted);
    const double tallest = fitted * fittedMetrics.tightBoundingRect(western).height() /
                           fittedMetrics.tightBoundingRect(other).height();
    QVERIFY2(drawn <= tallest,
             qPrintable(
                 QStringLiteral("%1 pt, past the Western digits' %2 pt").arg(drawn).arg(tallest)));
    const qreal advance = QFontMetricsF(entry->font()).horizontalAdvance(digits);
    QVERIFY2(advance <= entry->textRoom(), qPrintable(QStringLiteral("%1 px in %2 px at %3 pt")
                                                          .arg(advance)
                                                          .arg(entry->textRoom())
                                                          .arg(drawn)));
}

QTEST_MAIN(EntryBoxTest)
#include "entry_box_test.moc"
