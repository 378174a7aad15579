// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "desktop/window/application.h"
#include "desktop/window/command_line.h"
#include "desktop/window/form1.h"

// Lets exitBeforeStart answer the command line and end the program with its own exit code;
// otherwise it opens the application, starts the form and runs Qt's event loop. The streams get
// their console devices first because exitBeforeStart is handed them.
int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc > 1) {
        if (QIODevice* console = qelvaran::ui::startingConsole(stdout)) {
            out.setDevice(console);
        }
        if (QIODevice* console = qelvaran::ui::startingConsole(stderr)) {
            err.setDevice(console);
        }
    }
    if (const auto exitCode = qelvaran::ui::exitBeforeStart(arguments, out, err)) {
        return *exitCode;
    }
    qelvaran::ui::avoidSessionBusAutolaunch();
    int qtArgc = 1;  // Qt's own options are not taken from the user's command line
    const auto application = qelvaran::ui::openApplication(qtArgc, argv);
    qelvaran::ui::prepareApplication(*application);
    // Declared after the application, so it is destroyed first on the way out.
    qelvaran::ui::Form1 form;
    form.start();
    return QApplication::exec();
}
