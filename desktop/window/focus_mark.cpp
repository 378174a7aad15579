// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/focus_mark.h"

#include <QVariant>
#include <QWidget>

namespace qelvaran::ui {
namespace {

// The guard and the query meet only in a dynamic property on the area, found by walking up the
// parents.
constexpr const char* kHidden = "qelvaranFocusMarksHidden";

}  // namespace

bool drawsFocusMark(const QWidget& widget) {
    if (!widget.hasFocus()) {
        return false;
    }
    // Starts at the widget itself, so a focused area is covered too.
    for (const QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
        if (at->property(kHidden).toBool()) {
            return false;
        }
    }
    return true;
}

FocusMarksHidden::FocusMarksHidden(QWidget& area) : m_area(area) {
    m_area.setProperty(kHidden, true);
}

FocusMarksHidden::~FocusMarksHidden() {
    // The area must still exist here; an invalid QVariant removes the dynamic property.
    m_area.setProperty(kHidden, QVariant());
}

}  // namespace qelvaran::ui
