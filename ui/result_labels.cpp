// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/result_labels.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "texts/expansion.h"
#include "ui/fitting.h"
#include "ui/styling.h"

namespace qelvaran::ui {

// Keeps the result labels in step with the slots. A slot's observer shows its row at once or,
// while a batch is open, marks the row as pending for the end of the outermost batch. Apart from
// that, prepareFrom() works through the known paragraphs ahead of time, one a turn of the event
// loop, and sets a flag after the last.
void ResultLabels::build(QWidget* parent) {
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        const ResultLabel& result = kResultLabels[row];
        const ControlLayout& control = layoutOf(result.control);
        auto* label = new FittingLabel(FittingLabel::Wrap::Words, parent);
        label->setObjectName(QString::fromUtf8(control.name));
        label->setGeometry(pixelRect(control.box));
        label->setFont(boldFont(kSlotFont));
        setTextColour(*label, QPalette::WindowText, kSlotText);
        // Paragraphs can be selected and copied; a click on one leaves the focus where it was,
        // so that Enter and Tab go on as before.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::NoFocus);
        label->setAccessibleName(QString::fromUtf8(result.accessibleName));
        m_labels[row] = label;
        (m_slots.*result.slot).setObserver([this, row] {
            if (m_batchDepth > 0) {
                m_pending[row] = true;
            } else {
                show(row);
            }
        });
        // Shows what the slot holds already, without waiting for a change.
        show(row);
    }
}

void ResultLabels::setContextActions(const QList<QAction*>& actions) {
    for (FittingLabel* label : m_labels) {
        label->setContextActions(actions);
    }
}

void ResultLabels::show(std::size_t row) {
    const OutputSlot& slot = m_slots.*kResultLabels[row].slot;
    const QString text = QString::fromStdString(slot.text());
    m_labels[row]->setContent(text, slot.fontSize());
    m_labels[row]->setAccessibleDescription(text);
}

ResultLabels::Batch::~Batch() {
    // Batches nest: a depth of 2 drops to 1 here and returns, and the batch that brings it to 0
    // shows the rows.
    if (--m_labels.m_batchDepth > 0) {
        return;
    }
    // Top to bottom.
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        if (std::exchange(m_labels.m_pending[row], false)) {
            m_labels.show(row);
        }
    }
}

// The index counts through the paragraphs of all slots in one sequence: if the first slot has 3,
// index 4 is the second paragraph of the next slot.
void ResultLabels::prepareFrom(std::size_t index) {
    static const auto kShown = paragraphsOfSlots();
    std::size_t first = 0;
    for (const SlotParagraphs& shown : kShown) {
        if (index < first + shown.paragraphs.size()) {
            const auto row = std::ranges::find(kResultLabels, shown.slot, &ResultLabel::slot);
            FittingLabel* label = m_labels[static_cast<std::size_t>(row - kResultLabels.begin())];
            label->prepareContent(QString::fromUtf8(shown.paragraphs[index - first].text),
                                  shown.points);
            // The label is the timer's context, so the call is dropped if the label is destroyed
            // first.
            QTimer::singleShot(0, label, [this, index] { prepareFrom(index + 1); });
            return;
        }
        first += shown.paragraphs.size();
    }
    m_preparedAhead = true;
}

}  // namespace qelvaran::ui
