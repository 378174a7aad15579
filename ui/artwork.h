#pragma once

#include <QIcon>
#include <QImage>

namespace qelvaran::ui {

inline constexpr int kPictureWidth = 600;
inline constexpr int kPictureHeight = 450;

// The window's background: a night sky, mostly black and deep violet, dark enough for
// yellow and orange text. Drawn in code, the same on every run.
QImage backgroundPicture();

// The 32 x 32, 16-colour window icon.
QIcon applicationIcon();

}  // namespace qelvaran::ui
