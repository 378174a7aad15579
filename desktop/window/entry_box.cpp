// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/entry_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPainter>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/entry_text.h"
#include "desktop/window/context_menu.h"
#include "desktop/window/focus_mark.h"
#include "desktop/window/layout.h"
#include "desktop/window/spoken.h"

namespace qelvaran::ui {
namespace {

constexpr int kFrameWidth = 1;
constexpr int kMarkedFrameWidth = 3;
// QLineEdit keeps this many pixels between its frame and its text, on each side.
constexpr int kTextMargin = 2;

// The frame is thin; the focus and a fault are drawn over it, as thick as the padding it
// keeps, so that the text stays where it is when either comes or goes.
QString frameStyleSheet() {
    return QStringLiteral(
               "QLineEdit { color: %1; background: %2; border: %3px solid %4; padding: %5px;"
               " selection-color: %2; selection-background-color: %1; }")
        .arg(kEntryText.name(), kEntryBackground.name())
        .arg(kFrameWidth)
        .arg(kEntryFrame.name())
        .arg(kMarkedFrameWidth - kFrameWidth);
}

// A fault is dashed, the focus solid: they tell themselves apart by shape, whatever colours
// the reader sees, and a marked box that has the focus shows both, the focus in the gaps.
// Dash and gap in widths of the pen.
const QList<qreal> kFaultDashes{2.0, 1.0};

// The code points of a text, an unpaired surrogate read as U+FFFD, as the engine reads a text
// that is not well-formed and as a page's text reaches it.
std::u32string codePointsOf(QStringView text) {
    std::u32string points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(unit, text.at(i + 1)));
            ++i;
        } else {
            points.push_back(unit.isSurrogate() ? U'\uFFFD' : char32_t{unit.unicode()});
        }
    }
    return points;
}

QString textOf(std::u32string_view points) {
    QString text;
    for (const char32_t c : points) {
        if (QChar::requiresSurrogates(c)) {
            text.append(QChar(QChar::highSurrogate(c)));
            text.append(QChar(QChar::lowSurrogate(c)));
        } else {
            text.append(QChar(static_cast<char16_t>(c)));
        }
    }
    return text;
}

// The UTF-16 units of the first `count` code points.
int unitsOf(std::u32string_view points, std::size_t count) {
    int units = 0;
    for (std::size_t i = 0; i < count && i < points.size(); ++i) {
        units += QChar::requiresSurrogates(points[i]) ? 2 : 1;
    }
    return units;
}

// The piece a change put into the box, and the text around it.
struct Change {
    qsizetype start;  // where the piece starts, in the new text and in the old
    qsizetype tail;   // units of the old text kept after it
    QString piece;
};

// The text with the piece of the change cleaned: what was pasted, dropped or typed loses its
// unseen characters and its blanks at both ends before it joins the text around it. `cursor`
// follows.
QString withCleanedPiece(const QString& text, const Change& change, int& cursor) {
    const QString cleaned = textOf(cleanedPiece(codePointsOf(change.piece)));
    const auto pieceEnd = static_cast<int>(change.start + change.piece.size());
    if (cursor >= pieceEnd) {
        cursor -= static_cast<int>(change.piece.size() - cleaned.size());
    } else if (cursor > change.start) {
        cursor = static_cast<int>(change.start + cleaned.size());
    }
    return text.left(change.start) + cleaned + text.right(change.tail);
}

}  // namespace

// A validator that never refuses: it cleans the text instead. QLineEdit's own maximum
// length would cut a paste before any cleaning, and in UTF-16 units, so the box enforces
// its limit here, on every way in: typing, pasting, dropping and the input method.
// What a paste or a drop puts in is judged as one piece, whatever it shares with the text it
// replaces: a piece that holds a whole date is not kept in the box but handed on, to go into
// the three boxes at once; one that holds anything but digits and blanks is not kept at all.
class EntryCleaner : public QValidator {
  public:
    EntryCleaner(int limit, EntryBox* box) : QValidator(box), m_limit(limit), m_box(box) {}

