// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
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
    // A short message makes a narrow box, whose title bar cuts the title short: the box is at
    // least as wide as the title with room for the title bar's icon and buttons.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(
            new QSpacerItem(title.horizontalAdvance(box.windowTitle()) + 10 * title.height(), 0,
                            QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

}  // namespace qelvaran::ui
