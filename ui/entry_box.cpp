#include "ui/entry_box.h"

#include <QFocusEvent>

#include "ui/layout.h"

namespace qelvaran::ui {
namespace {

QString styleSheetFor(bool marked) {
    const QColor frame = marked ? kFaultFrame : QColor(96, 96, 96);
    return QStringLiteral(
               "QLineEdit { color: %1; background: %2; border: %3px solid %4;"
               " selection-color: %2; selection-background-color: %1; }")
        .arg(kEntryText.name(), kEntryBackground.name(), QString::number(marked ? 3 : 1),
             frame.name());
}

}  // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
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

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    Q_EMIT gotFocus();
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
