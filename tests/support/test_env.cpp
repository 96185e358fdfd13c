/*
 * Gives each test process one temporary root folder and each test a fresh numbered subfolder of
 * it, which holds the program folder and the settings store. reset also puts back the shared
 * globals that the analyses read. init runs once and then calls reset, and reset calls init first
 * if it has not yet run, so either call may come first.
 */
#include "test_env.h"

#include "app/core/globals.h"
#include "app/core/program_folder.h"
#include "app/gui/file_dialog.h"
#include "app/gui/message_box.h"
#include "app/gui/outside_program.h"
#include "store/core/draw_database.h"

#include <QDir>
#include <QSettings>

namespace testenv {

namespace {
std::unique_ptr<QTemporaryDir> g_root;
int g_round = 0;
QString g_programDir;
} // namespace

void init()
{
    if (g_root)
        return;
    // The root is created before reset() runs, so reset's own check does not call init a second
    // time.
    g_root = std::make_unique<QTemporaryDir>();
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    OutsideProgram::setTestMode(true);
    reset();
}

void reset()
{
    if (!g_root)
        init();
    // Each call takes a new round number, so a second test works in round2 and never sees files
    // left in round1.
    ++g_round;
    const QString base = g_root->path() + QStringLiteral("/round%1").arg(g_round);
    g_programDir = base + QStringLiteral("/program");
    QDir().mkpath(g_programDir);
    QDir().mkpath(base + QStringLiteral("/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, base + QStringLiteral("/config"));
    setProgramFolderForTesting(g_programDir);
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    OutsideProgram::setTestMode(true);
    gTableName = QStringLiteral("全国3D彩");
    gNoNum = 3;
    gShowTry = 0;
    gResultNo.clear();
    gProgress = 0;
    gCancel = false;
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

void saveScreenshot(const QImage& picture, const QString& name)
{
    if (qEnvironmentVariableIsSet("QUORVANE_SCREENSHOTS"))
        picture.save(QDir::temp().filePath(name + QStringLiteral(".png")));
}

void saveScreenshot(const QPixmap& picture, const QString& name)
{
    saveScreenshot(picture.toImage(), name);
}

} // namespace testenv
