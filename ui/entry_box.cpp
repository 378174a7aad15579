// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry_box.h"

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

#include "core/number_text.h"
#include "core/pasted_date.h"
#include "ui/accessibility.h"
#include "ui/context_menu.h"
#include "ui/focus_mark.h"
#include "ui/layout.h"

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

struct CodePoint {
    char32_t value;
    int start;  // index of its first UTF-16 unit in the original text
    int units;  // 1, or 2 for a surrogate pair
};

std::vector<CodePoint> codePointsOf(const QString& text) {
    std::vector<CodePoint> points;
    for (int i = 0; i < text.size();) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            points.push_back({QChar::surrogateToUcs4(unit, text.at(i + 1)), i, 2});
            i += 2;
        } else {
            points.push_back({unit.unicode(), i, 1});
            ++i;
        }
    }
    return points;
}

bool isBlank(char32_t c) {
    return QChar::isSpace(c);
}

bool isMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// Drops what no one sees in a date: format characters anywhere, and the combining marks and
// variation selectors that follow a digit (as in a keycap "1️⃣").
void dropUnseen(std::vector<CodePoint>& points) {
    std::erase_if(
        points, [](const CodePoint& p) { return QChar::category(p.value) == QChar::Other_Format; });
    bool afterDigit = false;
    std::erase_if(points, [&afterDigit](const CodePoint& p) {
        if (afterDigit && isMark(p.value)) {
            return true;
        }
        afterDigit = QChar::isDigit(p.value);
        return false;
    });
}

// Drops the code points at the start for which `drop` holds.
void trimStart(std::vector<CodePoint>& points, bool (*drop)(char32_t)) {
    const auto kept = std::find_if_not(points.begin(), points.end(),
                                       [drop](const CodePoint& p) { return drop(p.value); });
    points.erase(points.begin(), kept);
}

void trimEnd(std::vector<CodePoint>& points) {
    while (!points.empty() && isBlank(points.back().value)) {
        points.pop_back();
    }
}

// Whether the engine reads the character as a digit: Western, Arabic-Indic, Persian or
// full-width.
bool isReadAsDigit(char32_t c) {
    const std::string utf8 = QString::fromUcs4(&c, 1).toStdString();
    return digitAt(utf8, 0).has_value();
}

// Characters typed between the numbers of a date, blanks included: in the day or month box
// they move on to the next box.
bool isDateSeparator(char32_t c) {
    return isBlank(c) || c == U'/' || c == U'-' || c == U'.' || c == U'\\' || c == U'\u060C' ||
           c == U'\u060D' || c == U'\u066B';
}

