// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "ui/layout.h"
#include "window_support.h"

// The entry boxes as a user meets them: what the keyboard selects, what a paste leaves, where
// the caret ends up, and how a box at fault looks.
class EntryBoxTest : public QObject {
    Q_OBJECT

  public:
    static void initMain() { useOffscreenUnlessAskedOtherwise(); }

  private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void tabSelectsTheWholeTextOfTheBox();
    void pasteJoinsTheCleanedPiece_data();
    void pasteJoinsTheCleanedPiece();
    void fullWidthDigitsAreRead();
    void markedBoxHasARedFrame();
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

// The frame of a box at fault is drawn in the fault colour, not only thicker.
void EntryBoxTest::markedBoxHasARedFrame() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(QStringLiteral("31"), QStringLiteral("4"), QStringLiteral("1990"));
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    QVERIFY(day->isFaultMarked());
    const QImage marked = day->grab().toImage();
    QCOMPARE(marked.pixelColor(1, day->height() / 2), qelvaran::ui::kFaultFrame);
    const QImage plain = window.entry("Text2")->grab().toImage();
    QCOMPARE(plain.pixelColor(0, day->height() / 2), qelvaran::ui::kEntryFrame);
}

QTEST_MAIN(EntryBoxTest)
#include "entry_box_test.moc"
