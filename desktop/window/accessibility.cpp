// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "desktop/window/announcer.h"
#include "desktop/window/context_menu_accessibility.h"
#include "desktop/window/entry_box.h"
#include "desktop/window/result_labels.h"
#include "desktop/window/spoken.h"
#include "desktop/window/text_pieces.h"

namespace qelvaran::ui {

namespace {

class AnnouncementInterface : public QAccessibleWidget {
  public:
    explicit AnnouncementInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// The language of the program's texts, as a text attribute: a screen reader that takes its
// voice from the text picks an Arabic one.
const QString kArabicText = QStringLiteral("language:ar;");

// A piece of a text as a text interface hands it out: its words and its offsets.
QString handOut(const QString& text, TextPiece piece, int* startOffset, int* endOffset) {
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text.mid(piece.start, piece.end - piece.start);
}

// A text's attributes: one run over all of it, in Arabic.
QString oneArabicRun(int length, int* startOffset, int* endOffset) {
    *startOffset = 0;
    *endOffset = length;
    return kArabicText;
}

// A paragraph is named by its text as written, and by nothing when blank: a label would name
// itself by its drawn text, no-break spaces and the blank marker's five spaces included. Its
// text is read by sentence and by line as the label draws its lines, in the spoken form.
class ParagraphInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ParagraphInterface(ParagraphLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return widget()->accessibleName();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        state.multiLine = true;
        return state;
    }

