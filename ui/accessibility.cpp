// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include <QAccessibleWidget>

#include "ui/announcer.h"
#include "ui/result_labels.h"

namespace qelvaran::ui {
namespace {

class AnnouncementInterface : public QAccessibleWidget {
  public:
    explicit AnnouncementInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// A paragraph is named by its text as written, and by nothing when blank: a label would name
// itself by its drawn text, no-break spaces and the blank marker's five spaces included.
class ParagraphInterface : public QAccessibleWidget {
  public:
    explicit ParagraphInterface(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return widget()->accessibleName();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* programInterfaces(const QString& /*className*/, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncementInterface(announcer);
    }
    if (auto* paragraph = qobject_cast<ParagraphLabel*>(object)) {
        return new ParagraphInterface(paragraph);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(programInterfaces);
        return true;
    }();
    (void)installed;
}

}  // namespace qelvaran::ui
