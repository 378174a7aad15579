// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(opening, "qelvaran.test.opening")

struct Caught {
    QtMsgType type;
    QString category;
    QString text;
};

std::vector<Caught>& caught() {
    static std::vector<Caught> messages;
    return messages;
}

void catchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    caught().push_back({type, QString::fromLatin1(context.category), text});
}

// Said from inside the application object's constructor, while the session opens.
void sayWhileOpening() {
    qCWarning(opening, "first, while opening");
    qCWarning(opening, "second, while opening");
}
Q_COREAPP_STARTUP_FUNCTION(sayWhileOpening)

std::ptrdiff_t countOf(const QString& text) {
    return std::ranges::count(caught(), text, &Caught::text);
}

}  // namespace

// What Qt says while the session opens is held, then passed on to the handler that was there
// before, once each and in order, with its category; that handler is back for what comes later.
TEST(OpenApplication, passesOnWhatWasHeldAndGivesTheHandlerBack) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's own debug messages too, as a user who asks for them gets them.
    qputenv("QT_LOGGING_RULES", "qt.*.debug=true");
    const QtMessageHandler before = qInstallMessageHandler(catchMessage);
    int argc = 1;
    char name[] = "application_test";
    char* argv[] = {name, nullptr};
    const auto application = qelvaran::ui::openApplication(argc, argv);
    ASSERT_NE(application, nullptr);

    qCWarning(opening, "after the session opened");
    qInstallMessageHandler(before);

    const auto first =
        std::ranges::find(caught(), QStringLiteral("first, while opening"), &Caught::text);
    ASSERT_NE(first, caught().end());
    EXPECT_EQ(first->type, QtWarningMsg);
    EXPECT_EQ(first->category, QStringLiteral("qelvaran.test.opening"));
    ASSERT_GE(caught().end() - first, 3);
    EXPECT_EQ(first[1].text, QStringLiteral("second, while opening"));
    EXPECT_EQ(caught().back().text, QStringLiteral("after the session opened"));
    for (const char* text :
         {"first, while opening", "second, while opening", "after the session opened"}) {
        EXPECT_EQ(countOf(QString::fromLatin1(text)), 1) << text;
    }
    const auto fromQt = std::ranges::count_if(caught(), [](const Caught& message) {
        return message.category.startsWith(QLatin1String("qt."));
    });
    EXPECT_GT(fromQt, 0) << "Qt's debug messages while the session opened were lost";
}
