#pragma once
// What start-up reads before it shows a window: the active play from section
// "Setup" and the help file's place.

#include <QString>

#include <cstdint>
#include <optional>

// The active play as start-up takes it from section "Setup".
struct SetupState
{
    QString tableName;
    std::int16_t noNum = 0;
    std::int16_t showTry = 0;
    friend bool operator==(const SetupState&, const SetupState&) = default;
};

// Start-up's conversion of the stored texts (nothing = key missing). A stored
// play name that cannot be a table name counts as an empty one; a "NoNum" that
// is not a number or leaves the 16-bit range gives 0.
SetupState convertSetup(const std::optional<QString>& tableName, const std::optional<QString>& noNum,
                        const std::optional<QString>& showTry);

// Reads section "Setup" and converts it.
SetupState readSetup();

// The help file under the program folder.
QString helpFilePath();