    // Where the next change will put its piece: over the selection, or at the caret.
    void setInsertion(qsizetype start, qsizetype end) {
        m_insertStart = start;
        m_insertEnd = end;
    }

    State validate(QString& input, int& pos) const override {
        if (input == m_before) {
            return Acceptable;
        }
        const Change change = changeOf(input, pos);
        if (!change.piece.isEmpty() && !keep(change.piece)) {
            input = m_before;
            pos = static_cast<int>(std::min(m_insertStart, m_before.size()));
            return Acceptable;
        }
        input = cleanedEntryText(withCleanedPiece(input, change, pos), pos, m_limit);
        m_before = input;
        return Acceptable;
    }

  private:
    // The new text is the old with [m_insertStart, m_insertEnd) replaced, as every paste, drop
    // and typed key makes it; anything else (a deletion, a new text set as a whole) is found
    // by what the two texts share.
    Change changeOf(const QString& input, int pos) const {
        const qsizetype kept = m_before.size() - m_insertEnd;
        const qsizetype pieceSize = input.size() - m_insertStart - kept;
        if (m_insertEnd <= m_before.size() && pieceSize >= 0 && pos == m_insertStart + pieceSize &&
            QStringView(input).left(m_insertStart) == QStringView(m_before).left(m_insertStart) &&
            QStringView(input).right(kept) == QStringView(m_before).right(kept)) {
            return {m_insertStart, kept, input.mid(m_insertStart, pieceSize)};
        }
        qsizetype start = 0;
        while (start < input.size() && start < m_before.size() &&
               input.at(start) == m_before.at(start)) {
            ++start;
        }
        qsizetype tail = 0;
        while (tail < input.size() - start && tail < m_before.size() - start &&
               input.at(input.size() - 1 - tail) == m_before.at(m_before.size() - 1 - tail)) {
            ++tail;
        }
        return {start, tail, input.mid(start, input.size() - start - tail)};
    }

    // A piece is kept when it is digits; a whole date is handed on, to go into the three boxes,
    // and anything else is refused: letters never stay in a date box.
    bool keep(const QString& piece) const {
        const JudgedPiece judged = judgePiece(codePointsOf(piece));
        if (judged.kind == PieceKind::Digits) {
            return true;
        }
        if (judged.kind == PieceKind::WholeDate) {
            const WholeDate& date = *judged.date;
            // Once the box has finished with this change.
            QMetaObject::invokeMethod(
                m_box,
                [box = m_box, day = QString::fromStdString(date.day),
                 month = QString::fromStdString(date.month),
                 year = QString::fromStdString(date.year), calendar = date.calendar] {
                    Q_EMIT box->wholeDatePasted(day, month, year, calendar);
                },
                Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                m_box, [box = m_box] { Q_EMIT box->pieceRefused(); }, Qt::QueuedConnection);
        }
        return false;
    }

    int m_limit;
    EntryBox* m_box;
    qsizetype m_insertStart = 0;
    qsizetype m_insertEnd = 0;
    mutable QString m_before;  // the text as last cleaned: what a change starts from
};

QString cleanedEntryText(const QString& text, int& cursor, int limit) {
    const std::u32string points = codePointsOf(text);
    // The caret in code points: those that start before it.
    std::size_t caret = 0;
    for (int units = 0; caret < points.size() && units < cursor; ++caret) {
        units += QChar::requiresSurrogates(points[caret]) ? 2 : 1;
    }
    const EntryText cleaned =
        qelvaran::cleanedEntryText(points, caret, static_cast<std::size_t>(limit));
    cursor = unitsOf(cleaned.text, cleaned.caret);
    return textOf(cleaned.text);
}

