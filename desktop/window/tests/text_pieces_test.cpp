// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/text_pieces.h"

#include <QtTest>

#include "window_support.h"

using qelvaran::ui::TextPiece;

// addColumn and QFETCH carry each TextPiece through Qt's meta-type system, which this macro
// registers it with. It must stand outside every namespace and ahead of the first use below.
Q_DECLARE_METATYPE(TextPiece)

// The pieces of a text that a screen reader asks for: plain Qt, no window.
class TextPiecesTest : public QObject {
    Q_OBJECT

  public:
    // Qt Test finds this hook by its name at compile time, so renaming it or making it private
    // would drop the call without an error.
    static void initMain() { testOutputToTheStreams(); }

  private Q_SLOTS:
    // Qt Test pairs a slot with its table by the _data suffix and runs the slot once for each row.
    void piecesAroundAnOffset_data();
    void piecesAroundAnOffset();
    void everyOffsetAndBoundaryGivesAPieceOfTheText();
    void linesAreTheDrawnLines_data();
    void linesAreTheDrawnLines();
};

namespace {

// Pieces are half-open, [start, end). An empty one still has a position that the rows check:
// piece(4, 4) is nothing at offset 4, not the same as piece(0, 0).
TextPiece piece(int start, int end) {
    return {start, end};
}

// The sweep over every offset covers only the boundaries listed here, so a further one must be
// added to be tested.
const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
    QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

}  // namespace

// Where there is no neighbour, the expected piece is empty and sits at the edge of the current
// one: before at its start, after at its end.
void TextPiecesTest::piecesAroundAnOffset_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<TextPiece>("at");
    QTest::addColumn<TextPiece>("before");
    QTest::addColumn<TextPiece>("after");
    const auto character = QAccessible::CharBoundary;
    const auto word = QAccessible::WordBoundary;
    const auto line = QAccessible::LineBoundary;
    const auto sentence = QAccessible::SentenceBoundary;
    // clang-format off
    QTest::newRow("a character inside")          << "1990" << 1 << character << piece(1, 2) << piece(0, 1) << piece(2, 3);
    QTest::newRow("the first character")         << "1990" << 0 << character << piece(0, 1) << piece(0, 0) << piece(1, 2);
    QTest::newRow("no character at the end")     << "1990" << 4 << character << piece(4, 4) << piece(3, 4) << piece(4, 4);
    // Offset 2 is past the last character, yet the word there is still the last one. Only
    // characters have nothing at the end.
    QTest::newRow("a word at the end")           << "15"   << 2 << word      << piece(0, 2) << piece(0, 0) << piece(2, 2);
    QTest::newRow("a word at its start")         << "15"   << 0 << word      << piece(0, 2) << piece(0, 0) << piece(2, 2);
    // Offset 1 is the blank itself. It belongs to the word that ends there, and the piece after
    // skips the blank to start at 2.
    QTest::newRow("the word before a blank")     << "1 5"  << 1 << word      << piece(0, 1) << piece(0, 0) << piece(2, 3);
    QTest::newRow("the second word")             << "1 5"  << 3 << word      << piece(2, 3) << piece(0, 1) << piece(3, 3);
    // No word ends at or before this blank, so the next word is taken. The empty piece before
    // therefore sits at 1, not at 0.
    QTest::newRow("a leading blank")             << " 6"   << 0 << word      << piece(1, 2) << piece(1, 1) << piece(2, 2);
    // The drawn text holds a no-break space before its marks: a word ends there too.
    QTest::newRow("a word before a no-break space") << QStringLiteral("هادئ\u00A0.") << 1 << word << piece(0, 4) << piece(0, 0) << piece(5, 6);
    QTest::newRow("the line at the end")         << "1990" << 4 << line      << piece(0, 4) << piece(0, 0) << piece(4, 4);
    QTest::newRow("a sentence at the end")       << "15"   << 2 << sentence  << piece(0, 2) << piece(0, 0) << piece(2, 2);
    // The first sentence keeps the blank behind its full stop, so it ends at 10, where the second
    // begins.
    QTest::newRow("the second sentence")         << "أنت هادئ. أنت صبور." << 12 << sentence << piece(10, 19) << piece(0, 10) << piece(19, 19);
    QTest::newRow("an empty text")               << ""     << 0 << word      << piece(0, 0) << piece(0, 0) << piece(0, 0);
    // The offset is brought back to the text's length, 1, so no piece reaches beyond the text.
    QTest::newRow("an offset past the end")      << "6"    << 9 << line      << piece(0, 1) << piece(0, 0) << piece(1, 1);
    // clang-format on
}

void TextPiecesTest::piecesAroundAnOffset() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(TextPiece, at);
    QFETCH(TextPiece, before);
    QFETCH(TextPiece, after);
    // Compared as strings, a failing row prints both ranges.
    const auto show = [](TextPiece piece) {
        return QStringLiteral("[%1, %2)").arg(piece.start).arg(piece.end);
    };
    QCOMPARE(show(qelvaran::ui::pieceAt(text, offset, boundary)), show(at));
    QCOMPARE(show(qelvaran::ui::pieceBefore(text, offset, boundary)), show(before));
    QCOMPARE(show(qelvaran::ui::pieceAfter(text, offset, boundary)), show(after));
}

