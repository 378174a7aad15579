// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolTip>
#include <QtTest>
#include <optional>
#include <vector>

#include "desktop/window/layout.h"
#include "desktop/window/message_box.h"
#include "desktop/window/sharing.h"
#include "desktop/window/spoken.h"
#include "texts/spoken_forms.h"
#include "window_support.h"

// The window as a screen reader meets it: names, descriptions, roles and relations, where the
// focus goes, and what is announced without a move of the focus.
class AccessibilityTest : public QObject {
    Q_OBJECT

  public:
    static void initMain() { beforeTheTestApplication(); }

  private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void boxesAreNamedByTheirCaptions();
    void boxesGiveEveryPieceOfTheirText();
    void paragraphsAreReadByLineAndSentence_data();
    void paragraphsAreReadByLineAndSentence();
    void paragraphCharactersLieWhereTheyAreDrawn();
    void aParagraphTellsItsSelection();
    void aParagraphTellsOnlyChangesOfItsText();
    void aSelectionPastVowelledWordsIsWhereItIs();
    void theHelpMenuItemsAreNamedForTheEar();
    void paragraphsAreTextsNamedByTheirParagraph();
    void readingTakesTheFocusOnlyWhenAssistiveTechnologyListens_data();
    void readingTakesTheFocusOnlyWhenAssistiveTechnologyListens();
    void aRefusalLeavesTheFocusInTheBox_data();
    void aRefusalLeavesTheFocusInTheBox();
    void refusalsAreAnnouncedAtOnce_data();
    void refusalsAreAnnouncedAtOnce();
    void copyingIsConfirmed();
    void aWholePasteAndItsUndoAreSaid();
    void anAnnouncementLeavesNothingBehind();
    void f10OpensTheMenuBarWithItsFirstItemActive();
    void theHelpMenuIsNamedAndLeftInTwoEscapes();
    void aHelpMessageComesWithoutTheSubmenusName();
    void keyboardContextMenusOfferTheReading_data();
    void keyboardContextMenusOfferTheReading();
    void aMenuOpeningSaysNoWindowOverIt_data();
    void aMenuOpeningSaysNoWindowOverIt();
    void everyLaterContextMenuSpeaksAsTheFirst();
    void contextMenuItemsAreToldAndPressedAsTheyAreShown();
    void aLeftContextMenuStillLeadsBackToTheFocus_data();
    void aLeftContextMenuStillLeadsBackToTheFocus();
    void shiftF10OpensTheMenuAtTheCaret_data();
    void shiftF10OpensTheMenuAtTheCaret();
    void sharingWithoutAReadingSaysSo_data();
    void sharingWithoutAReadingSaysSo();
    void keyboardMenusOpenTowardsTheLeft_data();
    void keyboardMenusOpenTowardsTheLeft();
    void focusIsVisible();
    void everyFinalAlifOfTheWindowIsKnown();
    void messagesAreSpokenInWords_data();
    void messagesAreSpokenInWords();
};

namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QWidget* announcer(const StartedWindow& window) {
    return window.form->findChild<QWidget*>(QStringLiteral("announcer"));
}

// What the announcer says once the queued announcement has run.
QString announced(const StartedWindow& window) {
    QWidget* said = announcer(window);
    if (said == nullptr || !said->isVisible()) {
        return {};
    }
    return accessibleOf(said)->text(QAccessible::Name);
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("none");
}

int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// The caret's middle in a box, the middle of anything else.
QPoint menuPointOf(QWidget* widget) {
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    }
    return widget->rect().center();
}

// Records where each context menu of the watched widget was asked for, and opens none.
class MenuRequests : public QObject {
  public:
    std::vector<QPoint> points;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            points.push_back(static_cast<QContextMenuEvent*>(event)->pos());
            return true;
        }
        return false;
    }
};

// Records the focus events a window is sent, as a window further on in the program would
// see them.
class WindowFocusEvents : public QObject {
  public:
    std::vector<QEvent::Type> seen;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            seen.push_back(event->type());
        }
        return false;
    }
};

// The window started and active, with assistive technology listening, after a reading of
// 15/6/1990 whose first paragraph took the focus: whether all of that came about.
bool readAsAScreenReaderUserDoes(StartedWindow& window) {
    if (!window.hasEveryControl() || !window.active) {
        return false;
    }
    window.form->setAssistiveTechnologyCheck([] { return true; });
    window.read("15", "6", "1990");
    return QTest::qWaitFor([] { return focusName() == QLatin1String("Label4"); });
}

// The item a screen reader is handed when a menu tells it that its active item took the focus:
// the menu's child at that item's place.
QAccessibleInterface* activeItemOf(QMenu& menu) {
    const auto index = static_cast<int>(menu.actions().indexOf(menu.activeAction()));
    return index < 0 ? nullptr : accessibleOf(&menu)->child(index);
}

}  // namespace

// Each box is named by the caption under it, which labels it, and described by the form it
// expects; the tool tip stays.
void AccessibilityTest::boxesAreNamedByTheirCaptions() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    struct Expected {
        const char* box;
        const char* caption;
        QString name;
        QString form;
        QString toolTip;
    };
    const Expected boxes[] = {
        {"Text1", "Label1", "يوم الميلاد", "من 1 إلى 31 ، برقم أو رقمين", "اليوم"},
        {"Text2", "Label2", "شهر الميلاد", "من 1 إلى 12 ، برقم أو رقمين", "الشهر"},
        {"Text3", "Label3", "سنة الميلاد", "من 1900 إلى 2010 ، بأربعة أرقام", "السنة"},
    };
    for (const Expected& expected : boxes) {
        QAccessibleInterface* box = accessibleOf(window.entry(expected.box));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), expected.name);
        QCOMPARE(box->text(QAccessible::Description), expected.form);
        QCOMPARE(window.entry(expected.box)->toolTip(), expected.toolTip);
        const auto labels = box->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), window.label(expected.caption));
        // The caption itself is read as the text it shows.
        QCOMPARE(labels.first().first->text(QAccessible::Name), expected.name);
    }
}

