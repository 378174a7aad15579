// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry_box.h"

#include <QFocusEvent>
#include <QValidator>
#include <algorithm>
#include <vector>

#include "ui/layout.h"

namespace qelvaran::ui {
namespace {

constexpr int kFrameWidth = 1;
constexpr int kMarkedFrameWidth = 3;
// QLineEdit keeps this many pixels between its frame and its text, on each side.
constexpr int kTextMargin = 2;

QString styleSheetFor(bool marked) {
    const QColor frame = marked ? kFaultFrame : kEntryFrame;
    return QStringLiteral(
               "QLineEdit { color: %1; background: %2; border: %3px solid %4;"
               " selection-color: %2; selection-background-color: %1; }")
        .arg(kEntryText.name(), kEntryBackground.name(),
             QString::number(marked ? kMarkedFrameWidth : kFrameWidth), frame.name());
}

// A validator that never refuses: it cleans the text instead. QLineEdit's own maximum
// length would cut a paste before any cleaning, and in UTF-16 units, so the box enforces
// its limit here, on every way in: typing, pasting, dropping and the input method.
class EntryCleaner : public QValidator {
  public:
    EntryCleaner(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}

    State validate(QString& input, int& pos) const override {
        input = cleanedEntryText(input, pos, m_limit);
        return Acceptable;
    }

  private:
    int m_limit;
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

}  // namespace

QString cleanedEntryText(const QString& text, int& cursor, int limit) {
    std::vector<CodePoint> points = codePointsOf(text);
    std::erase_if(
        points, [](const CodePoint& p) { return QChar::category(p.value) == QChar::Other_Format; });
    const auto trimEnd = [&points] {
        while (!points.empty() && isBlank(points.back().value)) {
            points.pop_back();
        }
    };
    std::size_t lead = 0;
    while (lead < points.size() && (isBlank(points[lead].value) || points[lead].value == U'+')) {
        ++lead;
    }
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(lead));
    trimEnd();

    // Too long: drop the code points just before the cursor, then those at the end.
    auto excess = static_cast<std::ptrdiff_t>(points.size()) - limit;
    if (excess > 0) {
        auto end = std::find_if(points.begin(), points.end(),
                                [cursor](const CodePoint& p) { return p.start >= cursor; });
        const auto fromCursor = std::min(excess, std::distance(points.begin(), end));
        points.erase(end - fromCursor, end);
        excess -= fromCursor;
        points.erase(points.end() - excess, points.end());
        trimEnd();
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
    setNominalPointSize(nominalPoints);
    setValidator(new EntryCleaner(limit, this));
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    setStyleSheet(styleSheetFor(false));
    // Editing or emptying the box takes the mark away.
    connect(this, &QLineEdit::textChanged, this, [this] { setFaultMarked(false); });
}

void EntryBox::setFaultMarked(bool marked) {
    if (marked == m_faultMarked) {
        return;
    }
    m_faultMarked = marked;
    setStyleSheet(styleSheetFor(marked));
    setAccessibleDescription(marked ? QString::fromUtf8(kFaultDescription) : QString());
}

bool EntryBox::textFits() const {
    const QFontMetrics metrics = fontMetrics();
    const int roomWidth = width() - 2 * (kMarkedFrameWidth + kTextMargin);
    const int roomHeight = height() - 2 * kMarkedFrameWidth;
    return metrics.horizontalAdvance(QString(m_limit, QLatin1Char('0'))) <= roomWidth &&
           metrics.height() <= roomHeight;
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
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
