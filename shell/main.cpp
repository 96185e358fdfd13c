/*
 * Starts the program: application setup, window registration, then start-up and the event loop.
 */
#include "shell/gui/application.h"
#include "shell/gui/startup.h"
#include "shell/gui/window_factories.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    registerAllWindows();
    return runProgram();
}
