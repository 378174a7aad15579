/*
 * Starts the Qt program: the bus call comes before QApplication, the form before the event loop.
 */
#include <QApplication>

#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    qelvaran::ui::avoidSessionBusAutolaunch();
    QApplication application(argc, argv);
    qelvaran::ui::prepareApplication(application);
    qelvaran::ui::Form1 form;
    form.start();
    return QApplication::exec();
}
