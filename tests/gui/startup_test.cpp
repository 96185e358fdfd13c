// Start-up lets the event loop run once after the splash, the main window and
// 综合选号 show. A close of the main window or 退出 in any of those passes ends
// the program as it does once start-up is over: the loop returns 0 by itself,
// no window is left, the database and the settings are as before.
#include "app/gui/window_registry.h"
#include "controls.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/frm_splash.h"
#include "shell/gui/startup.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "test_draws.h"
#include "window_env.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

enum class Pass
{
    MainShown,
    WheelShown,
    AfterStartup
};
enum class Ask
{
    Close,
    Exit
};

const QString kWheel = QStringLiteral("frmWheel");

bool splashUp()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmSplash*>(w) && w->isVisible())
            return true;
    return false;
}

// Where start-up stands, seen from a pass of the event loop.
bool reached(Pass pass)
{
    frmMain* main = frmMain::instance();
    if (!main || !main->isVisible())
        return false;
    QWidget* wheel = WindowRegistry::instance().find(kWheel);
    switch (pass) {
    case Pass::MainShown:
        return !wheel;
    case Pass::WheelShown:
        return wheel && wheel->isVisible() && splashUp();
    case Pass::AfterStartup:
        return wheel && wheel->isVisible() && !splashUp();
    }
    return false;
}

QStringList shownWindows()
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << QString::fromLatin1(w->metaObject()->className());
    return out;
}

// The draw database as a user would find it: whole, with every draw.
QString databaseState()
{
    QString state;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("startup_check"));
        db.setDatabaseName(DrawDatabase::defaultPath());
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                state = q.value(0).toString();
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM [全国3D彩]")) && q.next())
                state += QStringLiteral(", %1 draws").arg(q.value(0).toInt());
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("startup_check"));
    return state;
}

QMap<QString, QString> settingsState()
{
    QSettings s;
    QMap<QString, QString> out;
    for (const QString& key : s.allKeys())
        out[key] = s.value(key).toString();
    return out;
}

// 退出 chosen in the menu 数据录入. At the first pass after the main window
// shows, nothing of it is laid out or active yet, so neither a click nor a
// mnemonic reaches the item: the item is triggered as the menu triggers it.
void chooseExit(frmMain& main)
{
    QAction* exit = main.action(QStringLiteral("m_exit"));
    if (!exit || !exit->isEnabled())
        qFatal("chooseExit: 退出 cannot be chosen");
    exit->trigger();
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        QVERIFY(testenv::storeDraws(testenv::spreadDraws(300)));
        QSettings().setValue(QStringLiteral("Setup/TableName"), QStringLiteral("全国3D彩"));
        QSettings().setValue(QStringLiteral("Setup/NoNum"), QStringLiteral("3"));
        WindowRegistry::instance().reset();
        registerAllWindows();
    }

    void cleanup()
    {
        // After 退出 the windows are still there, as they are when the process ends.
        delete frmMain::instance();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmSplash*>(w))
                delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WindowRegistry::instance().reset();
    }

    void endsWhenAskedAtEachPass_data()
    {
        QTest::addColumn<Pass>("pass");
        QTest::addColumn<Ask>("ask");
        QTest::newRow("close, main window shown") << Pass::MainShown << Ask::Close;
        QTest::newRow("close, 综合选号 shown") << Pass::WheelShown << Ask::Close;
        QTest::newRow("close, after start-up") << Pass::AfterStartup << Ask::Close;
        QTest::newRow("退出, main window shown") << Pass::MainShown << Ask::Exit;
        QTest::newRow("退出, 综合选号 shown") << Pass::WheelShown << Ask::Exit;
        QTest::newRow("退出, after start-up") << Pass::AfterStartup << Ask::Exit;
    }

    void endsWhenAskedAtEachPass()
    {
        QFETCH(Pass, pass);
        QFETCH(Ask, ask);
        const QString databaseBefore = databaseState();
        QCOMPARE(databaseBefore, QStringLiteral("ok, 300 draws"));
        const QMap<QString, QString> settingsBefore = settingsState();

        // A 0 ms timer runs at every pass of the loop, start-up's own included.
        bool asked = false;
        bool wheelBuiltBefore = false;
        QTimer user;
        user.setInterval(0);
        connect(&user, &QTimer::timeout, this, [&] {
            if (asked || !reached(pass))
                return;
            asked = true;
            user.stop();
            wheelBuiltBefore = WindowRegistry::instance().find(kWheel) != nullptr;
            if (ask == Ask::Close)
                frmMain::instance()->close();
            else
                chooseExit(*frmMain::instance());
        });
        user.start();
        // A program that did not end by itself is stopped with a code of its own.
        bool stoppedByTest = false;
        QTimer stop;
        stop.setSingleShot(true);
        connect(&stop, &QTimer::timeout, this, [&] {
            stoppedByTest = true;
            QCoreApplication::exit(99);
        });
        stop.start(15000);

        const int code = runProgram();

        QVERIFY2(asked, "the pass never came");
        QVERIFY2(!stoppedByTest, "the program did not end by itself");
        QCOMPARE(code, 0);
        // Start-up goes no further once asked to end.
        if (!wheelBuiltBefore)
            QVERIFY(!WindowRegistry::instance().find(kWheel));
        if (ask == Ask::Close)
            QCOMPARE(shownWindows(), QStringList());
        else
            QVERIFY(!splashUp());
        QCOMPARE(databaseState(), databaseBefore);
        QCOMPARE(settingsState(), settingsBefore);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
