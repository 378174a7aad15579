// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/command_line.h"

#include <QTextStream>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "desktop/window/version.h"
#include "window_support.h"

// The command line is read before any window exists, so these tests need no platform.
class CommandLineTest : public QObject {
    Q_OBJECT

  public:
    // This runs before the application object is made, ahead of the first test's output.
    static void initMain() { testOutputToTheStreams(); }

  private Q_SLOTS:
    void readsTheCommandLine_data();
    void readsTheCommandLine();
    void withoutADisplayTheProgramSaysSoAndEnds_data();
    void withoutADisplayTheProgramSaysSoAndEnds();
    void anUnreachableSessionIsNamedByEverySetting_data();
    void anUnreachableSessionIsNamedByEverySetting();
};

namespace {

// Sets or unsets environment variables for the life of the object.
class ScopedEnvironment {
  public:
    // The three settings that choose the graphical session; a null value unsets one.
    void setSession(const QByteArray& display, const QByteArray& waylandDisplay,
                    const QByteArray& platform) {
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", waylandDisplay);
        set("QT_QPA_PLATFORM", platform);
    }
    // A null value unsets the variable, while QByteArray("") is not null and sets it to an empty
    // text. The name is kept as a pointer, not copied, so it must outlive this object, as the
    // string literals passed here do.
    void set(const char* name, const QByteArray& value) {
        // The old state is recorded before the change. The flag is needed because an empty value
        // alone does not tell a variable set to nothing from one that was not set.
        m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ScopedEnvironment() = default;
    // A copy would restore the same variables a second time when it is destroyed, undoing what was
    // set in between; hence neither copies nor moves.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ScopedEnvironment(ScopedEnvironment&&) = delete;
    ScopedEnvironment& operator=(ScopedEnvironment&&) = delete;
    // QCOMPARE and QVERIFY return from the test function when they fail. Restoring in the
    // destructor covers that way out too, so a failed row does not pass its environment on to the
    // next.
    ~ScopedEnvironment() {
        // Last set, first restored, so that a variable set twice gets its first value back.
        std::for_each(m_saved.rbegin(), m_saved.rend(), [](const Saved& saved) {
            if (saved.wasSet) {
                qputenv(saved.name, saved.value);
            } else {
                qunsetenv(saved.name);
            }
        });
    }

  private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> m_saved;
};

}  // namespace

void CommandLineTest::readsTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");  // -1: the program runs
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");  // the start of what is written there
    // clang-format off
    QTest::newRow("nothing: the program runs")   << QStringList{"qelvaran"}                        << -1 << "" << "";
    // The expected text is joined from adjacent literals, so QELVARAN_VERSION must itself be a
    // string literal. This is only the first line; the test adds the rest.
    QTest::newRow("--version")                   << QStringList{"qelvaran", "--version"}           << 0 << "qelvaran " QELVARAN_VERSION "\n" << "";
    QTest::newRow("-v")                          << QStringList{"qelvaran", "-v"}                  << 0 << "qelvaran " QELVARAN_VERSION "\n" << "";
    QTest::newRow("--help")                      << QStringList{"qelvaran", "--help"}              << 0 << "Usage: qelvaran [--help] [--version]\n" << "";
    QTest::newRow("-h")                          << QStringList{"qelvaran", "-h"}                  << 0 << "Usage: qelvaran [--help] [--version]\n" << "";
    QTest::newRow("unknown option")              << QStringList{"qelvaran", "--colour"}            << 2 << "" << "qelvaran: Unknown option 'colour'.";
    // The name after a single dash is reported whole, not as a run of one-letter options. The
    // value "a.qss" that follows gets no line of its own, since the test allows one newline.
    QTest::newRow("Qt's -stylesheet is unknown") << QStringList{"qelvaran", "-stylesheet", "a.qss"} << 2 << "" << "qelvaran: Unknown option 'stylesheet'.";
    QTest::newRow("Qt's -platform is unknown")   << QStringList{"qelvaran", "-platform", "xcb"}    << 2 << "" << "qelvaran: Unknown option 'platform'.";
    QTest::newRow("Qt's -reverse is unknown")    << QStringList{"qelvaran", "-reverse"}            << 2 << "" << "qelvaran: Unknown option 'reverse'.";
    QTest::newRow("an argument")                 << QStringList{"qelvaran", "15/6/1990"}           << 2 << "" << "qelvaran: unexpected argument '15/6/1990'.";
    // clang-format on
}

