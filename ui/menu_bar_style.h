// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace qelvaran::ui {

// The application's style for a menu bar, but for one thing: while the menu bar holds the
// keyboard (Alt alone, or F10), its active item is drawn highlighted, as when its menu is
// open. Fusion highlights an item only with its menu open, and the keyboard's place would
// not show.
class MenuBarStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace qelvaran::ui
