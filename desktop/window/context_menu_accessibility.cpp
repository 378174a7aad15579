// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/context_menu_accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include "desktop/window/spoken.h"

namespace qelvaran::ui {
namespace {

const char* const kContextMenu = "qelvaranContextMenu";

// An item of a menu, as Qt's own menus give it, but lying in the menu that shows it, and named
// in the words' spoken form.
class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    MenuItemInterface(QMenu* menu, QAction* action) : m_menu(menu), m_action(action) {}

    bool isValid() const override { return m_menu != nullptr && m_action != nullptr; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override {
        return m_menu != nullptr ? m_menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return forTheEar(QString(m_action->text()).remove(QLatin1Char('&')));
        }
        if (kind == QAccessible::Accelerator) {
            return m_action->shortcut().toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override {
        const QRect drawn = m_menu->actionGeometry(m_action);
        return {m_menu->mapToGlobal(drawn.topLeft()), drawn.size()};
    }
    QAccessible::Role role() const override {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        state.focusable = !m_action->isSeparator();
        state.focused = m_menu->activeAction() == m_action;
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return m_action->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && m_action->isEnabled()) {
            m_action->trigger();
            m_menu->close();
        }
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

  private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// A context menu lies within the control it was opened on, not beside the window as a window
// of its own: left, it gives the focus back to that control, and a screen reader, which leaves
// unsaid what the two share, no longer says the window's name again. Its items are its own: an
// action shared with an earlier menu gets an item anew, which no longer speaks for a menu gone.
class ContextMenuInterface : public QAccessibleWidget {
  public:
    explicit ContextMenuInterface(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QAccessibleInterface* parent() const override {
        QWidget* control = menu()->parentWidget();
        return control != nullptr ? QAccessible::queryAccessibleInterface(control)
                                  : QAccessibleWidget::parent();
    }
    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? itemOf(actions.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* action = child != nullptr ? qobject_cast<QAction*>(child->object()) : nullptr;
        return static_cast<int>(menu()->actions().indexOf(action));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action != nullptr && !action->isSeparator() ? itemOf(action) : nullptr;
    }

  private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
    QAccessibleInterface* itemOf(QAction* action) const {
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(action)) {
            const QAccessibleInterface* owner = known->isValid() ? known->parent() : nullptr;
            if (owner != nullptr && owner->object() == menu()) {
                return known;
            }
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
        }
        auto* item = new MenuItemInterface(menu(), action);
        QAccessible::registerAccessibleInterface(item);
        return item;
    }
};

}  // namespace

void placeWithinItsControl(QMenu& menu) {
    menu.setProperty(kContextMenu, true);
    // Made before it was marked, Qt's own would stay.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&menu);
    if (made != nullptr && dynamic_cast<ContextMenuInterface*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

QAccessibleInterface* contextMenuInterface(QObject* object) {
    auto* menu = qobject_cast<QMenu*>(object);
    return menu != nullptr && menu->property(kContextMenu).toBool() ? new ContextMenuInterface(menu)
                                                                    : nullptr;
}

QAccessibleInterface* spokenMenuItemInterface(QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr || action->isSeparator() || action->menu() != nullptr) {
        return nullptr;
    }
    const QString caption = QString(action->text()).remove(QLatin1Char('&'));
    if (forTheEar(caption) == caption) {
        return nullptr;
    }
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            return new MenuItemInterface(menu, action);
        }
    }
    return nullptr;
}

}  // namespace qelvaran::ui