// Whatever is asked, the answer is a piece of the text, in order: the piece before ends where
// the piece at the offset begins or earlier, the piece after starts where it ends or later.
void TextPiecesTest::everyOffsetAndBoundaryGivesAPieceOfTheText() {
    for (const QString& text :
         {QString(), QStringLiteral("6"), QStringLiteral("15"), QStringLiteral("1990"),
          QStringLiteral(" 1 5 "), QStringLiteral("أنت إنسان حيوى. و منطلق ، تحب الحرية.")}) {
        const int length = static_cast<int>(text.size());
        // The bound is inclusive because a text cursor can stand behind the last character.
        for (int offset = 0; offset <= length; ++offset) {
            for (const QAccessible::TextBoundaryType boundary : kBoundaries) {
                const TextPiece at = qelvaran::ui::pieceAt(text, offset, boundary);
                const TextPiece before = qelvaran::ui::pieceBefore(text, offset, boundary);
                const TextPiece after = qelvaran::ui::pieceAfter(text, offset, boundary);
                const QByteArray where = QStringLiteral("'%1' at %2, boundary %3")
                                             .arg(text)
                                             .arg(offset)
                                             .arg(boundary)
                                             .toUtf8();
                for (const TextPiece piece : {at, before, after}) {
                    QVERIFY2(0 <= piece.start && piece.start <= piece.end && piece.end <= length,
                             where.constData());
                }
                // Gaps are allowed, since blanks between words belong to no piece: in "1 5" at 3
                // the word before ends at 1 and the current one starts at 2. An empty neighbour is
                // exempt from the order.
                QVERIFY2(before.end <= at.start || before.start == before.end, where.constData());
                QVERIFY2(at.end <= after.start || after.start == after.end, where.constData());
                // Characters are left out because the end offset has none, and blank texts because
                // they hold no word.
                if (boundary != QAccessible::CharBoundary && length > 0 &&
                    !text.trimmed().isEmpty()) {
                    QVERIFY2(at.end > at.start, where.constData());  // never nothing to say
                }
            }
        }
    }
}

// Only starts are given: a line ends at the next start, or at the text's length, 21, for the last.
void TextPiecesTest::linesAreTheDrawnLines_data() {
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<int>("offset");
    QTest::addColumn<TextPiece>("at");
    QTest::addColumn<TextPiece>("before");
    QTest::addColumn<TextPiece>("after");
    // "أنت هادئ . أنت صبور ." drawn as two lines, the second from 11.
    // clang-format off
    QTest::newRow("the first line")                << QList<int>{0, 11} << 3  << piece(0, 11)  << piece(0, 0)  << piece(11, 21);
    // An offset shared by two lines belongs to the one that begins there.
    QTest::newRow("the second line at its start")  << QList<int>{0, 11} << 11 << piece(11, 21) << piece(0, 11) << piece(21, 21);
    QTest::newRow("the last line at the end")      << QList<int>{0, 11} << 21 << piece(11, 21) << piece(0, 11) << piece(21, 21);
    QTest::newRow("not laid out: one line")        << QList<int>{}      << 15 << piece(0, 21)  << piece(0, 0)  << piece(21, 21);
    QTest::newRow("starts past the text ignored")  << QList<int>{0, 11, 40} << 15 << piece(11, 21) << piece(0, 11) << piece(21, 21);
    // The piece before shows that 5 is dropped and not sorted in: sorting would make it start at
    // 5, not 0.
    QTest::newRow("starts out of order ignored")   << QList<int>{0, 11, 5} << 15 << piece(11, 21) << piece(0, 11) << piece(21, 21);
    // clang-format on
}

// A line is what the label draws as one: from a start of a drawn line to the next.
void TextPiecesTest::linesAreTheDrawnLines() {
    QFETCH(QList<int>, starts);
    QFETCH(int, offset);
    QFETCH(TextPiece, at);
    QFETCH(TextPiece, before);
    QFETCH(TextPiece, after);
    const QString text = QStringLiteral("أنت هادئ . أنت صبور .");
    const auto line = QAccessible::LineBoundary;
    QCOMPARE(qelvaran::ui::pieceAt(text, offset, line, starts), at);
    QCOMPARE(qelvaran::ui::pieceBefore(text, offset, line, starts), before);
    QCOMPARE(qelvaran::ui::pieceAfter(text, offset, line, starts), after);
    // The sentences are Unicode's, whatever the lines.
    QCOMPARE(qelvaran::ui::pieceAt(text, 3, QAccessible::SentenceBoundary, starts), piece(0, 11));
}

// This main makes a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TextPiecesTest)
#include "text_pieces_test.moc"