// What a screen reader asks of a box while the user reviews it (Ctrl+Left, Home, Ctrl+Right):
// every boundary at every offset, the end included, answered with a piece of the text; the
// whole value in one attribute run, so that it is read whole.
void AccessibilityTest::boxesGiveEveryPieceOfTheirText() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    const QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
        QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
    for (const QString& typed :
         {QString(), QStringLiteral("6"), QStringLiteral("15"), QStringLiteral("1990")}) {
        year->clear();
        typeInto(year, typed);
        QAccessibleTextInterface* text = accessibleOf(year)->textInterface();
        QVERIFY(text != nullptr);
        const int length = static_cast<int>(typed.size());
        QCOMPARE(text->characterCount(), length);
        QCOMPARE(accessibleOf(year)->text(QAccessible::Value), typed);
        for (int offset = 0; offset <= length; ++offset) {
            int start = -1;
            int end = -1;
            QCOMPARE(text->attributes(offset, &start, &end), QStringLiteral("language:ar;"));
            QCOMPARE(std::pair(start, end), std::pair(0, length));
            for (const QAccessible::TextBoundaryType boundary : boundaries) {
                const QByteArray where = QStringLiteral("'%1' at %2, boundary %3")
                                             .arg(typed)
                                             .arg(offset)
                                             .arg(boundary)
                                             .toUtf8();
                const auto isPieceOfText = [&](const QString& piece) {
                    return 0 <= start && start <= end && end <= length &&
                           piece == typed.mid(start, end - start);
                };
                QVERIFY2(isPieceOfText(text->textAtOffset(offset, boundary, &start, &end)),
                         where.constData());
                if (boundary != QAccessible::CharBoundary && length > 0) {
                    QCOMPARE(std::pair(start, end), std::pair(0, length));  // one word, one line
                }
                QVERIFY2(isPieceOfText(text->textBeforeOffset(offset, boundary, &start, &end)),
                         where.constData());
                QVERIFY2(isPieceOfText(text->textAfterOffset(offset, boundary, &start, &end)),
                         where.constData());
            }
        }
    }
}

void AccessibilityTest::paragraphsAreReadByLineAndSentence_data() {
    QTest::addColumn<QStringList>("date");
    QTest::addColumn<bool>("vowelled");  // the ear gets words with vowels the eye has not
    QTest::newRow("15/6/1990") << QStringList{"15", "6", "1990"} << false;
    // Leo's «ترى», and «فلا» in both numbers' paragraphs.
    QTest::newRow("8/8/1991") << QStringList{"8", "8", "1991"} << true;
}

// A paragraph is a text in Arabic, read as spoken: by sentence, and by line as the label draws
// its lines, every piece at every offset a piece of its text.
void AccessibilityTest::paragraphsAreReadByLineAndSentence() {
    QFETCH(QStringList, date);
    QFETCH(bool, vowelled);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(date[0], date[1], date[2]);
    int longer = 0;
    for (const char* name : {"Label4", "Label6", "Label5", "Label7"}) {
        qelvaran::ui::FittingLabel* label = window.label(name);
        label->grab();  // lays the text out as a paint does
        QAccessibleTextInterface* text = accessibleOf(label)->textInterface();
        if (text == nullptr) {
            QFAIL(name);
        }
        const QString spoken = qelvaran::ui::forTheEar(label->content());
        const int length = static_cast<int>(spoken.size());
        QCOMPARE(text->characterCount(), length);
        QCOMPARE(text->text(0, length), spoken);
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(length / 2, &start, &end), QStringLiteral("language:ar;"));
        QCOMPARE(std::pair(start, end), std::pair(0, length));
        // Line by line from the start, as say-all reads: the label's drawn lines, whole.
        const QList<int> starts = label->drawnLineStarts();
        QVERIFY2(starts.size() >= 2, name);
        QStringList lines;
        for (int offset = 0; offset < length; offset = end) {
            lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(start, offset);
            QVERIFY(end > start);
        }
        QCOMPARE(lines.size(), starts.size());
        QCOMPARE(lines.join(QString()), spoken);
        // Each line is the drawn line, as the ear gets it.
        const QString drawn = label->content();
        for (qsizetype line = 0; line < starts.size(); ++line) {
            const qsizetype next = line + 1 < starts.size() ? starts[line + 1] : drawn.size();
            QCOMPARE(lines[line],
                     qelvaran::ui::forTheEar(drawn.mid(starts[line], next - starts[line])));
        }
        longer += spoken.size() > drawn.size() ? 1 : 0;
        // Sentence by sentence: each ends with its full stop.
        for (int offset = 0; offset < length; offset = end) {
            const QString sentence =
                text->textAtOffset(offset, QAccessible::SentenceBoundary, &start, &end);
            QVERIFY(end > start);
            QVERIFY2(sentence.trimmed().endsWith(QLatin1Char('.')) || end == length,
                     qPrintable(sentence));
        }
    }
    QCOMPARE(longer > 0, vowelled);
}

// A screen reader's review of the screen finds a paragraph's lines by where its characters lie:
// each character has its place on the screen, on its drawn line, right to left, the lines top
// to bottom, all within the label.
void AccessibilityTest::paragraphCharactersLieWhereTheyAreDrawn() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    for (const char* name : {"Label4", "Label7"}) {
        qelvaran::ui::FittingLabel* label = window.label(name);
        label->grab();  // lays the text out as a paint does
        QAccessibleTextInterface* text = accessibleOf(label)->textInterface();
        QVERIFY2(text != nullptr, name);
        const QRect onScreen(label->mapToGlobal(QPoint(0, 0)), label->size());
        QList<int> starts = label->drawnLineStarts();
        QVERIFY2(starts.size() >= 2, name);
        starts << text->characterCount();
        int lineTop = -1;
        for (qsizetype line = 0; line + 1 < starts.size(); ++line) {
            // The first and the last letter of the line, past any space.
            const int first = starts[line];
            int last = starts[line + 1] - 1;
            while (last > first && text->text(last, last + 1).trimmed().isEmpty()) {
                --last;
            }
            const QRect firstRect = text->characterRect(first);
            const QRect lastRect = text->characterRect(last);
            QVERIFY2(!firstRect.isEmpty() && !lastRect.isEmpty(), name);
            QVERIFY2(onScreen.contains(firstRect) && onScreen.contains(lastRect), name);
            QCOMPARE(lastRect.top(), firstRect.top());
            QVERIFY2(firstRect.left() > lastRect.left(), name);  // right to left
            QVERIFY2(firstRect.top() > lineTop, name);
            lineTop = firstRect.top();
        }
    }
}

