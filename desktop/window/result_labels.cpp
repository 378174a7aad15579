// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/result_labels.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "desktop/window/fitting.h"
#include "desktop/window/focus_mark.h"
#include "desktop/window/spoken.h"
#include "desktop/window/styling.h"
#include "texts/expansion.h"

namespace qelvaran::ui {

// Turns output slots into labels that can be selected, tabbed to and read aloud. build() makes one
// label a table row and hangs an observer on its slot; a slot change then either redraws its row
// through show() or, while a Batch is open, only marks the row pending until the outermost Batch
// ends. Key presses that edit a date and finished mouse selections leave the labels as signals.
// prepareFrom() separately walks the possible paragraphs, one a timer turn, so that their fitting
// is done before a reading needs it.
ParagraphLabel::ParagraphLabel(QWidget* parent) : FittingLabel(Wrap::Words, parent) {
    // Selected with the mouse, but a click leaves the focus where it was, so that Enter and
    // Tab go on as before; Tab reaches the label while it shows a paragraph.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
}

void ParagraphLabel::paintEvent(QPaintEvent* event) {
    FittingLabel::paintEvent(event);
    if (drawsFocusMark(*this)) {
        QPainter painter(this);
        painter.setPen(QPen(kCaptionText, 2));
        // The pen is 2 wide and centred on its line, so a line inset by 1 paints from 0 to 2 and
        // the whole stroke stays inside the label.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

bool ParagraphLabel::isDigitKey(const QKeyEvent& event) {
    const QString typed = event.text();
    // isDigit() takes any Unicode decimal digit, so Arabic-Indic digits count as well as 0 to 9.
    // Keys that type no text, such as the arrows, fail the size test.
    return typed.size() == 1 && typed.at(0).isDigit() &&
           (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

void ParagraphLabel::keyPressEvent(QKeyEvent* event) {
    const bool erasing = (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) &&
                         (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (isDigitKey(*event) || erasing) {
        // The signal passes the event by reference, so a receiver has to use it during the
        // emission and not keep it.
        Q_EMIT dateKeyPressed(*event);
        event->accept();
        return;
    }
    FittingLabel::keyPressEvent(event);
}

void ParagraphLabel::mouseReleaseEvent(QMouseEvent* event) {
    FittingLabel::mouseReleaseEvent(event);
    if (hasSelectedText()) {
        Q_EMIT selectionMade();
    }
}

void ResultLabels::build(QWidget* parent) {
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        const ResultLabel& result = kResultLabels[row];
        const ControlLayout& control = layoutOf(result.control);
        auto* label = new ParagraphLabel(parent);
        label->setObjectName(QString::fromUtf8(control.name));
        label->setGeometry(pixelRect(control.box));
        label->setFont(boldFont(kSlotFont));
        setTextColour(*label, QPalette::WindowText, kSlotText);
        label->setAccessibleDescription(QString::fromUtf8(result.caption));
        // Stored before the observer is set and before show(), both of which reach the label
        // through m_labels. The observer captures this object, which therefore has to stay in
        // place while the slots can change.
        m_labels[row] = label;
        (m_slots.*result.slot).setObserver([this, row] {
            if (m_batchDepth > 0) {
                m_pending[row] = true;
            } else {
                show(row);
            }
        });
        show(row);
    }
}

// Needs build() first, as the pointers start null. Inside an open Batch it still sees the content
// from before the batch.
ParagraphLabel* ResultLabels::firstParagraph() const {
    for (ParagraphLabel* label : m_labels) {
        if (!label->content().trimmed().isEmpty()) {
            return label;
        }
    }
    return nullptr;
}

void ResultLabels::setContextActions(const QList<QAction*>& actions) {
    for (FittingLabel* label : m_labels) {
        label->setContextActions(actions);
    }
}

void ResultLabels::show(std::size_t row) {
    const OutputSlot& slot = m_slots.*kResultLabels[row].slot;
    const QString text = QString::fromStdString(slot.text());
    ParagraphLabel* label = m_labels[row];
    label->setContent(text, slot.fontSize());
    // The caption, then the paragraph as written, name the label: screen readers read a
    // name and not a description, and the two number paragraphs begin alike. A blank label
    // has no name and no place in the tab order.
    const QString paragraph = forTheEar(text).trimmed();
    label->setAccessibleName(paragraph.isEmpty() ? QString()
                                                 : QString::fromUtf8(kResultLabels[row].caption) +
                                                       QStringLiteral(" : ") + paragraph);
    label->setFocusPolicy(paragraph.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

ResultLabels::Batch::~Batch() {
    // With two nested batches the inner one takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and shows the rows.
    if (--m_labels.m_batchDepth > 0) {
        return;
    }
    // Top to bottom.
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        // The flag is cleared as it is read, so the next batch starts with none set. A slot
        // changed several times is shown once, with its last text.
        if (std::exchange(m_labels.m_pending[row], false)) {
            m_labels.show(row);
        }
    }
}

// The index counts through the paragraphs of all slots in one run. If the first slot had 3
// paragraphs, index 4 would pass it, leave first at 3 and pick paragraph 1, the second, of the
// next slot. An index past the last paragraph ends the chain and sets the flag.
void ResultLabels::prepareFrom(std::size_t index) {
    static const auto kShown = paragraphsOfSlots();
    std::size_t first = 0;
    for (const SlotParagraphs& shown : kShown) {
        if (index < first + shown.paragraphs.size()) {
            const auto* const row =
                std::ranges::find(kResultLabels, shown.slot, &ResultLabel::slot);
            ParagraphLabel* label = m_labels[static_cast<std::size_t>(row - kResultLabels.begin())];
            label->prepareContent(QString::fromUtf8(shown.paragraphs[index - first].text),
                                  shown.points);
            // The label is the timer's context, so destroying it drops the pending step.
            QTimer::singleShot(0, label, [this, index] { prepareFrom(index + 1); });
            return;
        }
        first += shown.paragraphs.size();
    }
    m_preparedAhead = true;
}

}  // namespace qelvaran::ui
