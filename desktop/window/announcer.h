// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>

namespace qelvaran::ui {

// Says a short text to assistive technology at once, wherever the focus is: an object of the
// notification role that is shown with the text, which a screen reader speaks as it appears.
// It draws nothing, and leaves the window, text and all, a few seconds after it appeared.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    // The text being announced; none once it has left.
    const QString& text() const { return m_text; }

    static constexpr std::chrono::milliseconds kStay{3000};

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void leave();

    QString m_text;
    QTimer m_leave;
};

}  // namespace qelvaran::ui
