#include "shell/gui/startup.h"

#include "app/core/globals.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "shell/core/startup_settings.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/frm_splash.h"
#include "store/core/draw_database.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

QWidget* Main()
{
    // 1. The help file is opened by path from the help menu; nothing to register.
    // 2-4. Section "Setup" into the active-play globals.
    const SetupState s = readSetup();
    gTableName = s.tableName;
    gNoNum = s.noNum;
    gShowTry = s.showTry;

    QString error;
    DrawDatabase::ensureCreated(DrawDatabase::defaultPath(), &error);

    // 5. The splash, then one pass of the event loop.
    auto* splash = new frmSplash;
    QPointer<frmSplash> splashGuard(splash);
    splash->show();
    QCoreApplication::processEvents();

    // 6. The main window.
    auto* main = new frmMain;
    const LoopGuard mainGuard(main);
    // Asked to end during a pass: the main window closed (it is hidden at once,
    // deleted later) or 退出 chosen.
    const auto ending = [&] { return mainGuard.gone() || !main->isVisible() || main->exitChosen(); };
    main->show();
    QCoreApplication::processEvents();

    // 7. The number-selection window, unless the program is ending.
    if (!ending()) {
        if (WindowRegistry::instance().hasChild(QStringLiteral("frmWheel")))
            WindowRegistry::instance().openChild(QStringLiteral("frmWheel"));
        QCoreApplication::processEvents();
    }

    // 8. The splash goes (its timer may have closed it already).
    if (splashGuard)
        splashGuard->close();
    return ending() ? nullptr : main;
}

int runProgram()
{
    QTimer::singleShot(0, qApp, [] {
        // Ended during start-up: the loop ends as it would at the last
        // window's close or at 退出.
        if (!Main())
            QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
