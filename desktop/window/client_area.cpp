// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/client_area.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/window/artwork.h"
#include "desktop/window/context_menu.h"
#include "desktop/window/layout.h"
#include "desktop/window/styling.h"

namespace qelvaran::ui {

// Child widgets inherit this palette and font wherever they set none of their own.
ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kWindowBackground);
    colours.setColor(QPalette::WindowText, kWindowForeground);
    setPalette(colours);
    setFont(boldFont(kWindowFont));
}

void ClientArea::setDesignScale(double scale) {
    if (scale == m_scale) {
        return;
    }
    m_scale = scale;
    // Each length is rounded by itself, halves away from zero: 5 at a scale of 0.5 is 2.5 and
    // becomes 3.
    const auto scaled = [scale](int length) {
        return static_cast<int>(std::lround(length * scale));
    };
    setFixedSize(scaled(pixels(kClientWidth)), scaled(pixels(kClientHeight)));
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Each control's place in the design, kept the first time the design is scaled.
        static const char* const kDesign = "designGeometry";
        // Scaling starts from the kept geometry, not the present one, so rounding never adds up: a
        // width of 5 goes to 3 at 0.5 and back to 5 at 1, not to 6. A control moved by other code
        // after this is put back at the next change of scale.
        if (!child->property(kDesign).isValid()) {
            child->setProperty(kDesign, child->geometry());
        }
        const QRect design = child->property(kDesign).toRect();
        child->setGeometry(scaled(design.x()), scaled(design.y()),
                           std::max(1, scaled(design.width())),
                           std::max(1, scaled(design.height())));
    }
    update();
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Filled before the painter is scaled, since rect() is already in scaled pixels while the
    // picture is drawn in the design's.
    painter.fillRect(rect(), kWindowBackground);
    painter.scale(m_scale, m_scale);
    paintBackgroundPicture(painter);
    // The exchange empties the member, so later paints start nothing, and the zero timer waits
    // until this paint has returned to the event loop.
    if (m_afterFirstPaint) {
        QTimer::singleShot(0, this, std::exchange(m_afterFirstPaint, nullptr));
    }
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event) {
    // An ignored event goes on to the parent widget.
    if (actions().isEmpty()) {
        event->ignore();
        return;
    }
    auto* menu = new QMenu(this);
    menu->addActions(actions());
    popUpContextMenu(*menu, *event);
}

}  // namespace qelvaran::ui