// The part of a paragraph selected with the mouse is the selection a screen reader is told of,
// where it is; a selection it makes is the label's.
void AccessibilityTest::aParagraphTellsItsSelection() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    qelvaran::ui::FittingLabel* label = window.label("Label5");
    QAccessibleTextInterface* text = accessibleOf(label)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->selectionCount(), 0);
    label->setSelection(12, 9);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(12, 21));
    QCOMPARE(text->cursorPosition(), 12);
    QCOMPARE(text->text(start, end), qelvaran::ui::forTheEar(label->selectedContent()));
    text->setSelection(0, 30, 37);
    QCOMPARE(label->selectionStart(), 30);
    QCOMPARE(label->selectedText().size(), 7);
    text->removeSelection(0);
    QVERIFY(!label->hasSelectedText());
    QCOMPARE(text->selectionCount(), 0);
}

// Past a word the ear gets with its vowels, «ترى» of Leo, a selection still covers the same
// words, told and made: offsets count the spoken text's characters.
// A paragraph tells a screen reader of each change of its text, once, and of nothing else: a
// text given again, or a blank paragraph blanked again (as the reset of empty boxes does),
// says nothing.
void AccessibilityTest::aParagraphTellsOnlyChangesOfItsText() {
    using qelvaran::ui::textChangeToTell;
    const QString paragraph = paragraphOf("الجوزاء");
    const QString other = paragraphOf("الثور");
    QCOMPARE(textChangeToTell(QString(), paragraph), QAccessible::TextInserted);
    QCOMPARE(textChangeToTell(paragraph, paragraph), std::nullopt);
    QCOMPARE(textChangeToTell(paragraph, other), QAccessible::TextUpdated);
    QCOMPARE(textChangeToTell(other, QString()), QAccessible::TextRemoved);
    QCOMPARE(textChangeToTell(QString(), QString()), std::nullopt);
}

void AccessibilityTest::aSelectionPastVowelledWordsIsWhereItIs() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("8", "8", "1991");
    qelvaran::ui::FittingLabel* label = window.label("Label4");
    QAccessibleTextInterface* text = accessibleOf(label)->textInterface();
    QVERIFY(text != nullptr);
    const QString shown = label->content();
    const QString spoken = text->text(0, text->characterCount());
    QVERIFY(shown.indexOf(QStringLiteral("ترى")) < shown.indexOf(QStringLiteral("معركة")));
    QVERIFY(spoken.size() > shown.size());

    const QString word = QStringLiteral("معركة");
    label->setSelection(static_cast<int>(shown.indexOf(word)), static_cast<int>(word.size()));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), word);
    QCOMPARE(start, static_cast<int>(spoken.indexOf(word)));
    QCOMPARE(text->cursorPosition(), start);

    const QString other = QStringLiteral("تنتصر");
    const int at = static_cast<int>(spoken.indexOf(other));
    text->setSelection(0, at, at + static_cast<int>(other.size()));
    QCOMPARE(label->selectedContent(), other);
    // A character's place on the screen is the drawn character's.
    QCOMPARE(text->characterRect(at).size(),
             label->drawnCharacterRect(static_cast<int>(shown.indexOf(other))).size());
}

// The Help menu's items are named as the ear should hear them: «طريقة الأستخدام» as
// «طريقة الاستخدام».
void AccessibilityTest::theHelpMenuItemsAreNamedForTheEar() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    auto* about = window.form->findChild<QMenu*>(QStringLiteral("ABOUT"));
    QVERIFY(about != nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(about);
    QVERIFY(menu != nullptr);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        QVERIFY(item != nullptr);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->parent()->object(), about);
        QCOMPARE(menu->indexOfChild(item), i);
        names << item->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"البرنامج", "المعد", "طريقة الاستخدام"}));
}

// A paragraph is a read-only text named by its caption and the paragraph as written, and
// described by its caption; a blank one has no name and no place in the tab order.
void AccessibilityTest::paragraphsAreTextsNamedByTheirParagraph() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    struct Shown {
        const char* label;
        const char* key;
        const char* caption;
    };
    // 15/6/1990: all four; 9/9/1998: the day's number is the date's, and Label7 is blank.
    const Shown fourShown[] = {{"Label4", "الجوزاء", "صفات البرج"},
                               {"Label6", "4", "صفات رقم تاريخ الميلاد"},
                               {"Label5", "الجمعة", "صفات يوم الأسبوع"},
                               {"Label7", "6", "صفات رقم يوم الميلاد"}};
    const Shown threeShown[] = {{"Label4", "العذراء", "صفات البرج"},
                                {"Label6", "9", "صفات رقم تاريخ الميلاد"},
                                {"Label5", "الاربعاء", "صفات يوم الأسبوع"}};
    const auto expectParagraphs = [&window](const auto& shown) {
        for (const Shown& expected : shown) {
            QAccessibleInterface* paragraph = accessibleOf(window.label(expected.label));
            QCOMPARE(paragraph->role(), QAccessible::StaticText);
            QCOMPARE(paragraph->text(QAccessible::Name),
                     QString::fromUtf8(expected.caption) + QStringLiteral(" : ") +
                         spokenParagraphOf(expected.key).trimmed());
            QCOMPARE(paragraph->text(QAccessible::Description),
                     QString::fromUtf8(expected.caption));
            QVERIFY(paragraph->state().focusable);
            QVERIFY(paragraph->state().readOnly);
        }
    };
    window.read("15", "6", "1990");
    expectParagraphs(fourShown);
    window.read("9", "9", "1998");
    expectParagraphs(threeShown);
    QCOMPARE(window.label("Label7")->content(), QStringLiteral("     "));
    QAccessibleInterface* blank = accessibleOf(window.label("Label7"));
    QCOMPARE(blank->text(QAccessible::Name), QString());
    QVERIFY(!blank->state().focusable);
    QCOMPARE(window.label("Label7")->focusPolicy(), Qt::NoFocus);
}