    // Text: the paragraph as spoken; lines and selections are the drawn ones, their offsets
    // moved past the vowel marks the spoken form adds. A blank paragraph has none.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && label()->hasSelectedText()) {
            const int start = label()->selectionStart();
            *startOffset = spokenAt(start);
            *endOffset = spokenAt(start + static_cast<int>(label()->selectedText().size()));
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            label()->setSelection(0, 0);
        }
    }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
        const int start = shownAt(startOffset);
        label()->setSelection(start, shownAt(endOffset) - start);
    }
    int cursorPosition() const override {
        return label()->hasSelectedText() ? spokenAt(label()->selectionStart()) : 0;
    }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override {
        return spoken().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        const QString text = spoken();
        return handOut(text, pieceBefore(text, offset, boundary, lineStarts()), startOffset,
                       endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        const QString text = spoken();
        return handOut(text, pieceAfter(text, offset, boundary, lineStarts()), startOffset,
                       endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        const QString text = spoken();
        return handOut(text, pieceAt(text, offset, boundary, lineStarts()), startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(spoken().size()); }
    // On the screen, where a review of the screen finds the drawn lines.
    QRect characterRect(int offset) const override {
        if (lineStarts().isEmpty()) {
            return {};
        }
        const QRect drawn = label()->drawnCharacterRect(shownAt(offset));
        return drawn.isEmpty() ? QRect()
                               : QRect(label()->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        return oneArabicRun(characterCount(), startOffset, endOffset);
    }

  private:
    ParagraphLabel* label() const { return static_cast<ParagraphLabel*>(widget()); }
    QString spoken() const {
        const QString& content = label()->content();
        return content.trimmed().isEmpty() ? QString() : forTheEar(content);
    }
    // Where each offset of the drawn text falls in the spoken one.
    QList<int> offsets() const { return spokenOffsets(label()->content(), spoken()); }
    static int spokenAt(const QList<int>& offsets, int shown) {
        return offsets.isEmpty()
                   ? 0
                   : offsets.at(std::clamp(shown, 0, static_cast<int>(offsets.size()) - 1));
    }
    int spokenAt(int shown) const { return spokenAt(offsets(), shown); }
    // The drawn offset of the character a spoken offset falls in or after.
    int shownAt(int spoken) const {
        const QList<int> all = offsets();
        const auto after = std::upper_bound(all.begin(), all.end(), spoken);
        return after == all.begin() ? 0 : static_cast<int>(after - all.begin()) - 1;
    }
    // Lines only where the drawn text keeps the offsets of the text given.
    QList<int> lineStarts() const {
        if (spoken().isEmpty() || label()->text().size() != label()->content().size()) {
            return {};
        }
        QList<int> starts = label()->drawnLineStarts();
        const QList<int> all = offsets();
        for (int& start : starts) {
            start = spokenAt(all, start);
        }
        return starts;
    }
};

// An entry box's text as a screen reader reads and edits it. Qt's own for a line edit loops
// for ever when asked for a word or a sentence at the end of the text (Qt 6.4), and reports
// an attribute run a character, which cuts a value short; this one answers every boundary at
// every offset in bounded steps, and gives the text one run.
class EntryBoxInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit EntryBoxInterface(EntryBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            replaceText(0, characterCount(), text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            box()->deselect();
        }
    }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return handOut(box()->text(), pieceBefore(box()->text(), offset, boundary), startOffset,
                       endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return handOut(box()->text(), pieceAfter(box()->text(), offset, boundary), startOffset,
                       endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return handOut(box()->text(), pieceAt(box()->text(), offset, boundary), startOffset,
                       endOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    // Measured from the caret, which the box places: the text runs left to right from it.
    QRect characterRect(int offset) const override {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretX = caret.center().x();
        const auto advance = [&](int end) { return metrics.horizontalAdvance(text.left(end)); };
        const int left = caretX + advance(offset) - advance(box()->cursorPosition());
        const QRect character(left, caret.top(), metrics.horizontalAdvance(text.at(offset)),
                              caret.height());
        return {box()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    // One run over the whole text, in Arabic.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        return oneArabicRun(characterCount(), startOffset, endOffset);
    }

    // Editable text, through the box's own editing, which cleans what comes in.
    void deleteText(int startOffset, int endOffset) override {
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->del();
    }
    void insertText(int offset, const QString& text) override {
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->insert(text);
    }

  private:
    EntryBox* box() const { return static_cast<EntryBox*>(widget()); }
};

// A window stays the active one while one of its own menus has the focus, yet Qt tells
// assistive technology that it was activated again when the focus goes to the menu, and again
// when it comes back: a screen reader says the window's name right after the menu's first
// item, as if the menu had closed, and again before the control that has the focus back. The
// window's focus events do nothing else unless Tab moved the focus, and neither is passed on.
class FocusLentToOwnMenus : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched->isWidgetType()) {
            // The last menu has closed, and the window's control has the focus back.
            if (event->type() == QEvent::FocusIn && reason == Qt::PopupFocusReason &&
                m_lender != nullptr && QApplication::activePopupWidget() == nullptr &&
                static_cast<QWidget*>(watched)->window()->windowHandle() == m_lender) {
                m_returning = true;
            }
            return false;
        }
        if (!watched->isWindowType()) {
            return false;
        }
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::FocusOut) {
            // From a menu to its submenu, the window still lends the focus.
            const bool lending = m_lender != nullptr && isMenuOf(window, m_lender);
            if (reason == Qt::PopupFocusReason && !lending && ownsMenuWithFocus(window)) {
                m_lender = window;
                m_returning = false;
                return true;
            }
            return false;
        }
        if (m_lender == nullptr || isMenuOf(window, m_lender)) {
            return false;
        }
        const bool returned = window == m_lender && m_returning && reason != Qt::TabFocusReason &&
                              reason != Qt::BacktabFocusReason;
        m_lender = nullptr;
        m_returning = false;
        return returned;
    }

  private:
    static bool isMenuOf(const QWindow* menu, const QWindow* window) {
        for (const QWindow* owner = menu->transientParent(); owner != nullptr;
             owner = owner->transientParent()) {
            if (owner == window) {
                return true;
            }
        }
        return false;
    }
    // A menu of a menu of the window is the window's too.
    static bool ownsMenuWithFocus(const QWindow* window) {
        const QWidget* popup = QApplication::activePopupWidget();
        return popup != nullptr && popup->windowHandle() != nullptr &&
               isMenuOf(popup->windowHandle(), window);
    }

    QPointer<QWindow> m_lender;  // the window whose menu has the focus
    bool m_returning = false;    // the menu gives the focus back to it
};

QAccessibleInterface* programInterfaces(const QString& /*className*/, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncementInterface(announcer);
    }
    if (auto* box = qobject_cast<EntryBox*>(object)) {
        return new EntryBoxInterface(box);
    }
    if (auto* paragraph = qobject_cast<ParagraphLabel*>(object)) {
        return new ParagraphInterface(paragraph);
    }
    if (QAccessibleInterface* item = spokenMenuItemInterface(object)) {
        return item;
    }
    return contextMenuInterface(object);
}

}  // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(programInterfaces);
        auto* menuFocus = new FocusLentToOwnMenus;
        menuFocus->setParent(QApplication::instance());
        QApplication::instance()->installEventFilter(menuFocus);
        return true;
    }();
    (void)installed;
}

}  // namespace qelvaran::ui
