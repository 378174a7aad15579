// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry_box.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QValidator>
#include <algorithm>
#include <vector>

#include "ui/context_menu.h"
#include "ui/layout.h"

namespace qelvaran::ui {
namespace {

constexpr int kFrameWidth = 1;
constexpr int kMarkedFrameWidth = 3;
// QLineEdit keeps this many pixels between its frame and its text, on each side.
constexpr int kTextMargin = 2;

// A focused box is framed as thickly as a marked one, in the captions' orange; the fault's
// red wins over the focus. A thin frame is padded to the thick one's width, so that the text
// stays where it is when the frame changes.
QString styleSheetFor(bool marked) {
    const auto frame = [](int width, const QColor& colour) {
        return QStringLiteral("border: %1px solid %2; padding: %3px;")
            .arg(width)
            .arg(colour.name())
            .arg(kMarkedFrameWidth - width);
    };
    return QStringLiteral(
               "QLineEdit { color: %1; background: %2; %3"
               " selection-color: %2; selection-background-color: %1; }"
               " QLineEdit:focus { %4 }")
        .arg(kEntryText.name(), kEntryBackground.name(),
             marked ? frame(kMarkedFrameWidth, kFaultFrame) : frame(kFrameWidth, kEntryFrame),
             frame(kMarkedFrameWidth, marked ? kFaultFrame : kCaptionText));
}

// A validator that never refuses: it cleans the text instead. QLineEdit's own maximum
// length would cut a paste before any cleaning, and in UTF-16 units, so the box enforces
// its limit here, on every way in: typing, pasting, dropping and the input method.
class EntryCleaner : public QValidator {
  public:
    EntryCleaner(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}

    State validate(QString& input, int& pos) const override {
        input = cleanedEntryText(m_before, input, pos, m_limit);
        m_before = input;
        return Acceptable;
    }

  private:
    int m_limit;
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
    setStyleSheet(styleSheetFor(false));
}

void EntryBox::setFaultMarked(bool marked, const QString& reason) {
    if (marked == m_faultMarked && (!marked || toolTip() == reason)) {
        return;
    }
    m_faultMarked = marked;
    setStyleSheet(styleSheetFor(marked));
    if (marked) {
        setToolTip(reason);
        setAccessibleDescription(QString::fromUtf8(kFaultDescription) + QStringLiteral(" ، ") +
                                 reason);
    } else {
        setToolTip(m_plainToolTip);
        setAccessibleDescription(m_plainDescription);
    }
}

void EntryBox::setPlainDescriptions(const QString& toolTip, const QString& description) {
    m_plainToolTip = toolTip;
    m_plainDescription = description;
    if (!m_faultMarked) {
        setToolTip(toolTip);
        setAccessibleDescription(description);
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
    switch (event->reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            break;  // the focus only came back to where the user had left it
        default:
            Q_EMIT gotFocus();
            break;
    }
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    // QLineEdit drops its selection when the focus leaves; this box keeps it on show.
    const int start = selectionStart();
    const auto length = static_cast<int>(selectedText().size());
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && !hasSelectedText()) {
        setSelection(start, length);
    }
}

}  // namespace qelvaran::ui