void AccessibilityTest::readingTakesTheFocusOnlyWhenAssistiveTechnologyListens_data() {
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("listening, Enter") << true << true;
    QTest::newRow("listening, the traits button") << true << false;
    QTest::newRow("not listening, Enter") << false << true;
    QTest::newRow("not listening, the traits button") << false << false;
}

// With assistive technology listening, a reading takes the focus to its first paragraph, where
// it is spoken, and Tab goes through the other three; otherwise the focus stays where it was.
void AccessibilityTest::readingTakesTheFocusOnlyWhenAssistiveTechnologyListens() {
    QFETCH(bool, listening);
    QFETCH(bool, byEnter);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    window.form->setAssistiveTechnologyCheck([listening] { return listening; });
    window.type("15", "6", "1990");
    QWidget* from = byEnter ? static_cast<QWidget*>(window.entry("Text3"))
                            : static_cast<QWidget*>(window.button("Command1"));
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, byEnter ? Qt::Key_Return : Qt::Key_Space);
    QCOMPARE(window.label("Label4")->content(), paragraphOf("الجوزاء"));
    if (!listening) {
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), from);
        return;
    }
    QTRY_COMPARE(focusName(), QStringLiteral("Label4"));
    for (const char* next : {"Label6", "Label5", "Label7"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QString::fromLatin1(next));
    }
    QCOMPARE(window.label("Label4")->content(), paragraphOf("الجوزاء"));  // still shown
}

void AccessibilityTest::aRefusalLeavesTheFocusInTheBox_data() {
    QTest::addColumn<QStringList>("date");
    QTest::newRow("the error display") << QStringList{"15", "13", "1990"};
    QTest::newRow("a box at fault") << QStringList{"31", "4", "1990"};
}

// With assistive technology listening, a refusal is announced and the focus stays in the box
// where Enter was pressed: the error display is no reading to be taken to.
void AccessibilityTest::aRefusalLeavesTheFocusInTheBox() {
    QFETCH(QStringList, date);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    window.form->setAssistiveTechnologyCheck([] { return true; });
    window.type(date[0], date[1], date[2]);
    window.entry("Text3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    QTRY_VERIFY(!announced(window).isEmpty());
    QTest::qWait(50);
    QCOMPARE(focusName(), QStringLiteral("Text3"));
}

void AccessibilityTest::refusalsAreAnnouncedAtOnce_data() {
    QTest::addColumn<QStringList>("date");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("box");  // the box whose tool tip gives the reason; none: empty
    QTest::addColumn<bool>("hijri");
    // clang-format off
    QTest::newRow("31 April")   << QStringList{"31", "4", "1990"} << "يوم الميلاد ، قيمة غير صحيحة ، اُكْتُبْ يَوْمًا من 1 إلى 30 ، فالشهر الرابع لَهُ 30 يَوْمًا" << "Text1" << false;
    QTest::newRow("29/2/1991")  << QStringList{"29", "2", "1991"} << "يوم الميلاد ، قيمة غير صحيحة ، اُكْتُبْ يَوْمًا من 1 إلى 28 ، فالشهر الثاني من سنة 1991 لَهُ 28 يَوْمًا" << "Text1" << false;
    QTest::newRow("year 1899")  << QStringList{"1", "1", "1899"}  << "سنة الميلاد ، قيمة غير صحيحة ، اُكْتُبْ السنة من 1900 إلى 2010" << "Text3" << false;
    QTest::newRow("a Hijri year read as Gregorian") << QStringList{"21", "11", "1410"} << "سنة الميلاد ، قيمة غير صحيحة ، اُكْتُبْ السنة من 1900 إلى 2010 ، أو اختر «التاريخ هجري» إن كانت سنة هِجرية" << "Text3" << false;
    // The error display as it shows, then the month box's refusal.
    QTest::newRow("month 13")   << QStringList{"15", "13", "1990"} << "إِحْنا هَنِسْتَهْبِل ، شهر الميلاد ، قيمة غير صحيحة ، اُكْتُبْ الشهر رَقْمًا من 1 إلى 12" << "Text2" << false;
    // Every other box at fault follows, in the order of the boxes.
    QTest::newRow("empty")      << QStringList{"", "", ""}        << "إِحْنا هَنِسْتَهْبِل ، شهر الميلاد ، قيمة غير صحيحة ، اُكْتُبْ الشهر رَقْمًا من 1 إلى 12 ، يوم الميلاد ، قيمة غير صحيحة ، اُكْتُبْ اليوم رَقْمًا من 1 إلى 31 ، سنة الميلاد ، قيمة غير صحيحة ، اُكْتُبْ السنة بأربعة أرقام ، من 1900 إلى 2010" << "Text2" << false;
    // Hijri dates are refused in Hijri terms, and a Hijri month 13 without the joke.
    QTest::newRow("30 Dhu al-Qa'da 1410") << QStringList{"30", "11", "1410"} << "يوم الميلاد ، قيمة غير صحيحة ، اُكْتُبْ يَوْمًا من 1 إلى 29 ، فشهر ذي القعدة من سنة 1410 لَهُ 29 يَوْمًا" << "Text1" << true;
    QTest::newRow("a Gregorian year read as Hijri") << QStringList{"15", "6", "1990"} << "سنة الميلاد ، قيمة غير صحيحة ، اُكْتُبْ السنة الهجرية من 1317 إلى 1432 ، أو أزل اختيار «التاريخ هجري» إن كانت سنة ميلادية" << "Text3" << true;
    QTest::newRow("before the first Hijri day") << QStringList{"1", "1", "1317"} << "سنة الميلاد ، قيمة غير صحيحة ، اُكْتُبْ تارِيخًا من 29 شعبان 1317 إلى 25 محرم 1432" << "Text3" << true;
    QTest::newRow("Hijri month 13") << QStringList{"1", "13", "1410"} << "شهر الميلاد ، قيمة غير صحيحة ، اُكْتُبْ الشهر رَقْمًا من 1 إلى 12" << "Text2" << true;
    // A Hijri date read is said as the Gregorian day it is.
    QTest::newRow("a Hijri date read") << QStringList{"21", "11", "1410"} << "يوم 21 من ذي القعدة سنة 1410 هجري ، يُوافِق يوم 15 من الشهر 6 سنة 1990 ميلادي" << "" << true;
    // clang-format on
}

// A refusal is said at once, wherever the focus is, by an object of the notification role
// that shows with the text; the reason is also the marked box's tool tip.
void AccessibilityTest::refusalsAreAnnouncedAtOnce() {
    QFETCH(QStringList, date);
    QFETCH(QString, said);
    QFETCH(QString, box);
    QFETCH(bool, hijri);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.hijriChoice()->setChecked(hijri);
    window.read(date[0], date[1], date[2]);
    QTRY_COMPARE(announced(window), said);
    QCOMPARE(accessibleOf(announcer(window))->role(), QAccessible::Notification);
    if (!box.isEmpty()) {
        // As shown, before it is made ready for the ear.
        QVERIFY(said.contains(qelvaran::ui::forTheEar(window.entry(qPrintable(box))->toolTip())));
    }
}

// A whole date pasted is said as the three boxes now hold it, and so is Ctrl+Z, which takes
// the paste back: a screen reader alone says only «undo».
void AccessibilityTest::aWholePasteAndItsUndoAreSaid() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("1", "2", "2000");
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    day->setFocus(Qt::OtherFocusReason);
    day->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("21/11/1410 هـ"));
    QTest::keyClick(day, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(announced(window),
                 QStringLiteral("يوم الميلاد 21 ، شهر الميلاد 11 ، سنة الميلاد 1410 ، ") +
                     qelvaran::ui::forTheEar(QString::fromUtf8(qelvaran::kHijriChoiceSpoken)));
    QTest::keyClick(day, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(day->text(), QStringLiteral("1"));
    QCOMPARE(announced(window),
             QStringLiteral("يوم الميلاد 1 ، شهر الميلاد 2 ، سنة الميلاد 2000 ، ") +
                 qelvaran::ui::forTheEar(QString::fromUtf8(qelvaran::kGregorianChosenSpoken)));
}

// Copying says that it copied, to the ear and beside the focus.
void AccessibilityTest::copyingIsConfirmed() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    QTRY_COMPARE(announced(window), QString());
    window.form->findChild<QAction*>(QStringLiteral("copyReading"))->trigger();
    QCOMPARE(announced(window), QStringLiteral("نُسخت الصفات"));
}

