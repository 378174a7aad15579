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
#include <utility>
#include <vector>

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

// A validator that never refuses: it cleans the text instead. QLineEdit's own maximum
// length would cut a paste before any cleaning, and in UTF-16 units, so the box enforces
// its limit here, on every way in: typing, pasting, dropping and the input method.
// A piece that holds a whole date, pasted or dropped, is not kept in the box: the box hands
// it on, to go into the three boxes at once.
class EntryCleaner : public QValidator {
  public:
    EntryCleaner(int limit, EntryBox* box) : QValidator(box), m_limit(limit), m_box(box) {}

    State validate(QString& input, int& pos) const override {
        if (handOnWholeDate(input)) {
            input = m_before;
            pos = std::min(pos, static_cast<int>(input.size()));
            return Acceptable;
        }
        input = cleanedEntryText(m_before, input, pos, m_limit);
        m_before = input;
        return Acceptable;
    }

  private:
    bool handOnWholeDate(const QString& input) const {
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
        const QString piece = input.mid(start, input.size() - start - tail);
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

    int m_limit;
    EntryBox* m_box;
    mutable QString m_before;  // the text as last cleaned: what a change starts from
};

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

// The text with its piece between `before`'s common start and end cleaned: what was pasted,
// dropped or typed loses its unseen characters and its blanks at both ends before it joins
// the text around it. `cursor` follows.
QString withCleanedPiece(const QString& before, const QString& text, int& cursor) {
    const auto size = static_cast<int>(text.size());
    int start = 0;
    while (start < cursor && start < before.size() && before.at(start) == text.at(start)) {
        ++start;
    }
    int tail = 0;  // units kept at the end, after the cursor
    while (tail < size - cursor && tail < before.size() - start &&
           before.at(before.size() - 1 - tail) == text.at(size - 1 - tail)) {
        ++tail;
    }
    const QString piece = text.mid(start, size - start - tail);
    std::vector<CodePoint> points = codePointsOf(piece);
    dropUnseen(points);
    trimStart(points, isBlank);
    trimEnd(points);
    QString cleaned;
    for (const CodePoint& p : points) {
        cleaned.append(piece.mid(p.start, p.units));
    }
    if (cursor >= size - tail) {
        cursor -= static_cast<int>(piece.size() - cleaned.size());
    } else if (cursor > start) {
        cursor = start + static_cast<int>(cleaned.size());
    }
    return text.left(start) + cleaned + text.right(tail);
}

}  // namespace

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

QString cleanedEntryText(const QString& before, const QString& text, int& cursor, int limit) {
    const QString joined = withCleanedPiece(before, text, cursor);
    return cleanedEntryText(joined, cursor, limit);
}

EntryBox::EntryBox(int limit, double nominalPoints, QWidget* parent)
    : FittingText(parent), m_limit(limit) {
    setNominalPointSize(nominalPoints);
    setValidator(new EntryCleaner(limit, this));
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    setStyleSheet(frameStyleSheet());
    connect(this, &QLineEdit::textChanged, this, &EntryBox::drawDigitsAlike);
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
    menu->setAttribute(Qt::WA_DeleteOnClose);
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
    // A character typed into a full box, with nothing selected to replace, has nowhere to go:
    // it is refused aloud, not dropped in silence.
    const QString typed = event->text();
    const bool full = codePointsOf(text()).size() >= static_cast<std::size_t>(m_limit);
    const bool refusable = full && !hasSelectedText() && !typed.isEmpty() &&
                           typed.at(0).isPrint() &&
                           (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    const QString before = text();
    FittingText::keyPressEvent(event);
    if (refusable && text() == before) {
        QApplication::beep();
        Q_EMIT keyRefused();
    }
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
