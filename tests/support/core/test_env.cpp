/*
 * Keeps the process-wide test state: one temporary root made on first use, and a numbered round
 * folder under it for each reset, holding that round's program folder and settings store. init
 * creates the root once and resets; reset calls init when needed, so either may come first.
 * storeDraws always creates the database before inserting, so a test need not call createDatabase
 * first.
 */
#include "test_env.h"

#include "app/core/globals.h"
#include "app/core/program_folder.h"
#include "store/core/draw_database.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace testenv {

namespace {
std::unique_ptr<QTemporaryDir> g_root;
int g_round = 0;
QString g_programDir;

std::vector<void (*)()>& resetSteps()
{
    static std::vector<void (*)()> steps;
    return steps;
}
} // namespace

void init()
{
    if (g_root)
        return;
    g_root = std::make_unique<QTemporaryDir>();
    reset();
}

void reset()
{
    if (!g_root)
        init();
    // Each reset takes a new round folder (round1, round2, ...) instead of emptying the old one,
    // so files a previous test left are not in the next test's folders.
    ++g_round;
    const QString base = g_root->path() + QStringLiteral("/round%1").arg(g_round);
    g_programDir = base + QStringLiteral("/program");
    QDir().mkpath(g_programDir);
    QDir().mkpath(base + QStringLiteral("/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, base + QStringLiteral("/config"));
    setProgramFolderForTesting(g_programDir);
    gTableName = QStringLiteral("全国3D彩");
    gNoNum = 3;
    gShowTry = 0;
    gResultNo.clear();
    gProgress = 0;
    gCancel = false;
    for (void (*step)() : resetSteps())
        step();
}

void addResetStep(void (*step)())
{
    resetSteps().push_back(step);
}

QString programDir()
{
    return g_programDir;
}

QString dataPath(const QString& name)
{
    return QStringLiteral(QUORVANE_TEST_DATA) + QLatin1Char('/') + name;
}

void createDatabase()
{
    DrawDatabase::ensureCreated(DrawDatabase::defaultPath());
}

bool storeDraws(const Draws& draws)
{
    createDatabase();
    DrawDatabase db;
    return db.insertDraws(gTableName, draws).has_value();
}

} // namespace testenv
