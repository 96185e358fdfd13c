#pragma once

#include <QString>

// The folder that holds the system's data (data/, Result/, filter/, the bet
// sheet): $QUORVANE_HOME when set, else the executable's folder when it is
// writable, else the per-user data folder. No trailing separator.
QString programFolder();

// programFolder() followed by a relative part that begins with "/" (the
// system's "\data\lott.db" is written "/data/lott.db").
QString programPath(const QString& relative);

// Tests point the program folder elsewhere without touching the environment.
void setProgramFolderForTesting(const QString& folder);
