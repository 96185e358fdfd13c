/*
 * Finds the folder the program keeps its files in and builds paths below it. programFolder tries,
 * in order, a folder set for tests, the QUORVANE_HOME environment variable, the executable's
 * folder when it is writable, and the writable application data location, each without trailing
 * slashes.
 */
#include "app/core/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}

// A lone "/" is kept; "/data//" becomes "/data".
QString withoutTrailingSeparator(QString s)
{
    while (s.size() > 1 && s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}
} // namespace

void setProgramFolderForTesting(const QString& folder)
{
    overrideFolder() = withoutTrailingSeparator(folder);
}

QString programFolder()
{
    // An empty override falls through to the other sources.
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString env = qEnvironmentVariable("QUORVANE_HOME");
    if (!env.isEmpty())
        return withoutTrailingSeparator(QDir::cleanPath(env));
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (QFileInfo(exeDir).isWritable())
            return withoutTrailingSeparator(exeDir);
    }
    return withoutTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString programPath(const QString& relative)
{
    // Backslashes become slashes and a leading slash is added, so cfg\a.ini gives the folder
    // followed by "/cfg/a.ini".
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!rel.startsWith(QLatin1Char('/')))
        rel.prepend(QLatin1Char('/'));
    return programFolder() + rel;
}
