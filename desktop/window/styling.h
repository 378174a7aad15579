// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPalette>

#include "desktop/window/layout.h"

class QWidget;

// The design's fonts and colours put on a control.
namespace qelvaran::ui {

// The first installed face of the choice, bold, at its size.
QFont boldFont(const FontChoice& choice);
void setTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace qelvaran::ui
