// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_style.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>

#include "ui/focus_mark.h"
#include "ui/layout.h"

namespace qelvaran::ui {

// Adjusts two cases and leaves the rest to the base style: the selected menu bar item while the
// bar has the focus, and push buttons with the focus. The option is const, so changes go into a
// copy.
void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() &&
        option->state.testFlag(State_Selected)) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem active = *item;
            // Adds the pressed state to the selected item, so keyboard selection is drawn like an
            // opened menu.
            active.state |= State_Sunken;
            QProxyStyle::drawControl(element, &active, painter, widget);
            return;
        }
    }
    if (element == CE_PushButton && option->state.testFlag(State_HasFocus) && widget != nullptr &&
        !drawsFocusMark(*widget)) {
        // A picture of the window: the button as it looks without the focus.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton unfocused = *button;
            // Returning after this drawing also skips the focus frame below.
            unfocused.state &= ~State_HasFocus;
            // An auto-default button is the default one only while it has the focus.
            unfocused.features &= ~QStyleOptionButton::DefaultButton;
            QProxyStyle::drawControl(element, &unfocused, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // Reached with the focus state still set, also when widget is null; the frame goes on top of
    // the finished button.
    if (element == CE_PushButton && option->state.testFlag(State_HasFocus)) {
        constexpr int kWidth = 2;
        constexpr int kInset = 3;
        painter->save();
        painter->setPen(QPen(kCaptionText, kWidth));
        painter->setBrush(Qt::NoBrush);
        // The pen straddles the rectangle's edge: inset 3 with width 2 covers 2 to 4 units from
        // the border, so a 100 by 30 button gets a 94 by 24 rectangle.
        painter->drawRect(QRectF(option->rect).adjusted(kInset, kInset, -kInset, -kInset));
        painter->restore();
    }
}

}  // namespace qelvaran::ui
