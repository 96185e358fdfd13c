/*
 * Turns the stored texts of section "Setup" into the start-up state. readSetup reads the three
 * keys, and convertSetup applies the defaults and range rules. helpFilePath gives the help file's
 * place under the program folder.
 */
#include "shell/core/startup_settings.h"

#include "app/core/program_folder.h"
#include "app/core/runtime.h"
#include "app/core/settings.h"
#include "store/core/play_name.h"

SetupState convertSetup(const std::optional<QString>& tableName, const std::optional<QString>& noNum,
                        const std::optional<QString>& showTry)
{
    SetupState s;
    s.tableName = tableName.value_or(QString());
    // A missing, empty, Beijing-play or invalid name falls back to the national play. Its noNum is
    // then fixed at 3, whatever NoNum holds.
    if (s.tableName.isEmpty() || s.tableName == kBeijingPlay || !isValidPlayName(s.tableName)) {
        s.tableName = kNationalPlay;
        s.noNum = 3;
    } else {
        const auto v = rt::numericValue(noNum.value_or(QStringLiteral("0")));
        s.noNum = v ? rt::floorInt16(*v).value_or(0) : 0;
    }
    // A missing key or the exact text "0" gives 0; any other text gives 1.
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
