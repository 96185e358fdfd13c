/*
 * Tests the main window: its caption and status panels, the names of its menu and toolbar actions,
 * opening child windows into the MDI area, tiling and icon arrangement, the about dialog's layout,
 * panel clicks, the calculator notice and the splash window. Child windows come from factories
 * registered with the WindowRegistry under a form name, and the main window's commands look them
 * up there. init resets the environment and the registry before each slot, so no registration from
 * one test reaches the next. A request for a window that is already open, or still being built,
 * brings up that window instead of building a second one.
 */
#include "app/core/globals.h"
#include "app/gui/message_box.h"
#include "app/gui/outside_program.h"
#include "app/gui/window_registry.h"
#include "controls.h"
#include "modal_driver.h"
#include "shell/gui/frm_about.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/frm_splash.h"
#include "shell/gui/startup.h"
#include "test_env.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {
// Counts how often it is constructed, so a test can tell whether a request built a new window.
class Probe : public QWidget
{
public:
    static int created;
    Probe() { ++created; }
};
int Probe::created = 0;

// Lets events run, as a window building behind a progress window does.
void yieldUntil(const bool& done)
{
    // QTRY_VERIFY keeps processing events until done turns true or the wait times out; a factory
    // calls this to yield the way a slow window does.
    QTRY_VERIFY(done);
}

// Opens the menu-bar menu `menu` with a click on its title and clicks its
// item `item`, as a user chooses a command.
void chooseMenuItem(frmMain& w, const char* menu, const char* item)
{
    QMenuBar* bar = w.menuBar();
    QAction* title = w.findChild<QAction*>(QLatin1String(menu));
    // Each check fails with the menu or item name, which shows which lookup went wrong.
    QVERIFY2(title && title->menu(), menu);
    // A click on the title's centre in the bar opens that menu, as a user would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* opened = title->menu();
    QVERIFY2(opened->isVisible(), menu);
    QAction* a = w.action(QLatin1String(item));
    // The item must belong to the opened menu, not merely exist somewhere in the window.
    QVERIFY2(a && opened->actions().contains(a), item);
    QTest::mouseClick(opened, Qt::LeftButton, {}, opened->actionGeometry(a).center());
}