// Once said, an announcement leaves the window: a later review of the window does not read an
// old refusal as a line of its own.
void AccessibilityTest::anAnnouncementLeavesNothingBehind() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("31", "4", "1990");
    QTRY_VERIFY(announced(window).contains(QStringLiteral("قيمة غير صحيحة")));
    QTRY_VERIFY_WITH_TIMEOUT(!announcer(window)->isVisible(), 10000);
    QCOMPARE(accessibleOf(announcer(window))->text(QAccessible::Name), QString());
    QVERIFY(accessibleOf(announcer(window))->state().invisible);
}

// A Help command chosen from «عن» shows its message, and «عن» is not said over it: the menus
// closed with a choice.
void AccessibilityTest::aHelpMessageComesWithoutTheSubmenusName() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    const qsizetype shown = window.messages.size();
    QTest::keyClick(window.entry("Text1"), Qt::Key_F10);
    auto* help = window.form->findChild<QMenu*>(QStringLiteral("HELP"));
    auto* about = window.form->findChild<QMenu*>(QStringLiteral("ABOUT"));
    QTRY_VERIFY(help->isVisible());
    QTest::keyClick(help, Qt::Key_Return);
    QTRY_VERIFY(about->isVisible());
    QTRY_VERIFY(about->activeAction() != nullptr);
    QTest::keyClick(about, Qt::Key_Return);
    QTRY_COMPARE(window.messages.size(), shown + 1);
    QTest::qWait(50);  // what the closing menus would say, said
    QVERIFY(announced(window) != QStringLiteral("عن"));
}

// The Help menu by keyboard: each menu is named, what opens is said, and two Escapes from the
// submenu leave the menus, each said, back to the box that had the focus.
void AccessibilityTest::theHelpMenuIsNamedAndLeftInTwoEscapes() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    QTest::keyClick(window.entry("Text1"), Qt::Key_F10);
    auto* help = window.form->findChild<QMenu*>(QStringLiteral("HELP"));
    auto* about = window.form->findChild<QMenu*>(QStringLiteral("ABOUT"));
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(accessibleOf(help)->text(QAccessible::Name), QStringLiteral("مساعدة"));
    // A screen reader says only the item with the focus: the menu, and that «عن» opens another.
    QCOMPARE(announced(window), QStringLiteral("قائمة مساعدة ، و «عن» قائمة فرعية"));
    QTest::keyClick(help, Qt::Key_Return);
    QTRY_VERIFY(about->isVisible());
    QCOMPARE(accessibleOf(about)->text(QAccessible::Name), QStringLiteral("عن"));
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about->isVisible());
    QVERIFY(help->isVisible());
    QTRY_COMPARE(announced(window), QStringLiteral("عن"));  // back on the item, said
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), window.entry("Text1"));
    QCOMPARE(window.form->menuBar()->activeAction(), nullptr);
}

// F10 opens the menu bar's first menu with its first item active, so that it is spoken.
void AccessibilityTest::f10OpensTheMenuBarWithItsFirstItemActive() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    QTest::keyClick(window.entry("Text1"), Qt::Key_F10);
    auto* help = window.form->findChild<QMenu*>(QStringLiteral("HELP"));
    QTRY_VERIFY(help->isVisible());
    QVERIFY(help->activeAction() != nullptr);
    QCOMPARE(help->activeAction(), help->actions().first());
    help->close();
}

