// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/announcer.h"

#include "desktop/window/spoken.h"

namespace qelvaran::ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    m_leave.setSingleShot(true);
    m_leave.setInterval(kStay);
    connect(&m_leave, &QTimer::timeout, this, &Announcer::leave);
}

void Announcer::announce(const QString& text) {
    // Each announcement is a fresh appearance, which a screen reader speaks.
    hide();
    m_text = forTheEar(text);
    show();
    // Once said, it leaves the window, so that a review of the window later does not read it
    // as a line of its own. A screen reader takes the text when it appears.
    m_leave.start();
}

void Announcer::leave() {
    hide();
    m_text.clear();
}

void Announcer::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace qelvaran::ui
