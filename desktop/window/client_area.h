// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>

namespace qelvaran::ui {

// The window's client area: the background picture at the top-left, black below it, in the
// window's colours and font. The picture is painted, not kept: an image of it would hold a
// megabyte for the life of the window.
class ClientArea : public QWidget {
  public:
    explicit ClientArea(QWidget* parent);

    // Runs once, from the event loop, after the first paint.
    void setAfterFirstPaint(std::function<void()> task) { m_afterFirstPaint = std::move(task); }
    // Draws the fixed design at a scale, at most 1: the area, the picture and every control on
    // it, each at its place and size in the design times the scale. The controls fit their text
    // to their new size.
    void setDesignScale(double scale);
    double designScale() const { return m_scale; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The menu of the area's actions, for the area and for the buttons on it.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    std::function<void()> m_afterFirstPaint;
    double m_scale = 1;
};

}  // namespace qelvaran::ui