void AccessibilityTest::keyboardContextMenusOfferTheReading_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("shiftF10");
    QTest::newRow("a box, by Shift+F10") << "Text3" << true;
    QTest::newRow("a box, by the Menu key") << "Text3" << false;
    QTest::newRow("a button, by Shift+F10") << "Command1" << true;
    QTest::newRow("a paragraph, by the Menu key") << "Label4" << false;
}

void AccessibilityTest::aMenuOpeningSaysNoWindowOverIt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("contextMenu");
    QTest::newRow("a paragraph's menu, by Shift+F10") << "Label4" << true;
    QTest::newRow("a box's menu, by Shift+F10") << "Text1" << true;
    QTest::newRow("the Help menu, by F10") << "Text1" << false;
}

// The window stays the active one while a menu of its own has the focus. Qt turns a window's
// loss of the focus, and its return, into telling assistive technology that the window was
// activated: a screen reader then says the window's name over the menu's first item, as if the
// menu had closed, and again as the menu closes. Neither reaches the window; a focus that goes
// to another window and comes back does, as ever.
void AccessibilityTest::aMenuOpeningSaysNoWindowOverIt() {
    QFETCH(QString, control);
    QFETCH(bool, contextMenu);
    StartedWindow window;
    QVERIFY(readAsAScreenReaderUserDoes(window));
    auto* focus = window.form->findChild<QWidget*>(control);
    focus->setFocus(Qt::TabFocusReason);
    QWindow* handle = window.form->windowHandle();
    QTRY_COMPARE(QGuiApplication::focusWindow(), handle);

    WindowFocusEvents events;
    handle->installEventFilter(&events);
    QTest::keyClick(focus, Qt::Key_F10, contextMenu ? Qt::ShiftModifier : Qt::NoModifier);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QTRY_VERIFY(QGuiApplication::focusWindow() != handle);
    QCOMPARE(events.seen, std::vector<QEvent::Type>{});

    // Left by Escape (twice from a submenu), the menu gives the focus back where it was, and
    // the window system gives the window its focus back.
    for (int escapes = 0; escapes < 2 && QApplication::activePopupWidget() != nullptr; ++escapes) {
        QWidget* open = QApplication::activePopupWidget();
        QTest::keyClick(open, Qt::Key_Escape);
        QTRY_VERIFY(!open->isVisible());
    }
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    window.form->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), handle);
    QCOMPARE(events.seen, std::vector<QEvent::Type>{});

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), elsewhere.windowHandle());
    window.form->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), handle);
    QCOMPARE(events.seen, (std::vector<QEvent::Type>{QEvent::FocusOut, QEvent::FocusIn}));
}

// The reading's own items are shared by every context menu. Each menu, not only the first of a
// run, tells a screen reader of its active item as an item of its own, alive and named, as it
// opens and as the arrow keys move on.
void AccessibilityTest::everyLaterContextMenuSpeaksAsTheFirst() {
    StartedWindow window;
    QVERIFY(readAsAScreenReaderUserDoes(window));
    QPointer<QMenu> previous;
    for (const char* control : {"Label4", "Label4", "Label3", "Text1", "Command1", "Label4"}) {
        auto* focus = window.form->findChild<QWidget*>(QString::fromLatin1(control));
        focus->setFocus(Qt::TabFocusReason);
        // Shift+F10 is the window's shortcut, taken once the window has its focus back.
        window.form->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), window.form->windowHandle());
        QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        QPointer<QMenu> menu;
        QTRY_VERIFY2((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr,
                     control);
        // As it opens, and once the arrow keys have moved on.
        for (const bool moved : {false, true}) {
            if (moved) {
                QTest::keyClick(menu, Qt::Key_Up);
            }
            QAccessibleInterface* item = activeItemOf(*menu);
            QVERIFY2(item != nullptr && item->isValid(), control);
            QCOMPARE(item->object(), menu->activeAction());
            QCOMPARE(item->text(QAccessible::Name),
                     menu->activeAction()->text().remove(QLatin1Char('&')));
            QVERIFY2(item->parent() != nullptr, control);
            QCOMPARE(item->parent()->object(), menu.data());
        }
        // A closed menu goes once the next has opened.
        QTRY_VERIFY(previous.isNull());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        previous = menu;
    }
}

// What a screen reader is told of a context menu's items: the active one as focused and no other,
// each one's shortcut, and pressed through its action interface it does its work and the menu
// closes, as a click would.
void AccessibilityTest::contextMenuItemsAreToldAndPressedAsTheyAreShown() {
    StartedWindow window;
    QVERIFY(readAsAScreenReaderUserDoes(window));
    auto* paragraph = window.form->findChild<QWidget*>(QStringLiteral("Label4"));
    QTest::keyClick(paragraph, Qt::Key_F10, Qt::ShiftModifier);
    QPointer<QMenu> menu;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    auto* copy = window.form->findChild<QAction*>(QStringLiteral("copyReading"));
    QVERIFY(copy != nullptr);
    QCOMPARE(menu->activeAction(), copy);
    QAccessibleInterface* menuItems = accessibleOf(menu);
    QAccessibleInterface* copyItem = nullptr;
    for (int i = 0; i < menuItems->childCount(); ++i) {
        QAccessibleInterface* item = menuItems->child(i);
        QVERIFY(item != nullptr);
        QCOMPARE(item->state().focused, item->object() == copy);
        if (item->object() == copy) {
            copyItem = item;
        }
    }
    QVERIFY(copyItem != nullptr);
    QVERIFY(!copy->shortcut().isEmpty());
    QCOMPARE(copyItem->text(QAccessible::Accelerator),
             copy->shortcut().toString(QKeySequence::NativeText));
    // The arrow moves the focus, as it moves the active item.
    QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY(menu->activeAction() != copy);
    QVERIFY(!copyItem->state().focused);

    QGuiApplication::clipboard()->clear();
    QAccessibleActionInterface* press = copyItem->actionInterface();
    QVERIFY(press != nullptr);
    QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(menu.isNull() || !menu->isVisible());
    QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("15/6/1990")));
}

void AccessibilityTest::aLeftContextMenuStillLeadsBackToTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("a paragraph") << "Label4";
    QTest::newRow("a box") << "Text1";
    QTest::newRow("a button") << "Command1";
}

