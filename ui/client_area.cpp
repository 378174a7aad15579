// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/client_area.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "ui/artwork.h"
#include "ui/context_menu.h"
#include "ui/layout.h"
#include "ui/styling.h"

namespace qelvaran::ui {

// Paints the window's fixed-size background and offers the widget's actions as a context menu. The
// first paint also releases the callback in m_afterFirstPaint, if one is set.
ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kWindowBackground);
    colours.setColor(QPalette::WindowText, kWindowForeground);
    setPalette(colours);
    setFont(boldFont(kWindowFont));
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kWindowBackground);
    paintBackgroundPicture(painter);
    if (m_afterFirstPaint) {
        // The exchange empties the member, so later paints do not queue the callback again. The
        // zero timer runs it from the event loop, after this paint has returned, and drops it if
        // the widget is destroyed first.
        QTimer::singleShot(0, this, std::exchange(m_afterFirstPaint, nullptr));
    }
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event) {
    if (actions().isEmpty()) {
        // An ignored event goes on to the parent widget.
        event->ignore();
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions());
    popUpContextMenu(*menu, *event);
}

}  // namespace qelvaran::ui
