// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/styling.h"

#include <QStringList>
#include <QWidget>

namespace qelvaran::ui {

// Builds bold fonts from a choice of families and recolours one palette role of a widget.
QFont boldFont(const FontChoice& choice) {
    QStringList families;
    for (const char* family : choice.families) {
        families << QString::fromUtf8(family);
    }
    // Last in the list, so the choice's own families are tried first.
    families << QString::fromUtf8(kFallbackFamily);
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(choice.points);
    font.setBold(true);
    return font;
}

void setTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    // A copy is changed and set back, which keeps the other roles' colours.
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace qelvaran::ui
