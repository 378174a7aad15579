// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/context_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "desktop/window/context_menu_accessibility.h"

namespace qelvaran::ui {

namespace {

// A menu left without a choice (Escape, a click elsewhere) gives the focus back where it was
// without a focus change, and a screen reader would say nothing: the focus is told again. A
// choice speaks for itself, and is left alone.
void tellTheFocusWhenLeftWithoutAChoice(QMenu& menu) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const auto chosen = std::make_shared<bool>(false);
    QObject::connect(&menu, &QMenu::triggered, &menu, [chosen] { *chosen = true; });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [focus, chosen] {
        if (focus == nullptr) {
            return;
        }
        // After the choice, if any, has been made.
        QTimer::singleShot(0, focus, [focus, chosen] {
            if (!*chosen && focus->hasFocus()) {
                QAccessibleEvent told(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&told);
            }
        });
    });
}

// A closed menu stays until the next one opens. Told where the focus went back, a screen reader
// compares it with the item it left, and a menu already gone compares with nothing.
void keepUntilTheNextMenu(QMenu& menu) {
    static QPointer<QMenu> kept;
    if (kept != nullptr && kept != &menu) {
        kept->deleteLater();
    }
    kept = &menu;
}

}  // namespace

void popUpContextMenu(QMenu& menu, QContextMenuEvent& event, const QAction* preferred) {
    event.accept();
    keepUntilTheNextMenu(menu);
    placeWithinItsControl(menu);
    tellTheFocusWhenLeftWithoutAChoice(menu);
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