// Whether a piece put into a box is a number the box may hold once cleaned: digits, with
// blanks between them, and nothing else that anyone can see.
bool holdsOnlyDigits(const QString& piece) {
    std::vector<CodePoint> points = codePointsOf(piece);
    dropUnseen(points);
    trimStart(points, [](char32_t c) { return isBlank(c) || c == U'+'; });
    return std::all_of(points.begin(), points.end(), [](const CodePoint& p) {
        return isReadAsDigit(p.value) || isBlank(p.value);
    });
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
    std::vector<CodePoint> points = codePointsOf(change.piece);
    dropUnseen(points);
    trimStart(points, isBlank);
    trimEnd(points);
    QString cleaned;
    for (const CodePoint& p : points) {
        cleaned.append(change.piece.mid(p.start, p.units));
    }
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
        if (!change.piece.isEmpty() && (handOnWholeDate(change.piece) || refuse(change.piece))) {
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

    bool handOnWholeDate(const QString& piece) const {
        const auto date = readWholeDate(piece.toStdString());
        if (!date) {
            return false;
        }
        // Once the box has finished with this change.
        QMetaObject::invokeMethod(
            m_box,
            [box = m_box, day = QString::fromStdString(date->day),
             month = QString::fromStdString(date->month), year = QString::fromStdString(date->year),
             calendar = date->calendar] {
                Q_EMIT box->wholeDatePasted(day, month, year, calendar);
            },
            Qt::QueuedConnection);
        return true;
    }

    // A piece that is no date is kept only when it is digits: letters never stay in a date box.
    bool refuse(const QString& piece) const {
        if (holdsOnlyDigits(piece)) {
            return false;
        }
        QMetaObject::invokeMethod(
            m_box, [box = m_box] { Q_EMIT box->pieceRefused(); }, Qt::QueuedConnection);
        return true;
    }

    int m_limit;
    EntryBox* m_box;
    qsizetype m_insertStart = 0;
    qsizetype m_insertEnd = 0;
    mutable QString m_before;  // the text as last cleaned: what a change starts from
};

QString cleanedEntryText(const QString& text, int& cursor, int limit) {
    std::vector<CodePoint> points = codePointsOf(text);
    dropUnseen(points);
    trimStart(points, [](char32_t c) { return isBlank(c) || c == U'+'; });
    trimEnd(points);

    // Too long: drop the code points just before the cursor, then those at the end.
    auto excess = static_cast<std::ptrdiff_t>(points.size()) - limit;
    if (excess > 0) {
        auto end = std::find_if(points.begin(), points.end(),
                                [cursor](const CodePoint& p) { return p.start >= cursor; });
        const auto fromCursor = std::min(excess, std::distance(points.begin(), end));
        points.erase(end - fromCursor, end);
        excess -= fromCursor;
        points.erase(points.end() - excess, points.end());
        trimEnd(points);
    }

    QString cleaned;
    int newCursor = 0;
    for (const CodePoint& p : points) {
        cleaned.append(text.mid(p.start, p.units));
        if (p.start < cursor) {
            newCursor = static_cast<int>(cleaned.size());
        }
    }
    cursor = newCursor;
    return cleaned;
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
        const qreal room = width() - 2 * (kMarkedFrameWidth + kTextMargin);
        const qreal grown = other.isEmpty()
                                ? 1.0
                                : std::min(metrics.tightBoundingRect(western).height() /
                                               metrics.tightBoundingRect(other).height(),
                                           room / metrics.horizontalAdvance(text()));
        if (grown > 1) {
            // In quarter points, as every fitted size.
            drawn.setPointSizeF(std::floor(m_fittedPoints * grown * 4) / 4);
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

bool EntryBox::textFits() const {
    const QFontMetrics metrics = fontMetrics();
    const int roomWidth = width() - 2 * (kMarkedFrameWidth + kTextMargin);
    const int roomHeight = height() - 2 * kMarkedFrameWidth;
    return metrics.horizontalAdvance(QString(m_limit, QLatin1Char('0'))) <= roomWidth &&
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
    const std::vector<CodePoint> points = codePointsOf(typed);
    const bool digit = std::all_of(points.begin(), points.end(),
                                   [](const CodePoint& p) { return isReadAsDigit(p.value); });
    const bool separator = points.size() == 1 && isDateSeparator(points.front().value);
    event->accept();
    if (separator && m_nextBox != nullptr && !text().isEmpty()) {
        // «15/» or «15 » typed in one go: the day is done, the month comes next.
        moveOn();
        return;
    }
    const bool blank = separator && isBlank(points.front().value);  // cleaned away, as pasted
    if (!digit && !blank) {
        // Letters never stay in a date box: refused aloud, not taken in silence.
        QApplication::beep();
        Q_EMIT notADigit();
        return;
    }
    const bool hasRoom = codePointsOf(text()).size() < static_cast<std::size_t>(m_limit);
    if (blank || hasRoom || hasSelectedText()) {
        FittingText::keyPressEvent(event);
    } else if (m_nextBox != nullptr && m_nextBox->text().isEmpty() &&
               cursorPosition() == text().size()) {
        // A date typed in one go («15061990») goes on into the next box while it is empty.
        moveOn();
        QKeyEvent again(event->type(), event->key(), event->modifiers(), typed,
                        event->isAutoRepeat());
        QCoreApplication::sendEvent(m_nextBox, &again);
    } else {
        // A full box has nowhere to put the character: refused aloud, not dropped in silence.
        QApplication::beep();
        Q_EMIT keyRefused();
    }
}

void EntryBox::moveOn() {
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