// A control's rectangle in the coordinates of its window.
QRect inWindow(const QWidget* c)
{
    // Mapping into the window puts labels from nested layouts into one coordinate system, so their
    // rectangles can be compared.
    return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size());
}
} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        WindowRegistry::instance().reset();
    }

    void captionAndPanels()
    {
        gTableName = QStringLiteral("全国3D彩");
        frmMain w;
        QCOMPARE(w.windowTitle(), QStringLiteral("3D彩青禾2.90 [当前玩法：全国3D彩]"));
        // Panel 1's text ends in four spaces, after the play name taken from gTableName.
        QCOMPARE(w.panel(1)->text(), QStringLiteral("当前玩法：全国3D彩    "));
        QVERIFY(w.panel(2)->text().startsWith(QStringLiteral("日期：")));
        // panel2For takes the date and the locale as arguments, so the text can be checked without
        // depending on today's date.
        QCOMPARE(frmMain::panel2For(QDate(2026, 3, 5), QLocale(QLocale::Chinese, QLocale::China)),
                 QStringLiteral("日期：2026年3月5日  周四    "));
        QCOMPARE(w.size(), QSize(800, 600));
        gTableName = QStringLiteral("七星彩排列3");
        // refreshActivePlay reads gTableName again and rebuilds the caption.
        w.refreshActivePlay();
        QCOMPARE(w.windowTitle(), QStringLiteral("3D彩青禾2.90 [当前玩法：七星彩排列3]"));
    }

    void menusAndToolbarCarryTheSystemNames()
    {
        frmMain w;
        const std::pair<const char*, const char*> items[] = {
            {"m_basedata", "基本数据"},  {"m_read", "数据导入"},       {"printsetup", "打印设置"},
            {"m_exit", "退出(&X)"},      {"m_anachart", "图形分析"},   {"m_anagrid", "表格分析"},
            {"m_yiloulist", "遗漏列表"}, {"m_follow", "跟随选号"},     {"m_dxyilou", "单选遗漏"},
            {"m_zxyilou", "组选遗漏"},   {"m_SmartWheel", "过滤缩水"}, {"m_setup", "玩法设置"},
            {"m_calc", "计算器"},        {"m_touzi", "投资计划"},      {"m_upgrade", "在线更新"},
            {"m_hor", "水平平铺(&T)"},   {"m_ver", "垂直平铺(&V)"},    {"m_cas", "层叠(&C)"},
            {"m_arr", "排列图标(&A)"},   {"m_help_content", "内容"},   {"m_help_about", "关于..."}};
        for (const auto& [name, caption] : items) {
            QAction* a = w.action(QString::fromLatin1(name));
            QVERIFY2(a, name);
            QCOMPARE(a->text(), QString::fromUtf8(caption));
        }
        QAction* tb = w.findChild<QAction*>(QStringLiteral("AnaGrid"));
        QVERIFY(tb);
        QCOMPARE(tb->toolTip(), QStringLiteral("表格分析"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("upgrade"))->toolTip(), QStringLiteral("在线更新开奖数据"));
        // A window that is not part of the build leaves its command disabled.
        QVERIFY(!w.action(QStringLiteral("m_anagrid"))->isEnabled());
        QVERIFY(w.action(QStringLiteral("m_calc"))->isEnabled());
    }

    void secondRequestActivatesTheOpenWindow()
    {
        Probe::created = 0;
        // The factory is registered before the window is built, so the command comes up enabled.
        WindowRegistry::instance().registerChild(QStringLiteral("frmAnaGrid"), [] { return new Probe; });
        frmMain w;
        w.show();
        QVERIFY(w.action(QStringLiteral("m_anagrid"))->isEnabled());
        // The menu command and the toolbar key lead to the same form, so only one Probe is built
        // and it shows maximized.
        w.runCommand(QStringLiteral("m_anagrid"));
        w.toolbarClick(QStringLiteral("AnaGrid"));
        QCOMPARE(Probe::created, 1);
        QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
        QVERIFY(w.mdiArea()->subWindowList().first()->isMaximized());
        // An unknown toolbar key is ignored and builds nothing.
        w.toolbarClick(QStringLiteral("no such key"));
        QCOMPARE(Probe::created, 1);
        // Closing the analysis windows, then a new request loads it afresh.
        UnloadAnaForms();
        QVERIFY(!WindowRegistry::instance().find(QStringLiteral("frmAnaGrid")));
        w.runCommand(QStringLiteral("m_anagrid"));
        QCOMPARE(Probe::created, 2);
    }

    // A window may yield to the event loop while it builds (the analysis
    // window does behind its progress window); requests meanwhile bring no
    // second window, and it cannot be closed before it is there.
    void requestsWhileTheWindowIsBuiltBringNoSecond()
    {
        Probe::created = 0;
        WindowRegistry& reg = WindowRegistry::instance();
        frmMain w;
        w.show();
        bool requested = false;
        QWidget* foundWhileBuilt = nullptr;
        bool closedWhileBuilt = false;
        reg.registerChild(QStringLiteral("frmAnaGrid"), [&] {
            auto* p = new Probe;
            // Only the first build yields: it posts a zero-delay timer and waits, so the timer's
            // requests run while the factory has not yet returned.
            if (Probe::created == 1) {
                QTimer::singleShot(0, &w, [&] {
                    w.runCommand(QStringLiteral("m_anagrid"));
                    w.toolbarClick(QStringLiteral("AnaGrid"));
                    foundWhileBuilt = reg.find(QStringLiteral("frmAnaGrid"));
                    closedWhileBuilt = reg.closeChild(QStringLiteral("frmAnaGrid"));
                    requested = true;
                });
                yieldUntil(requested);
            }
            return p;
        });
        w.runCommand(QStringLiteral("m_anagrid"));
        QVERIFY(requested);
        QCOMPARE(Probe::created, 1);
        // While the window is being built, find returns null and closeChild returns false.
        QVERIFY(!foundWhileBuilt);
        QVERIFY(!closedWhileBuilt);
        QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
        QWidget* shown = reg.find(QStringLiteral("frmAnaGrid"));
        QVERIFY(shown);
        // Once shown, a request brings the same window.
        w.toolbarClick(QStringLiteral("AnaGrid"));
        QCOMPARE(reg.find(QStringLiteral("frmAnaGrid")), shown);
        QCOMPARE(Probe::created, 1);
        // Closing it leaves none; the next request builds it afresh.
        QVERIFY(reg.closeChild(QStringLiteral("frmAnaGrid")));
        // The closed window is deleted later, so the deferred deletes are flushed before checking
        // that it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!reg.find(QStringLiteral("frmAnaGrid")));
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        w.runCommand(QStringLiteral("m_anagrid"));
        QCOMPARE(Probe::created, 2);
        QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
    }

    // 水平平铺 stacks the shown windows in equal bands of the full width,
    // 垂直平铺 sets them side by side; a minimised window keeps its place.
    void tilingSharesTheAreaAmongTheShownWindows()
    {
        WindowRegistry& reg = WindowRegistry::instance();
        for (const char* name : {"frmAnaGrid", "frmAnaChart", "frmYiLouList"})
            reg.registerChild(
                QString::fromLatin1(name), [] { return new Probe; }, false);
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* command : {"m_anagrid", "m_anachart", "m_yiloulist"})
            w.runCommand(QString::fromLatin1(command));
        const QList<QMdiSubWindow*> subs = w.mdiArea()->subWindowList();
        QCOMPARE(subs.size(), 3);
        // The third window is minimised before tiling, so only two share the area.
        subs[2]->showMinimized();
        const QRect minimised = subs[2]->geometry();
        const QSize area = w.mdiArea()->viewport()->size();

        w.runCommand(QStringLiteral("m_hor"));
        // The two shown windows split the viewport height; with a viewport 500 high, they would
        // sit at y 0 and y 250, each 250 high.
        QCOMPARE(subs[0]->geometry(), QRect(0, 0, area.width(), area.height() / 2));
        QCOMPARE(subs[1]->geometry(), QRect(0, area.height() / 2, area.width(), area.height() / 2));
        QVERIFY(subs[2]->isMinimized());
        QCOMPARE(subs[2]->geometry(), minimised);

        w.runCommand(QStringLiteral("m_ver"));
        QCOMPARE(subs[0]->geometry(), QRect(0, 0, area.width() / 2, area.height()));
        QCOMPARE(subs[1]->geometry(), QRect(area.width() / 2, 0, area.width() / 2, area.height()));
        QVERIFY(subs[2]->isMinimized());
    }

    // 排列图标 lines the minimised windows up side by side along the bottom
    // edge, wherever they were moved; a shown window stays where it is.
    void arrangeIconsLinesTheMinimisedWindowsUpAlongTheBottom()
    {
        WindowRegistry& reg = WindowRegistry::instance();
        const char* names[] = {"frmAnaGrid", "frmAnaChart", "frmYiLouList", "frmFollow"};
        for (const char* name : names)
            reg.registerChild(
                QString::fromLatin1(name), [] { return new Probe; }, false);
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* command : {"m_anagrid", "m_anachart", "m_yiloulist", "m_follow"})
            w.runCommand(QString::fromLatin1(command));
        const QList<QMdiSubWindow*> subs = w.mdiArea()->subWindowList();
        QCOMPARE(subs.size(), 4);
        // The shown window gets a fixed geometry so the test can check that arranging leaves it
        // where it is.
        subs[3]->setGeometry(200, 40, 300, 200);
        const QRect shown = subs[3]->geometry();
        // Minimised, then dragged about, partly over one another.
        for (int i = 0; i < 3; ++i) {
            subs[i]->showMinimized();
            // The three minimised windows are moved to (30,20), (50,35) and (70,50), partly over
            // one another.
            subs[i]->move(30 + 20 * i, 20 + 15 * i);
        }
        // Lets the moves settle before the menu is opened.
        QApplication::processEvents();

        chooseMenuItem(w, "m_window", "m_arr");
        QApplication::processEvents();
        QList<QRect> icons;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(subs[i]->isMinimized());
            icons << subs[i]->geometry();
        }
        // Sorted by x, because only their positions are checked, not the order the windows are
        // placed in.
        std::sort(icons.begin(), icons.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
        const int bottom = w.mdiArea()->viewport()->height();
        QCOMPARE(icons.first().x(), 0);
        for (int i = 0; i < icons.size(); ++i) {
            // Each icon's bottom edge lies on the viewport's bottom, and each starts right of the
            // previous one's right edge, so gaps are allowed but overlaps are not.
            QCOMPARE(icons[i].y() + icons[i].height(), bottom);
            if (i > 0)
                QVERIFY2(icons[i].left() > icons[i - 1].right(),
                         qPrintable(QStringLiteral("icon at x=%1 overlaps the one at x=%2")
                                        .arg(icons[i].x())
                                        .arg(icons[i - 1].x())));
        }
        QVERIFY(!subs[3]->isMinimized());
        QCOMPARE(subs[3]->geometry(), shown);
    }

    // 关于 of the 帮助 menu: the maker's link lies below the version text and
    // clear of the picture, inside the dialog as it shows.
    void aboutShowsTheLinkBelowTheVersion()
    {
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QRect dialog, picture, version, link;
        bool linkShown = false;
        // The handler runs while the dialog is modal; rect() is in the dialog's own coordinates,
        // the same as inWindow gives for its labels.
        const auto about = testenv::whenModal<frmAbout>(QStringLiteral("the about dialog"), [&](frmAbout& d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            dialog = d.rect();
            // The picture is taken to be whichever label carries a pixmap.
            for (const QLabel* l : d.findChildren<QLabel*>())
                if (!l->pixmap().isNull())
                    picture = inWindow(l);
            version = inWindow(testenv::control<QLabel>(d, "lblVersion"));
            const QLabel* lblLink = testenv::control<QLabel>(d, "lblLink");
            link = inWindow(lblLink);
            linkShown = lblLink->isVisible();
            // command1 closes the dialog, so the menu click returns and about.ran() can be
            // checked.
            QTest::mouseClick(testenv::control<QPushButton>(d, "command1"), Qt::LeftButton);
        });
        chooseMenuItem(w, "m_help", "m_help_about");
        QVERIFY(about.ran());
        QVERIFY(!picture.isEmpty());
        QVERIFY(linkShown);
        QVERIFY2(link.top() > version.bottom(),
                 qPrintable(QStringLiteral("link top %1, version bottom %2").arg(link.top()).arg(version.bottom())));
        QVERIFY(!link.intersects(picture));
        QVERIFY(dialog.contains(link));
    }

    void panelFourOpensTheMakersPage()
    {
        frmMain w;
        w.show();
        // Clicks on panels 1 and 3 send no request; only panel 4 records one, which starts with
        // "open:".
        QTest::mouseClick(w.panel(1), Qt::LeftButton);
        QTest::mouseClick(w.panel(3), Qt::LeftButton);
        QVERIFY(OutsideProgram::requests().isEmpty());
        QTest::mouseClick(w.panel(4), Qt::LeftButton);
        QCOMPARE(OutsideProgram::requests().size(), 1);
        QVERIFY(OutsideProgram::requests().first().startsWith(QStringLiteral("open:")));
    }

    void calculatorMissingGivesANotice()
    {
        // With this mode, the calc request is recorded and a single 系统提示 notice follows it.
        OutsideProgram::setTestMode(true, false);
        frmMain w;
        w.runCommand(QStringLiteral("m_calc"));
        QCOMPARE(OutsideProgram::requests(), QStringList{QStringLiteral("calc")});
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
    }

    void splashOpensTheDrawTableOnce()
    {
        // The database is created before the splash window opens the draw table.
        testenv::createDatabase();
        gTableName = QStringLiteral("全国3D彩");
        auto* s = new frmSplash;
        // The guard tracks the splash window, since it is created on the heap and may delete
        // itself.
        QPointer<frmSplash> guard(s);
        s->show();
        // The first processEvents shows the window and the second handles its activation; the
        // activation opens the draw table only once and starts a 2000 ms timer.
        QCoreApplication::processEvents();
        s->activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(s->activatedOnce());
        QCOMPARE(s->drawTableOpenings(), 1);
        QVERIFY(s->timer()->isActive());
        QCOMPARE(s->timer()->interval(), 2000);
        s->close();
        QCoreApplication::processEvents();
    }
};

// QTEST_MAIN creates the application object, which the widgets and the event loop need.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
