// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/context_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

namespace qelvaran::ui {

void popUpContextMenu(QMenu& menu, QContextMenuEvent& event, const QAction* preferred) {
    event.accept();
    if (event.reason() != QContextMenuEvent::Keyboard) {
        menu.popup(event.globalPos());
        return;
    }
    // Qt flows a right-to-left menu to the left only from the mouse pointer; from the keyboard
    // it would open to the right of the point, over the window's edge.
    QPoint at = event.globalPos();
    if (menu.isRightToLeft()) {
        at.rx() -= menu.sizeHint().width();
    }
    menu.popup(at);
    const auto offered = [](const QAction* action) {
        return action->isEnabled() && action->isVisible() && !action->isSeparator();
    };
    for (QAction* action : menu.actions()) {
        if (action == preferred && offered(action)) {
            menu.setActiveAction(action);
            return;
        }
    }
    for (QAction* action : menu.actions()) {
        if (offered(action)) {
            menu.setActiveAction(action);
            return;
        }
    }
}

void openContextMenuOfFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return;
    }
    // At the caret in a text, as the Menu key opens it; in the middle of anything else.
    const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = caret.isValid() ? caret.center() : focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QCoreApplication::sendEvent(focus, &event);
}

}  // namespace qelvaran::ui