// The expected output chooses how strictly the written text is compared, so that a wrong output
// cannot pick its own branch.
void CommandLineTest::readsTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    ScopedEnvironment environment;
    // With a display set, the row without arguments gets as far as running instead of ending for
    // want of one.
    environment.set("DISPLAY", ":0");
    QString written;
    QString errors;
    // The streams write into the strings above them. Declared later, they are destroyed first, so
    // the strings outlive them.
    QTextStream outStream(&written);
    QTextStream errStream(&errors);
    const std::optional<int> result =
        qelvaran::ui::exitBeforeStart(arguments, outStream, errStream);
    // An empty optional means that the program goes on, and becomes -1 to fit the integer column.
    // Exit codes in the table must therefore not be -1.
    QCOMPARE(result.value_or(-1), exitCode);
    if (out.startsWith(QLatin1String("Usage"))) {
        // The row holds only the usage line; the full help is then compared with usageText(), so
        // its wording need not be repeated in the table.
        QVERIFY2(written.startsWith(out), qPrintable(written));
        QCOMPARE(written, qelvaran::ui::usageText());
        QVERIFY(written.contains(QLatin1String("--version")));
    } else if (out.startsWith(QLatin1String("qelvaran "))) {
        // The version, then the copyright, the licence, the freedoms and the warranty, as
        // GNU's are.
        QCOMPARE(written,
                 out + QStringLiteral("Copyright (C) 2026 Qelvaran developers.\n"
                                      "License GPLv3+: GNU GPL version 3 or later.\n"
                                      "This is free software: you are free to change and "
                                      "redistribute it.\n"
                                      "There is NO WARRANTY, to the extent permitted by law.\n"));
    } else {
        QCOMPARE(written, out);
    }
    // The table holds just the start of an error, so more may follow it on the line. An empty
    // entry is strict: nothing at all may be written.
    QVERIFY2(err.isEmpty() ? errors.isEmpty() : errors.startsWith(err), qPrintable(errors));
    QCOMPARE(errors.count(QLatin1Char('\n')), err.isEmpty() ? 0 : 1);  // one line at most
}

void CommandLineTest::withoutADisplayTheProgramSaysSoAndEnds_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<int>("exitCode");
    // Where the system draws (Windows), no display is needed and the program runs.
#ifdef Q_OS_WIN
    const int noDisplay = -1;
#else
    // A missing display ends with 1, a command line that cannot be read with 2.
    const int noDisplay = 1;
#endif
    // clang-format off
    QTest::newRow("no display")           << QByteArray()        << QByteArray()         << QByteArray()           << noDisplay;
    // Set but empty must count the same as not set.
    QTest::newRow("empty display")        << QByteArray("")      << QByteArray()         << QByteArray()           << noDisplay;
    QTest::newRow("an X display")         << QByteArray(":0")    << QByteArray()         << QByteArray()           << -1;
    QTest::newRow("a Wayland display")    << QByteArray()        << QByteArray("wayland-0") << QByteArray()        << -1;
    // A named platform is enough by itself: neither display variable is set in this row.
    QTest::newRow("a platform named")     << QByteArray()        << QByteArray()         << QByteArray("offscreen") << -1;
    // clang-format on
}

void CommandLineTest::withoutADisplayTheProgramSaysSoAndEnds() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(int, exitCode);
    ScopedEnvironment environment;
    // All three settings are written for each row, also those to be unset, so the session the
    // tests are started from cannot change the result.
    environment.setSession(display, waylandDisplay, platform);
    QString written;
    QString errors;
    QTextStream outStream(&written);
    QTextStream errStream(&errors);
    const auto result =
        qelvaran::ui::exitBeforeStart({QStringLiteral("qelvaran")}, outStream, errStream);
    QCOMPARE(result.value_or(-1), exitCode);
    // The message names the variables to set and says it in Arabic as well, all on one line:
    // exactly one newline is expected.
    if (exitCode == 1) {
        QVERIFY(errors.contains(QLatin1String("DISPLAY")));
        QVERIFY(errors.contains(QLatin1String("WAYLAND_DISPLAY")));
        QVERIFY(errors.contains(QStringLiteral("جلسة رسومية")));
        QCOMPARE(errors.count(QLatin1Char('\n')), 1);
    } else {
        QVERIFY(errors.isEmpty());
    }
    // Standard output stays empty whether the program ends or runs; the complaint belongs on the
    // error stream.
    QVERIFY(written.isEmpty());
}

void CommandLineTest::anUnreachableSessionIsNamedByEverySetting_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QString>("named");
    // clang-format off
    QTest::newRow("an X display")       << QByteArray(":9999") << QByteArray()          << QByteArray()    << "DISPLAY=:9999";
    QTest::newRow("Wayland and X")      << QByteArray(":9999") << QByteArray("wayland-9") << QByteArray()  << "WAYLAND_DISPLAY=wayland-9, DISPLAY=:9999";
    // The settings are listed in a fixed order: platform, then Wayland, then X.
    QTest::newRow("all three")          << QByteArray(":9")    << QByteArray("wayland-9") << QByteArray("xcb") << "QT_QPA_PLATFORM=xcb, WAYLAND_DISPLAY=wayland-9, DISPLAY=:9";
    // An empty DISPLAY is left out together with its separator, so no stray comma or "DISPLAY="
    // remains.
    QTest::newRow("an empty one is none") << QByteArray("")    << QByteArray("wayland-9") << QByteArray()  << "WAYLAND_DISPLAY=wayland-9";
    // clang-format on
}

// The line of a session that could not be opened names each setting that chose it, apart.
void CommandLineTest::anUnreachableSessionIsNamedByEverySetting() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(QString, named);
    ScopedEnvironment environment;
    environment.setSession(display, waylandDisplay, platform);
    // The function takes no arguments, so the environment must be set before this call. The whole
    // line is compared: the first row expects "(DISPLAY=:9999)" between the English words and the
    // Arabic ones.
    QCOMPARE(qelvaran::ui::unreachableDisplayText(),
             QStringLiteral("qelvaran: cannot open the graphical session (") + named +
                 QStringLiteral(") / تعذر فتح الجلسة الرسومية\n"));
}

// The guiless main makes a QCoreApplication, which loads no platform plugin. The tests can
// therefore unset DISPLAY or name another platform without disturbing the application they run in.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
