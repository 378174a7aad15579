// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcer.h"

namespace qelvaran::ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& text) {
    // Each announcement is a fresh appearance, which a screen reader speaks.
    hide();
    m_text = text;
    show();
}

void Announcer::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace qelvaran::ui
