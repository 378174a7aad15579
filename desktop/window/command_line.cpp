// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/command_line.h"

#include <QCommandLineParser>
#include <QSysInfo>
#include <QTextStream>

#include "desktop/window/version.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <QIODevice>
#include <memory>
#endif

namespace qelvaran::ui {
namespace {

// An empty variable counts as unset. A set one does not prove that the display answers, only that
// one is named.
bool hasGraphicalSession() {
    return !needsDisplayServer() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

#ifdef Q_OS_WIN
namespace {

// The console the program attached to. The C runtime's streams cannot be pointed at it
// everywhere (Wine's cannot open CONOUT$), so it is written directly.
class ConsoleDevice : public QIODevice {
  public:
    // QIODevice refuses writes until it is open.
    explicit ConsoleDevice(HANDLE console) : m_console(console) { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
    // The bytes are read as UTF-8 and written as UTF-16. Success returns the size in bytes, not
    // the units written: an Arabic letter is two bytes but one unit, and returning 1 would tell
    // the caller that a byte was left over.
    qint64 writeData(const char* data, qint64 size) override {
        const QString text = QString::fromUtf8(data, size);
        DWORD written = 0;
        return WriteConsoleW(m_console, text.utf16(), static_cast<DWORD>(text.size()), &written,
                             nullptr) != 0
                   ? size
                   : -1;
    }

  private:
    HANDLE m_console;
};

}  // namespace
#endif

QIODevice* startingConsole(FILE* stream) {
#ifdef Q_OS_WIN
    // Read once, before attaching: attaching hands the console to both streams.
    struct Console {
        std::unique_ptr<ConsoleDevice> output;
        std::unique_ptr<ConsoleDevice> error;
    };
    static const Console console = [] {
        const auto leadsNowhere = [](HANDLE handle) {
            return handle == nullptr || handle == INVALID_HANDLE_VALUE;
        };
        const auto isConsole = [](HANDLE handle) {
            DWORD mode = 0;
            return GetConsoleMode(handle, &mode) != 0;
        };
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        Console found;
        // A stream handed down that is a console, as cmd's or qelvaran.com's: written there
        // in UTF-16, which the C runtime's bytes would garble in the console's code page.
        if (!leadsNowhere(output) && isConsole(output)) {
            found.output = std::make_unique<ConsoleDevice>(output);
        }
        if (!leadsNowhere(error) && isConsole(error)) {
            found.error = std::make_unique<ConsoleDevice>(error);
        }
        // Streams that lead nowhere, as a program with a window gets them: the console of
        // whoever started it, if any.
        if ((leadsNowhere(output) || leadsNowhere(error)) &&
            AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
            const HANDLE attached =
                CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            if (attached != INVALID_HANDLE_VALUE) {
                if (leadsNowhere(output)) {
                    found.output = std::make_unique<ConsoleDevice>(attached);
                }
                if (leadsNowhere(error)) {
                    found.error = std::make_unique<ConsoleDevice>(attached);
                }
            }
        }
        return found;
    }();
    // A redirection to a file or pipe is kept.
    return (stream == stderr ? console.error : console.output).get();
#else
    Q_UNUSED(stream);
    return nullptr;
#endif
}

bool needsDisplayServer() {
    // Windows and macOS draw through the system itself; elsewhere Qt needs X11 or Wayland.
    const QString kernel = QSysInfo::kernelType();
    // Any other kernel, such as "linux" or "freebsd", counts as needing a display server.
    return kernel != QLatin1String("winnt") && kernel != QLatin1String("darwin");
}

QString usageText() {
    return QStringLiteral(
        "Usage: qelvaran [--help] [--version]\n"
        "Shows the character traits of a birth date, in Arabic, in a window.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help and exit.\n"
        "  -v, --version  Show the version and exit.\n");
}

QString versionText() {
    // The version is joined to its neighbours at compile time, so QELVARAN_VERSION must be a
    // string literal.
    return QStringLiteral("qelvaran " QELVARAN_VERSION
                          "\n"
                          "Copyright (C) 2026 Qelvaran developers.\n"
                          "License GPLv3+: GNU GPL version 3 or later.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The order of the checks decides the answer. Bad arguments come first, so "--help extra" ends
// with 2 and prints no help. The display comes last, so help and version also work without a
// graphical session.
std::optional<int> exitBeforeStart(const QStringList& arguments, QTextStream& out,
                                   QTextStream& err) {
    QCommandLineParser parser;
    // Single-dash words such as -stylesheet are one unknown option, not a cluster of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);

    // parse() only reports an error, where process() would print and end the program itself. It
    // skips the first argument as the program's name, so the list must start with that.
    if (!parser.parse(arguments)) {
        err << "qelvaran: " << parser.errorText() << " Try 'qelvaran --help'.\n";
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "qelvaran: unexpected argument '" << parser.positionalArguments().first()
            << "'. Try 'qelvaran --help'.\n";
        return 2;
    }
    // With both options given, help wins.
    if (parser.isSet(help) || parser.isSet(version)) {
        out << (parser.isSet(help) ? usageText() : versionText());
        // The stream holds text back in its buffer, so a failed write, as on a full disk, shows in
        // the status only after the flush.
        out.flush();
        // A help or version that could not be written is no success (GNU's rule).
        if (out.status() != QTextStream::Ok) {
            err << "qelvaran: write error\n";
            return 1;
        }
        return 0;
    }
    if (!hasGraphicalSession()) {
        err << "qelvaran: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY "
               "is set / "
            << QString::fromUtf8("يحتاج البرنامج إلى جلسة رسومية") << '\n';
        return 1;
    }
    return std::nullopt;
}

// This serves the case that exitBeforeStart lets through: a session is named in the environment
// but cannot be opened.
QString unreachableDisplayText() {
    QStringList settings;
    // Only variables with a value are listed, in this order and parted by commas. With just
    // DISPLAY set to ":0", the brackets hold "DISPLAY=:0"; with none set, they are empty.
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            settings << QString::fromLatin1(variable) + QLatin1Char('=') +
                            qEnvironmentVariable(variable);
        }
    }
    return QStringLiteral("qelvaran: cannot open the graphical session (") +
           settings.join(QStringLiteral(", ")) + QStringLiteral(") / ") +
           QString::fromUtf8("تعذر فتح الجلسة الرسومية") + QLatin1Char('\n');
}

}  // namespace qelvaran::ui
