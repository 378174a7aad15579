// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/window_style.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>

#include "desktop/window/focus_mark.h"
#include "desktop/window/layout.h"

namespace qelvaran::ui {

void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() &&
        option->state.testFlag(State_Selected)) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem active = *item;
            active.state |= State_Sunken;
            QProxyStyle::drawControl(element, &active, painter, widget);
            return;
        }
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if ((element != CE_PushButton && element != CE_CheckBox) || button == nullptr ||
        widget == nullptr || !option->state.testFlag(State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const bool markShown = drawsFocusMark(*widget);
    if (element == CE_PushButton && markShown) {
        QProxyStyle::drawControl(element, option, painter, widget);
    } else {
        // In a picture of the window, the control as it looks without the focus; a check box
        // always, whose own focus mark is a dark patch behind its caption.
        QStyleOptionButton unfocused = *button;
        unfocused.state &= ~State_HasFocus;
        // An auto-default button is the default one only while it has the focus.
        unfocused.features &= ~QStyleOptionButton::DefaultButton;
        QProxyStyle::drawControl(element, &unfocused, painter, widget);
    }
    if (markShown) {
        constexpr int kWidth = 2;
        const int inset = element == CE_PushButton ? 3 : 1;
        painter->save();
        painter->setPen(QPen(kCaptionText, kWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
        painter->restore();
    }
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) {
        return base * 4 / 3;
    }
    return base;
}

}  // namespace qelvaran::ui
