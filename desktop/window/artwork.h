// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
class QPainter;

namespace qelvaran::ui {

inline constexpr int kPictureWidth = 600;
inline constexpr int kPictureHeight = 450;

// Paints the window's background picture, kPictureWidth x kPictureHeight at the painter's
// origin: a night sky, mostly black and deep violet, dark enough for yellow and orange text.
// Drawn in code, the same on every run.
void paintBackgroundPicture(QPainter& painter);

// The 32 x 32, 16-colour window icon.
QIcon applicationIcon();

}  // namespace qelvaran::ui
