// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/output_slot.h"

#include <utility>

namespace qelvaran {

// Stores the new text or font size before calling back, so callbacks read the updated slot.
void OutputSlot::assign(std::string text) {
    m_text = std::move(text);
    if (m_observer) {
        m_observer();
    }
    // Comes after the observer: a nested assign here would replace this text before the observer
    // was told of it.
    if (m_changeHandler) {
        m_changeHandler();
    }
}

void OutputSlot::setFontSize(double points) {
    m_fontSize = points;
    if (m_observer) {
        m_observer();
    }
}

}  // namespace qelvaran
