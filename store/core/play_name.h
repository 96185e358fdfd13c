#pragma once

#include <QString>

// The plays the system itself knows.
inline const QString kNationalPlay = QStringLiteral("全国3D彩");
inline const QString kBeijingPlay = QStringLiteral("北京3D彩");
inline const QString kPick3Play = QStringLiteral("七星彩排列3");

// A play name is a database identifier: at most 64 characters after blank
// trimming, non-empty, no control character, none of . ! ` [ ] ", not the
// list table's name in any case, and no "sqlite_" prefix.
bool isValidPlayName(const QString& name);

// The play's table as a quoted identifier. Only for names that passed
// isValidPlayName (the rules forbid the quote characters).
QString quotedTable(const QString& name);

// The reserved plays cannot be deleted.
bool isReservedPlay(const QString& name);
