// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace qelvaran::ui {

// Says a short text to assistive technology at once, wherever the focus is: an object of the
// notification role that is shown with the text, which a screen reader speaks as it appears.
// It draws nothing.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    // The last text announced.
    const QString& text() const { return m_text; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_text;
};

}  // namespace qelvaran::ui
