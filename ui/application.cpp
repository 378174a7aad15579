// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/artwork.h"

namespace qelvaran::ui {
namespace {

// Qt's own Arabic texts (OK buttons, context menus), when they are installed.
void installArabicTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
}

}  // namespace

void avoidSessionBusAutolaunch() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

void prepareApplication(QApplication& application) {
    // One style everywhere: the fixed layout is measured against it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::setApplicationName(QStringLiteral("qelvaran"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Qelvaran"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QELVARAN_APP_ID));
    QGuiApplication::setWindowIcon(applicationIcon());
    installArabicTranslation(application);
}

}  // namespace qelvaran::ui
