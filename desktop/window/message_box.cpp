// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "desktop/window/layout.h"
#include "desktop/window/sharing.h"
#include "desktop/window/spoken.h"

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

QString spokenForm(const QString& text) {
    constexpr QChar kIsolateStart(0x2066);  // left-to-right isolate
    constexpr QChar kIsolateEnd(0x2069);
    QString spoken;
    qsizetype from = 0;
    for (qsizetype start = text.indexOf(kIsolateStart); start >= 0;
         start = text.indexOf(kIsolateStart, from)) {
        const qsizetype end = text.indexOf(kIsolateEnd, start);
        if (end < 0) {
            break;
        }
        spoken += text.mid(from, start - from);
        // A path: its folder, then the file's name, in words a listener can follow.
        const QFileInfo path(text.mid(start + 1, end - start - 1));
        const QString folder = QDir::cleanPath(path.path());
        if (folder == QDir::cleanPath(picturesFolder())) {
            spoken += QStringLiteral("فى مجلد الصور من مجلدك الشخصى");
        } else if (folder == QDir::cleanPath(QDir::homePath())) {
            spoken += QStringLiteral("فى مجلدك الشخصى");
        } else if (const QString name = QFileInfo(folder).fileName(); !name.isEmpty()) {
            spoken += QStringLiteral("فى المجلد ") + name;
        } else {
            spoken += QStringLiteral("فى المجلد الجذر");  // «/», or a drive's «C:\»
        }
        const QString picture = pictureNameInWords(path.fileName());
        spoken += QStringLiteral(" ، باسم ") + (picture.isEmpty() ? path.fileName() : picture);
        from = end + 1;
        // What follows on a line of its own, as a failure's reason, after a pause.
        if (from < text.size() && text[from] == QLatin1Char('\n')) {
            spoken += QStringLiteral(" ، ");
            ++from;
        }
    }
    spoken += text.mid(from);
    spoken.remove(kIsolateStart).remove(kIsolateEnd);
    // The separator between the credit's two words is a pause.
    spoken.replace(QStringLiteral(" \\ "), QStringLiteral(" ، "));
    return forTheEar(spoken.replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void showMessageBox(QWidget* parent, const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitle), text, QMessageBox::Ok,
                          parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // The isolates that lay a path out are for the eye; the ear gets the spoken form.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(spokenForm(text));
    }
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
