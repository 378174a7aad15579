// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace qelvaran::ui {

// The application's style for the window's menu bar and buttons, but for where the keyboard
// is: while the menu bar holds the keyboard (Alt alone, or F10) its active item is drawn
// highlighted, as when its menu is open, and a focused button carries a clear frame in the
// captions' orange. Fusion shows neither plainly, and the keyboard's place would not show.
// A focused check box carries the same frame.
class WindowStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    // A check box's square stands as tall as a digit of its caption, not a third smaller.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

}  // namespace qelvaran::ui
