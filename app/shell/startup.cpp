/*
 * Reads the Setup settings into the active-play globals, then brings the program up. Main makes
 * sure the draw database exists and shows the splash, the main window and, if its factory is
 * registered, the number-selection window, pumping events after each. Last, it closes the splash
 * unless it is already gone.
 */
#include "app/shell/startup.h"

#include "app/core/globals.h"
#include "app/core/program_folder.h"
#include "app/core/runtime.h"
#include "app/core/settings.h"
#include "app/gui/window_registry.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_splash.h"
#include "store/core/draw_database.h"
#include "store/core/play_name.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

#include <cmath>

// An empty, Beijing or invalid table name falls back to the national play and forces noNum to 3,
// ignoring the stored NoNum. Otherwise NoNum becomes 0 when it is not numeric or floorInt16 gives
// no value. ShowTry is 0 when absent or exactly "0", and 1 for any other text.
SetupState convertSetup(const std::optional<QString>& tableName, const std::optional<QString>& noNum,
                        const std::optional<QString>& showTry)
{
    SetupState s;
    s.tableName = tableName.value_or(QString());
    if (s.tableName.isEmpty() || s.tableName == kBeijingPlay || !isValidPlayName(s.tableName)) {
        s.tableName = kNationalPlay;
        s.noNum = 3;
    } else {
        const auto v = rt::numericValue(noNum.value_or(QStringLiteral("0")));
        s.noNum = v ? rt::floorInt16(*v).value_or(0) : 0;
    }
    s.showTry = showTry.value_or(QStringLiteral("0")) == QLatin1String("0") ? 0 : 1;
    return s;
}

SetupState readSetup()
{
    const QString section = QStringLiteral("Setup");
    const auto table = settings::read(section, QStringLiteral("TableName"));
    return convertSetup(table, settings::read(section, QStringLiteral("NoNum")),
                        settings::read(section, QStringLiteral("ShowTry")));
}

QString helpFilePath()
{
    return programPath(QStringLiteral("/quorvane_3d.chm"));
}

QString makerName()
{
    return settings::makerName();
}

QString makerUrl()
{
    return settings::makerUrl();
}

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
    // QPointer goes null if the splash is destroyed before step 8, so the close below never
    // touches a deleted widget.
    QPointer<frmSplash> splashGuard(splash);
    splash->show();
    QCoreApplication::processEvents();

    // 6. The main window.
    auto* main = new frmMain;
    main->show();
    QCoreApplication::processEvents();

    // 7. The number-selection window.
    if (WindowRegistry::instance().hasChild(QStringLiteral("frmWheel")))
        WindowRegistry::instance().openChild(QStringLiteral("frmWheel"));
    QCoreApplication::processEvents();

    // 8. The splash goes (its timer may have closed it already).
    if (splashGuard)
        splashGuard->close();
    return main;
}
