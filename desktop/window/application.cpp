// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/application.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "desktop/window/artwork.h"
#include "desktop/window/command_line.h"

namespace qelvaran::ui {
namespace {

// Qt's own Arabic texts (OK buttons, context menus): the system's where Qt has them, else the
// program's own copy (the Windows build carries one; the Linux build none).
void installArabicTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QStringLiteral(":/qelvaran/translations")}) {
        if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"),
                             QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

QStringList& carriedFamilies() {
    static QStringList families;
    return families;
}

// The fonts the program carries, where the system may lack an Arabic face (the Windows
// build carries some; the Linux build none).
void addCarriedFonts() {
    const QDir fonts(QStringLiteral(":/qelvaran/fonts"));
    for (const QString& name : fonts.entryList(QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        carriedFamilies() << QFontDatabase::applicationFontFamilies(id);
    }
}

// Qt's messages while the session opens, held until it is known whether it opened.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> messages;
    return messages;
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt aborts after a fatal message: end first, with the program's own line.
        std::fputs(unreachableDisplayText().toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages().push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileOpening);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
    return application;
}

QStringList carriedFontFamilies() {
    return carriedFamilies();
}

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
    addCarriedFonts();
    installArabicTranslation(application);
}

}  // namespace qelvaran::ui
