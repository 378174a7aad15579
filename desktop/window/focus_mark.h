// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace qelvaran::ui {

// Whether a control draws the mark of the keyboard focus: it has the focus, and no picture of
// it is being taken. A picture shows the reading, not where the keyboard was.
bool drawsFocusMark(const QWidget& widget);

// While it lives, no control inside the area draws its focus mark.
class FocusMarksHidden {
  public:
    explicit FocusMarksHidden(QWidget& area);
    ~FocusMarksHidden();
    FocusMarksHidden(const FocusMarksHidden&) = delete;
    FocusMarksHidden& operator=(const FocusMarksHidden&) = delete;
    FocusMarksHidden(FocusMarksHidden&&) = delete;
    FocusMarksHidden& operator=(FocusMarksHidden&&) = delete;

  private:
    QWidget& m_area;
};

}  // namespace qelvaran::ui