// Left by Escape, a context menu gives the focus back, and a screen reader compares where the
// focus went with the item it left: what the two share goes unsaid. The item it left is still
// there to compare, so that the window's name is not said again.
void AccessibilityTest::aLeftContextMenuStillLeadsBackToTheFocus() {
    QFETCH(QString, control);
    StartedWindow window;
    QVERIFY(readAsAScreenReaderUserDoes(window));
    auto* focus = window.form->findChild<QWidget*>(control);
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    QPointer<QMenu> menu;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAccessibleInterface* left = activeItemOf(*menu);
    QVERIFY(left != nullptr);
    const QAccessible::Id leftId = QAccessible::uniqueId(left);

    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    QTest::qWait(50);  // the turns of the event loop in which a closed menu used to go
    left = QAccessible::accessibleInterface(leftId);
    QVERIFY(left != nullptr && left->isValid());
    // The nearest ancestor the two share lies within the window, not the window itself.
    QList<QObject*> focusAndAbove;
    for (QAccessibleInterface* up = accessibleOf(focus); up != nullptr; up = up->parent()) {
        focusAndAbove << up->object();
    }
    QObject* shared = nullptr;
    for (QAccessibleInterface* up = left->parent(); up != nullptr && shared == nullptr;
         up = up->parent()) {
        shared = focusAndAbove.contains(up->object()) ? up->object() : nullptr;
    }
    QVERIFY(shared != nullptr);
    QVERIFY(shared != window.form.get() && shared != qApp);
}

// Wherever the focus is while a reading shows, the keyboard opens a menu that copies and saves
// it, with an item active: the first enabled one, or on a paragraph the copy of the reading.
void AccessibilityTest::keyboardContextMenusOfferTheReading() {
    QFETCH(QString, control);
    QFETCH(bool, shiftF10);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    window.form->setAssistiveTechnologyCheck([] { return true; });
    window.type("15", "6", "1990");
    window.entry("Text3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    QTRY_COMPARE(focusName(), QStringLiteral("Label4"));
    auto* focus = window.form->findChild<QWidget*>(control);
    focus->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focus);
    if (shiftF10) {
        QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // Where the Menu key opens it: at the caret in a box, in the middle elsewhere.
        const QPoint at = menuPointOf(focus);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QCoreApplication::sendEvent(focus, &menuKey);
    }
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    const QList<QAction*> actions = menu->actions();
    QVERIFY(actions.contains(window.form->findChild<QAction*>(QStringLiteral("copyReading"))));
    QVERIFY(
        actions.contains(window.form->findChild<QAction*>(QStringLiteral("saveReadingPicture"))));
    QAction* firstEnabled = nullptr;
    for (QAction* action : actions) {
        if (action->isEnabled() && !action->isSeparator()) {
            firstEnabled = action;
            break;
        }
    }
    QVERIFY(firstEnabled != nullptr);
    // A paragraph with nothing selected offers the reading first, not Qt's «حدّد الكلّ».
    QAction* expected = control.startsWith(QLatin1String("Label"))
                            ? window.form->findChild<QAction*>(QStringLiteral("copyReading"))
                            : firstEnabled;
    QCOMPARE(menu->activeAction(), expected);
    menu->close();
}

void AccessibilityTest::shiftF10OpensTheMenuAtTheCaret_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("caretAtStart");
    QTest::newRow("a box, caret after the text") << "Text3" << false;
    QTest::newRow("a box, caret before the text") << "Text3" << true;
    QTest::newRow("a button: its middle") << "Command1" << false;
}

// Shift+F10 asks for the focused control's menu where the Menu key would: at the caret in a box,
// so that it opens beside what is being typed.
void AccessibilityTest::shiftF10OpensTheMenuAtTheCaret() {
    QFETCH(QString, control);
    QFETCH(bool, caretAtStart);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    window.type("15", "6", "1990");
    auto* focus = window.form->findChild<QWidget*>(control);
    focus->setFocus(Qt::TabFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(focus)) {
        box->setCursorPosition(caretAtStart ? 0 : static_cast<int>(box->text().size()));
    }
    MenuRequests requests;
    focus->installEventFilter(&requests);
    QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    focus->removeEventFilter(&requests);
    QCOMPARE(requests.points.size(), std::size_t{1});
    const QPoint expected = menuPointOf(focus);
    QCOMPARE(requests.points.front(), expected);
    if (control.startsWith(QLatin1String("Text"))) {
        QVERIFY(expected != focus->rect().center());
    }
}

void AccessibilityTest::sharingWithoutAReadingSaysSo_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("Ctrl+S in a box")          << "Text1"    << int(Qt::ControlModifier) << int(Qt::Key_S);
    QTest::newRow("Ctrl+Shift+C in a box")    << "Text3"    << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_C);
    QTest::newRow("Ctrl+S on a button")       << "Command2" << int(Qt::ControlModifier) << int(Qt::Key_S);
    // clang-format on
}

