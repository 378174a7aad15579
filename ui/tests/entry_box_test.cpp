// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QGuiApplication>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "ui/layout.h"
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
    void aKeyIntoAFullBoxIsRefusedAloud_data();
    void aKeyIntoAFullBoxIsRefusedAloud();
    void arabicIndicDigitsStandAsTallAsWesternOnes_data();
    void arabicIndicDigitsStandAsTallAsWesternOnes();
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

void EntryBoxTest::aKeyIntoAFullBoxIsRefusedAloud_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("after");
    // clang-format off
    QTest::newRow("a digit into a full box")      << "15" << false << "2"  << true  << "15";
    QTest::newRow("an Arabic digit")              << "15" << false << "٢"  << true  << "15";
    QTest::newRow("a letter")                     << "15" << false << "x"  << true  << "15";
    QTest::newRow("with the text selected")       << "15" << true  << "2"  << false << "2";
    QTest::newRow("into a box with room")         << "1"  << false << "2"  << false << "12";
    // clang-format on
}

// A character that cannot enter a full box is refused with the system's beep and a note
// beside the box, which is said too; a key that has room, or text to replace, is no refusal.
void EntryBoxTest::aKeyIntoAFullBoxIsRefusedAloud() {
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, after);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    day->setFocus(Qt::OtherFocusReason);
    day->setText(text);
    if (selected) {
        day->selectAll();
    }
    QSignalSpy refusals(day, &qelvaran::ui::EntryBox::keyRefused);
    typeInto(day, typed);
    QCOMPARE(day->text(), after);
    QCOMPARE(refusals.count(), refused ? 1 : 0);
    const QString note = QString::fromUtf8(qelvaran::ui::kFullBoxMessage);
    QCOMPARE(QToolTip::isVisible() && QToolTip::text() == note, refused);
    // Keys that type nothing are no refusal.
    press(day, Qt::Key_Left);
    press(day, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(refusals.count(), refused ? 1 : 0);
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

QTEST_MAIN(EntryBoxTest)
#include "entry_box_test.moc"