EntryBox::EntryBox(int limit, double nominalPoints, QWidget* parent)
    : FittingText(parent), m_limit(limit) {
    // Made here, not in the initializer list: making it sends the box an event, which must find
    // no cleaner yet.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
    m_cleaner = new EntryCleaner(limit, this);
    setNominalPointSize(nominalPoints);
    setValidator(m_cleaner);
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    setStyleSheet(frameStyleSheet());
    connect(this, &QLineEdit::textChanged, this, &EntryBox::drawDigitsAlike);
    // QLineEdit says its text changed when a change was cleaned away to the text it had.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != m_shownText) {
            m_shownText = text;
            Q_EMIT contentChanged();
        }
    });
    connect(this, &QLineEdit::selectionChanged, this, &EntryBox::noteInsertion);
    connect(this, &QLineEdit::cursorPositionChanged, this, &EntryBox::noteInsertion);
}

void EntryBox::noteInsertion() {
    if (m_cleaner == nullptr) {
        return;  // an event while the box is made
    }
    if (hasSelectedText()) {
        m_cleaner->setInsertion(selectionStart(), selectionEnd());
    } else {
        m_cleaner->setInsertion(cursorPosition(), cursorPosition());
    }
}

bool EntryBox::event(QEvent* event) {
    noteInsertion();  // whatever comes, it starts from the box as it is
    return FittingText::event(event);
}

void EntryBox::fitted() {
    m_fittedPoints = drawnPointSize();
    drawDigitsAlike();
}

void EntryBox::drawDigitsAlike() {
    if (m_fittedPoints <= 0) {
        return;
    }
    // The other digits' block, when the text is of other digits only.
    char16_t zero = 0;
    for (const QChar c : text()) {
        if (c.isDigit()) {
            const auto otherZero = static_cast<char16_t>(c.unicode() - c.digitValue());
            if (otherZero == u'0' || (zero != 0 && otherZero != zero)) {
                zero = 0;
                break;
            }
            zero = otherZero;
        }
    }
    QFont drawn = font();
    drawn.setPointSizeF(m_fittedPoints);
    if (zero != 0) {
        // The text's own digits against the same digits in the Western block, zeros left out:
        // they are dots in every block but the Western one.
        QString western;
        QString other;
        for (const QChar c : text()) {
            if (c.isDigit() && c.digitValue() != 0) {
                western.append(QChar(u'0' + c.digitValue()));
                other.append(c);
            }
        }
        const QFontMetricsF metrics(drawn);
        const qreal room = textRoom();
        const qreal grown = other.isEmpty()
                                ? 1.0
                                : std::min(metrics.tightBoundingRect(western).height() /
                                               metrics.tightBoundingRect(other).height(),
                                           room / metrics.horizontalAdvance(text()));
        if (grown > 1) {
            // In quarter points, as every fitted size; the advance does not grow in proportion
            // to the size, so a size that would still run past the room gives way.
            double quarters = std::floor(m_fittedPoints * grown * 4);
            drawn.setPointSizeF(quarters / 4);
            while (quarters / 4 > m_fittedPoints &&
                   QFontMetricsF(drawn).horizontalAdvance(text()) > room) {
                drawn.setPointSizeF(--quarters / 4);
            }
        }
    }
    if (drawn.pointSizeF() != font().pointSizeF()) {
        setFont(drawn);
    }
}

void EntryBox::setFaultMarked(bool marked, const QString& reason) {
    if (marked == m_faultMarked && (!marked || toolTip() == reason)) {
        return;
    }
    m_faultMarked = marked;
    update();
    if (marked) {
        setToolTip(reason);
        setAccessibleDescription(
            forTheEar(QString::fromUtf8(kFaultDescription) + QStringLiteral(" ، ") + reason));
    } else {
        setToolTip(m_plainToolTip);
        setAccessibleDescription(m_plainDescription);
    }
}

void EntryBox::setPlainDescriptions(const QString& toolTip, const QString& description) {
    m_plainToolTip = toolTip;
    m_plainDescription = forTheEar(description);
    if (!m_faultMarked) {
        setToolTip(toolTip);
        setAccessibleDescription(m_plainDescription);
    }
}

void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!m_contextActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_contextActions);
    }
    popUpContextMenu(*menu, *event);
}

