// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <array>
#include <cstddef>

#include "core/output_slot.h"
#include "desktop/window/fitting.h"
#include "desktop/window/layout.h"

class QAction;
class QWidget;

namespace qelvaran::ui {

// A result label: its paragraph can be selected with the mouse and, while it shows one,
// reached by Tab, with a frame that shows the focus. Assistive technology hears the paragraph
// as its name and the label's caption as its description.
class ParagraphLabel : public FittingLabel {
    Q_OBJECT

  public:
    explicit ParagraphLabel(QWidget* parent);

    // A digit typed without Ctrl or Alt: the start of a date, wherever the focus is.
    static bool isDigitKey(const QKeyEvent& event);

  Q_SIGNALS:
    // A key that edits a date, a digit, Backspace or Delete, pressed while the paragraph has
    // the focus: it belongs in the entry boxes, and the label does not take it.
    void dateKeyPressed(const QKeyEvent& event);
    // The mouse has just selected a part of the paragraph.
    void selectionMade();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The four labels that show the reading, one a row of kResultLabels, each showing its slot.
class ResultLabels {
  public:
    explicit ResultLabels(OutputSlots& slots) : m_slots(slots) {}

    // Makes the labels on `parent`; from then on every change of a slot reaches its label.
    void build(QWidget* parent);
    // Actions below the paragraph's own in each label's context menu.
    void setContextActions(const QList<QAction*>& actions);
    // Fits every paragraph a label can show, at the size it shows it, without showing it, one
    // paragraph a turn of the event loop, so that a key pressed meanwhile waits for one fit at
    // most. A later reading then finds every size known.
    void prepareAhead() { prepareFrom(0); }
    bool isPreparedAhead() const { return m_preparedAhead; }
    // Top to bottom.
    const std::array<ParagraphLabel*, kResultLabels.size()>& labels() const { return m_labels; }
    // The top label that shows a paragraph, or nothing.
    ParagraphLabel* firstParagraph() const;

    // Slot changes within a batch reach their labels once, when the outermost batch ends, so
    // that a reading fits each label once, after the engine has finished with the slots.
    class Batch {
      public:
        explicit Batch(ResultLabels& labels) : m_labels(labels) { ++m_labels.m_batchDepth; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        Batch(Batch&&) = delete;
        Batch& operator=(Batch&&) = delete;

      private:
        ResultLabels& m_labels;
    };

  private:
    void show(std::size_t row);
    void prepareFrom(std::size_t index);

    OutputSlots& m_slots;
    std::array<ParagraphLabel*, kResultLabels.size()> m_labels{};
    std::array<bool, kResultLabels.size()> m_pending{};
    int m_batchDepth = 0;
    bool m_preparedAhead = false;
};

}  // namespace qelvaran::ui
