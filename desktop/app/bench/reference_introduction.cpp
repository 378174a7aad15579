// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare Qt program that shows the same Arabic introduction, right to
// left, in a message box.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Qelvaran"),
                    QStringLiteral("  يقوم هذا البرنامج بأعطاء صفات المستخدم على أساس تاريخ ميلاده "
                                   "لـذا يجب أعطاء تاريخ الميلاد الحقيقى أى الذى تمت فيه الولادة و "
                                   "ليـس التاريخ الذى تم التسجيل فيه و إلا فإنك لن تحصل على أى "
                                   "بيانات صحيـحة"),
                    QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}
