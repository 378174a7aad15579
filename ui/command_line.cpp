// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace qelvaran::ui {
namespace {

// Decides from the arguments and the environment whether the program goes on or exits, and with
// which code: 0 after help or version, 2 for wrong arguments, 1 without a graphical session.
// QT_QPA_PLATFORM counts as a session here, so a platform chosen by hand needs no display.
bool hasGraphicalSession() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

QString usageText() {
    return QStringLiteral(
        "Usage: qelvaran [--help] [--version]\n"
        "Shows the character traits of a birth date, in Arabic, in a window.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help and exit.\n"
        "  -v, --version  Show the version and exit.\n");
}

std::optional<int> exitBeforeStart(const QStringList& arguments, QTextStream& out,
                                   QTextStream& err) {
    QCommandLineParser parser;
    // Single-dash words such as -stylesheet are one unknown option, not a cluster of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);

    // parse() reports failure to the caller, where process() would print the error and end the
    // program itself. Argument errors come first, so "--help extra" gives 2 and no help.
    if (!parser.parse(arguments)) {
        err << "qelvaran: " << parser.errorText() << " Try 'qelvaran --help'.\n";
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "qelvaran: unexpected argument '" << parser.positionalArguments().first()
            << "'. Try 'qelvaran --help'.\n";
        return 2;
    }
    // Help is tested before version: with both given, the usage text alone is printed.
    if (parser.isSet(help)) {
        out << usageText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << "qelvaran " << QELVARAN_VERSION << '\n';
        return 0;
    }
    // Tested last, so that help and version also work on a plain terminal.
    if (!hasGraphicalSession()) {
        err << "qelvaran: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY "
               "is set / "
            << QString::fromUtf8("يحتاج البرنامج إلى جلسة رسومية") << '\n';
        return 1;
    }
    // No value means go on; a 0 would mean exit with success.
    return std::nullopt;
}

}  // namespace qelvaran::ui
