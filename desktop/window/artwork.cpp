// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdint>

namespace qelvaran::ui {

// Paints back to front: the opaque sky must come first, since it covers the whole picture, then
// the translucent glow and the stars.
void paintBackgroundPicture(QPainter& painter) {
    const QRect picture(0, 0, kPictureWidth, kPictureHeight);

    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0.0, QColor(0, 0, 0));
    sky.setColorAt(0.45, QColor(14, 0, 26));
    sky.setColorAt(1.0, QColor(40, 6, 62));
    painter.fillRect(picture, sky);

    // Past the 300-pixel radius the gradient keeps its last, fully transparent colour, so the sky
    // there stays unchanged.
    QRadialGradient glow(QPointF(150, 400), 300);
    glow.setColorAt(0.0, QColor(72, 18, 104, 120));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(picture, glow);

    // Dim stars from a fixed linear congruential sequence.
    std::uint32_t state = 19002010U;
    // Unsigned overflow wraps as the modulus; the shift drops the low bits, which repeat soonest.
    const auto next = [&state] {
        state = state * 1664525U + 1013904223U;
        return state >> 8;
    };
    for (int star = 0; star < 160; ++star) {
        // The order of the three draws fixes the pattern.
        const auto x = static_cast<int>(next() % kPictureWidth);
        const auto y = static_cast<int>(next() % kPictureHeight);
        // From 50 to 119; green at four fifths (50 gives 40) tints the star violet.
        const auto light = static_cast<int>(50 + next() % 70);
        painter.setPen(QColor(light, light * 4 / 5, light));
        painter.drawPoint(x, y);
    }
}

QIcon applicationIcon() {
    // The colon prefix reads from Qt's resources.
    return QIcon(QStringLiteral(":/qelvaran/icons/qelvaran.xpm"));
}

}  // namespace qelvaran::ui
