// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include "desktop/window/application.h"
#include "desktop/window/form1.h"

// What the window's benchmarks share: Qt's offscreen platform unless QT_QPA_PLATFORM names
// another, and a window started with its message boxes left unshown.
namespace qelvaran::bench {

inline void useOffscreenUnlessAsked() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

inline void startQuietly(QApplication& application, ui::Form1& form) {
    ui::prepareApplication(application);
    form.setMessagePresenter([](QWidget*, const QString&) {});
    form.start();
}

}  // namespace qelvaran::bench
