// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for memory: a bare Qt program that shows a message box, then a plain window of
// the main window's client size.
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QMessageBox::information(nullptr, QStringLiteral("Qelvaran"), QStringLiteral("مرحبا"));
    QWidget window;
    window.setFixedSize(598, 524);
    window.show();
    return QApplication::exec();
}
