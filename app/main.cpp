/*
 * Builds the Qt application, registers window factories before Main opens any window, then runs
 * the event loop.
 */
#include "app/shell/application.h"
#include "app/shell/startup.h"
#include "app/shell/window_factories.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    registerAllWindows();
    Main();
    return QApplication::exec();
}
