// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "ui/layout.h"

namespace qelvaran::ui {
namespace {

// Qt places a dialog before a message box has its final size, and a desktop without a window
// manager's placement then shows it off-centre: the box centres itself once shown.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        QRect frame = frameGeometry();
        if (over != nullptr && over->isVisible()) {
            frame.moveCenter(over->frameGeometry().center());
        } else if (const QScreen* screen = this->screen()) {
            frame.moveCenter(screen->availableGeometry().center());
        }
        move(frame.topLeft());
    }
};

}  // namespace

void showMessageBox(QWidget* parent, const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitle), text, QMessageBox::Ok,
                          parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

}  // namespace qelvaran::ui