int EntryBox::textRoom() const {
    return width() - 2 * (kMarkedFrameWidth + kTextMargin);
}

bool EntryBox::textFits() const {
    const QFontMetrics metrics = fontMetrics();
    const int roomHeight = height() - 2 * kMarkedFrameWidth;
    return metrics.horizontalAdvance(QString(m_limit, QLatin1Char('0'))) <= textRoom() &&
           metrics.height() <= roomHeight;
}

void EntryBox::paintEvent(QPaintEvent* event) {
    FittingText::paintEvent(event);
    const bool focusShown = drawsFocusMark(*this);
    if (!focusShown && !m_faultMarked) {
        return;
    }
    QPainter painter(this);
    const QRectF frame =
        QRectF(rect()).adjusted(kMarkedFrameWidth / 2.0, kMarkedFrameWidth / 2.0,
                                -kMarkedFrameWidth / 2.0, -kMarkedFrameWidth / 2.0);
    QPen pen(focusShown ? kCaptionText : kEntryBackground, kMarkedFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(frame);
    if (m_faultMarked) {
        pen.setColor(kFaultFrame);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(kFaultDashes);
        painter.setPen(pen);
        painter.drawRect(frame);
    }
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    // Entered by Tab or Shift+Tab, the whole text is selected, so that typing replaces it; Qt
    // does so only when nothing was selected, and this box keeps its selection on show. The
    // selection is made once the focus has arrived: Qt 6.4 would tell assistive technology of
    // the caret's move before the focus's, and a screen reader then moves without a word.
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab) {
        QFocusEvent arrived(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&arrived);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus()) {
                    selectAll();
                }
            },
            Qt::QueuedConnection);
    } else {
        QLineEdit::focusInEvent(event);
    }
    // A click that brings the focus selects the whole text as well, once the click has put the
    // caret: unless the user dragged over a part of it.
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
}

void EntryBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        m_selectOnRelease = false;  // a right click opens the menu, on the text as it is
    }
    FittingText::mousePressEvent(event);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    FittingText::mouseReleaseEvent(event);
    if (std::exchange(m_selectOnRelease, false) && !hasSelectedText()) {
        selectAll();
    }
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint() &&
                        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (!typing) {
        FittingText::keyPressEvent(event);
        return;
    }
    const BoxAtKey box{
        codePointsOf(text()).size(), static_cast<std::size_t>(m_limit),
        hasSelectedText(),           cursorPosition() == text().size(),
        m_nextBox != nullptr,        m_nextBox != nullptr && m_nextBox->text().isEmpty()};
    event->accept();
    switch (judgeKey(codePointsOf(typed), box)) {
        case KeyOutcome::Take:
            FittingText::keyPressEvent(event);
            break;
        case KeyOutcome::MoveOn:
            moveOn();
            break;
        case KeyOutcome::GoOnIntoNext: {
            moveOn();
            QKeyEvent again(event->type(), event->key(), event->modifiers(), typed,
                            event->isAutoRepeat());
            QCoreApplication::sendEvent(m_nextBox, &again);
            break;
        }
        case KeyOutcome::NotADigit:
            // Refused aloud, not taken in silence.
            QApplication::beep();
            Q_EMIT notADigit();
            break;
        case KeyOutcome::Full:
            // Nowhere to put the character: refused aloud, not dropped in silence.
            QApplication::beep();
            Q_EMIT keyRefused();
            break;
    }
}

void EntryBox::moveOn() {
    if (m_nextBox == nullptr) {
        return;  // the year box: the rules move on only from a box that has a next one
    }
    m_nextBox->setFocus(Qt::OtherFocusReason);
    m_nextBox->selectAll();  // what is typed next replaces it, as after Tab
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    m_selectOnRelease = false;
    // QLineEdit drops its selection when the focus leaves; this box keeps it on show.
    const int start = selectionStart();
    const auto length = static_cast<int>(selectedText().size());
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && !hasSelectedText()) {
        setSelection(start, length);
    }
}

}  // namespace qelvaran::ui
