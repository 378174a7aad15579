// Runs one group of window tests, named by the first argument, on Qt's offscreen platform
// unless another platform is asked for.
#include <QApplication>
#include <QtTest>
#include <cstring>
#include <memory>

#include "text_fit_test.h"
#include "ui/application.h"
#include "window_flow_test.h"
#include "window_layout_test.h"

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    qelvaran::ui::prepareApplication(application);

    std::unique_ptr<QObject> test;
    const char* group = argc > 1 ? argv[1] : "";
    if (std::strcmp(group, "WindowLayout") == 0) {
        test = std::make_unique<WindowLayoutTest>();
    } else if (std::strcmp(group, "WindowFlow") == 0) {
        test = std::make_unique<WindowFlowTest>();
    } else if (std::strcmp(group, "TextFit") == 0) {
        test = std::make_unique<TextFitTest>();
    } else {
        std::fprintf(stderr, "usage: ui_tests WindowLayout|WindowFlow|TextFit [Qt Test options]\n");
        return 2;
    }
    // The group name is ours, the other arguments are Qt Test's.
    argv[1] = argv[0];
    return QTest::qExec(test.get(), argc - 1, argv + 1);
}
