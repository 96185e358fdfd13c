/*
 * Checks play names against the rules for a database identifier, puts a checked name in square
 * brackets for use as a table name, and tells the two reserved plays from all others.
 */
#include "store/core/play_name.h"

#include "app/core/runtime.h"

bool isValidPlayName(const QString& name)
{
    const QString n = rt::trim(name);
    if (n.isEmpty() || n.size() > 64)
        return false;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
        // A ] in a name would end the bracket quoting that quotedTable adds.
        if (QStringLiteral(".!`[]\"").contains(c))
            return false;
    }
    if (n.compare(QLatin1String("TableList"), Qt::CaseInsensitive) == 0)
        return false;
    if (n.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        return false;
    return true;
}

QString quotedTable(const QString& name)
{
    Q_ASSERT(isValidPlayName(name));
    return QLatin1Char('[') + name + QLatin1Char(']');
}

bool isReservedPlay(const QString& name)
{
    return name == kNationalPlay || name == kBeijingPlay;
}