// The copy and save shortcuts, pressed with no reading on show, say why nothing happens, to the
// ear and beside the focus; nothing is copied or saved.
void AccessibilityTest::sharingWithoutAReadingSaysSo() {
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    QFETCH(int, key);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    window.read("31", "4", "1990");  // refused: no reading on show
    QTRY_VERIFY(!announced(window).isEmpty());
    auto* control = window.form->findChild<QWidget*>(focus);
    control->setFocus(Qt::OtherFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    const qsizetype messages = window.messages.size();
    QTest::keyClick(control, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    // The ear gets the imperative with its vowels; the tip shows the words as written.
    QTRY_COMPARE(announced(window),
                 QStringLiteral("لا صفات بعد ، اُكْتُبْ تاريخ الميلاد ثم اضغط Enter أو زر «الصفات»"));
    QCOMPARE(QToolTip::text(),
             QStringLiteral("لا صفات بعد ، اكتب تاريخ الميلاد ثم اضغط Enter أو زر «الصفات»"));
    QCOMPARE(window.messages.size(), messages);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void AccessibilityTest::keyboardMenusOpenTowardsTheLeft_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("a box") << "Text1";
    QTest::newRow("a button") << "Command1";
    QTest::newRow("a paragraph") << "Label4";
}

// In a right-to-left window a menu opened from the keyboard flows to the left of where it is
// asked for, as one opened with the mouse does, and not over the window's edge.
void AccessibilityTest::keyboardMenusOpenTowardsTheLeft() {
    QFETCH(QString, control);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    window.read("15", "6", "1990");
    auto* focus = window.form->findChild<QWidget*>(control);
    focus->setFocus(Qt::TabFocusReason);
    QVERIFY(focus->hasFocus());
    const QPoint asked = focus->mapToGlobal(menuPointOf(focus));
    QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QRect shown = menu->geometry();
    menu->close();
    QVERIFY2(shown.right() <= asked.x() && shown.left() < asked.x(),
             qPrintable(QStringLiteral("menu %1..%2, asked at %3")
                            .arg(shown.left())
                            .arg(shown.right())
                            .arg(asked.x())));
}

// The focused box and button carry a frame in the captions' orange; without the focus, none.
void AccessibilityTest::focusIsVisible() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    const QColor orange = qelvaran::ui::kCaptionText;
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    QVERIFY(day->hasFocus());
    QCOMPARE(day->grab().toImage().pixelColor(1, day->height() / 2), orange);
    qelvaran::ui::FittingButton* traits = window.button("Command1");
    QCOMPARE(pixelsOf(traits->grab().toImage(), orange), 0);
    traits->setFocus(Qt::TabFocusReason);
    QVERIFY(pixelsOf(traits->grab().toImage(), orange) > traits->width());
    QVERIFY(day->grab().toImage().pixelColor(1, day->height() / 2) != orange);

    // A paragraph reached by Tab is framed inside its own edges, where the frame shows.
    window.read("15", "6", "1990");
    qelvaran::ui::FittingLabel* paragraph = window.label("Label4");
    const auto framed = [paragraph, &orange] {
        const QImage image = paragraph->grab().toImage();
        const int middle = image.height() / 2;
        return image.pixelColor(0, middle) == orange &&
               image.pixelColor(image.width() - 1, middle) == orange &&
               image.pixelColor(image.width() / 2, 0) == orange;
    };
    QVERIFY(!framed());
    paragraph->setFocus(Qt::TabFocusReason);
    QVERIFY(paragraph->hasFocus());
    QVERIFY(framed());
}

// Every fixed text of the window: each word that ends in «ى» is known to the spoken form as a
// ya or as an alif.
void AccessibilityTest::everyFinalAlifOfTheWindowIsKnown() {
    for (const std::string_view text : fixedWindowTexts()) {
        QCOMPARE(qelvaran::unknownFinalAlifWords(text), std::vector<std::string>{});
    }
}

void AccessibilityTest::messagesAreSpokenInWords_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    const auto path = [](const QString& folder, const QString& name) {
        return QChar(0x2066) + folder + QLatin1Char('/') + name + QChar(0x2069);
    };
    const QString saved = QStringLiteral("حُفظت صورة الصفات :\n");
    const QString pictures = qelvaran::ui::picturesFolder();
    QTest::newRow("a picture in the pictures folder")
        << saved + path(pictures, QStringLiteral("qelvaran-2026-12-13-reading-of-15-6-1990.png"))
        << QStringLiteral(
               "حُفظت صورة الصفات : في مجلد الصور من مجلدك الشخصي ، باسم صفات يوم 15 من الشهر 6 "
               "سنة 1990");
    QTest::newRow("the second picture of a name")
        << saved + path(pictures, QStringLiteral("qelvaran-2026-12-13-reading-of-1-1-1900-2.png"))
        << QStringLiteral(
               "حُفظت صورة الصفات : في مجلد الصور من مجلدك الشخصي ، باسم صفات يوم 1 من الشهر 1 "
               "سنة 1900 رقم 2");
    QTest::newRow("the home folder")
        << saved +
               path(QDir::homePath(), QStringLiteral("qelvaran-2026-12-13-reading-of-9-9-1998.png"))
        << QStringLiteral(
               "حُفظت صورة الصفات : في مجلدك الشخصي ، باسم صفات يوم 9 من الشهر 9 سنة 1998");
    QTest::newRow("another file in another folder")
        << saved + path(QStringLiteral("/media/reader/stick"), QStringLiteral("notes.txt"))
        << QStringLiteral("حُفظت صورة الصفات : في المجلد stick ، باسم notes.txt");
    // A failure's reason follows its path after a pause; the root folder has a name.
    QTest::newRow("a failure in the root folder")
        << QStringLiteral("تعذر حفظ صورة الصفات :\n") + QChar(0x2066) +
               QStringLiteral("/qelvaran-2026-12-13-reading-of-15-6-1990.png") + QChar(0x2069) +
               QStringLiteral("\nلا إذن بالكتابة فى هذا المجلد")
        << QStringLiteral(
               "تعذر حفظ صورة الصفات : في المجلد الجذر ، باسم صفات يوم 15 من الشهر 6 سنة 1990 ، "
               "لا إذن بالكتابة في هذا المجلد");
    QTest::newRow("tatweel") << QStringLiteral("لـذا يجب و ليـس صحيـحة")
                             << QStringLiteral("لذا يجب و ليس صحيحة");
    QTest::newRow("the introduction's final ya")
        << QString::fromUtf8(qelvaran::kIntroductionMessage)
        << QStringLiteral(
               "  يقوم هذا البرنامج بِإعطاء صفات المستخدم على أساس تاريخ ميلاده لذا يجب "
               "إعطاء تاريخ الميلاد الحقيقي أي الذي تمت فيه الولادة و ليس التاريخ الذي "
               "تم التسجيل فيه و إلا فإنك لن تحصل على أي بيانات صحيحة");
    QTest::newRow("the credit's separator")
        << QStringLiteral("مهندس \\ Dervallo .") << QStringLiteral("مهندس ، Dervallo .");
}

// What a message says to the ear: a saved picture and its folder in Arabic words, and the
// design's spelling that would be misread left out.
void AccessibilityTest::messagesAreSpokenInWords() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(qelvaran::ui::spokenForm(shown), spoken);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
