// The analysis table, the omission list and the online update while their
// work yields to the event loop: at the first yield, each command a user can
// reach in turn. A refused command changes nothing; the work ends with the
// result it has undisturbed; nothing crashes (the suite also runs under the
// sanitizers).
#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/window_work.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "grid_rows.h"
#include "local_http_server.h"
#include "modal_driver.h"
#include "omission_lists/gui/frm_yi_lou_list.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "store/gui/frm_upgrade.h"
#include "tables/gui/frm_ana_grid.h"
#include "test_draws.h"
#include "window_env.h"
#include "work_yield.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

using testenv::control;

namespace {

QString path(const char* name)
{
    return testenv::programDir() + QLatin1Char('/') + QLatin1String(name);
}

// The main window with the draws stored, 综合选号 open as after start-up and
// one child window open in it.
class Fixture
{
public:
    Fixture(const char* command, const char* window)
    {
        testenv::reset();
        ok = testenv::storeDraws(testenv::spreadDraws(300));
        WindowRegistry::instance().reset();
        registerAllWindows();
        main = std::make_unique<frmMain>();
        main->resize(1024, 768);
        main->show();
        main->runCommand(QStringLiteral("m_SmartWheel"));
        main->runCommand(QString::fromLatin1(command));
        w = WindowRegistry::instance().find(QString::fromLatin1(window));
        ok = ok && w;
        name = QString::fromLatin1(window);
        MessageBox::clearShown();
    }
    ~Fixture()
    {
        main.reset();
        testenv::reset();
    }

    FlexGrid* grid() const { return control<FlexGrid>(*w, "MSFG1"); }
    QAction* tool(const char* key) const { return control<QAction>(*w, QString::fromLatin1(key)); }
    QWidget* wheel() const { return WindowRegistry::instance().find(QStringLiteral("frmWheel")); }
    XpCmdButton* wheelButton(const char* name) const { return control<XpCmdButton>(wheel(), name); }
    QAction* mainTool(const char* key) const { return control<QAction>(*main, QString::fromLatin1(key)); }
    bool stillOpen() const { return w && WindowRegistry::instance().find(name) == w && w->isVisible(); }

    bool ok = false;
    std::unique_ptr<frmMain> main;
    QPointer<QWidget> w;
    QString name;
};

// A command a user can reach while a window with a toolbar works, and
// whether it is refused. Where a control can show the refusal, it is
// disabled while the work runs and as it was before once the work ends.
struct Command
{
    const char* name;
    std::function<void(Fixture&)> press;
    bool refused = true;
    std::function<QObject*(Fixture&)> shown = nullptr;
};

bool enabled(const QObject* c)
{
    if (const auto* w = qobject_cast<const QWidget*>(c))
        return w->isEnabled();
    return qobject_cast<const QAction*>(c)->isEnabled();
}

// A toolbar button of the working window.
Command tool(const char* name, const char* key, std::function<void(Fixture&)> before = nullptr)
{
    return {name,
            [key, before](Fixture& f) {
                if (before)
                    before(f);
                testenv::press(f.tool(key));
            },
            true, [key](Fixture& f) { return f.tool(key); }};
}

void rightPress(FlexGrid* g)
{
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(1, 0)).center());
    QTest::mouseRelease(g->viewport(), Qt::RightButton);
}

// The commands the two list windows share: their toolbar, their close
// button and their grid's menu.
std::vector<Command> toolbarCommands(const char* listButton)
{
    return {
        {"another list", [listButton](Fixture& f) { control<QRadioButton>(*f.w, listButton)->click(); }},
        tool("刷新", "refresh"),
        tool("导出", "export", [](Fixture&) { FileDialog::setNextFileName(path("during.txt")); }),
        tool("打印", "print"),
        tool("关闭", "close"),
        {"window close", [](Fixture& f) { f.w->parentWidget()->close(); }},
        {"grid menu", [](Fixture& f) { rightPress(f.grid()); }},
        // Commands of other windows that no long work lets run.
        {"综合选号's 投注", [](Fixture& f) { QTest::mouseClick(f.wheelButton("cmdSelectNo"), Qt::LeftButton); }, true,
         [](Fixture& f) { return f.wheelButton("cmdSelectNo"); }},
        {"综合选号's 关闭", [](Fixture& f) { QTest::mouseClick(f.wheelButton("cmdClose"), Qt::LeftButton); }, true,
         [](Fixture& f) { return f.wheelButton("cmdClose"); }},
        {"玩法设置", [](Fixture& f) { testenv::press(f.mainTool("playsetup")); }, true,
         [](Fixture& f) { return f.mainTool("playsetup"); }},
        {"退出", [](Fixture& f) { testenv::press(f.mainTool("exit")); }, true,
         [](Fixture& f) { return f.main->action(QStringLiteral("m_exit")); }},
    };
}

std::vector<Command> analysisCommands()
{
    std::vector<Command> c = toolbarCommands("Option1_2");
    c.push_back(tool("查找", "find"));
    c.push_back({"Enter in 起始期号",
                 [](Fixture& f) { QTest::keyClick(control<QComboBox>(*f.w, "txtStart"), Qt::Key_Return); }});
    c.push_back(
        {"Enter in 终止期号", [](Fixture& f) { QTest::keyClick(control<QComboBox>(*f.w, "txtEnd"), Qt::Key_Return); }});
    c.push_back({"other tab", [](Fixture& f) { control<QTabWidget>(*f.w, "SSTab1")->setCurrentIndex(1); }, false});
    return c;
}

std::vector<Command> omissionCommands()
{
    std::vector<Command> c = toolbarCommands("Option1_5");
    // The number type is read before the list's wait message lets events run.
    c.push_back({"组六", [](Fixture& f) { control<QRadioButton>(*f.w, "opType", 1)->click(); }, false});
    // The period box takes digits; Enter does nothing there.
    c.push_back({"Enter in 期数",
                 [](Fixture& f) { QTest::keyClick(control<QComboBox>(*f.w, "cboLS"), Qt::Key_Return); }, false});
    return c;
}

// The list of `option` as the window builds it undisturbed.
QStringList undisturbed(const char* command, const char* window, const char* option)
{
    Fixture f(command, window);
    if (!f.ok)
        return {};
    control<QRadioButton>(*f.w, option)->click();
    return testgrid::lines(*f.grid());
}

// Starts the list of `option`, presses `c` at its first yield and checks that
// the list ends as undisturbed and that a refused command did nothing: no
// window or menu came up, no file was asked for, the window and 综合选号 are
// open, 综合选号's bets are as they were, the list being built stays
// selected, the hourglass stays. A command with a control showed the refusal.
void pressAtTheFirstYield(const char* command, const char* window, const char* option, const Command& c,
                          const QStringList& expected)
{
    Fixture f(command, window);
    QVERIFY(f.ok);
    QObject* shown = c.shown ? c.shown(f) : nullptr;
    QVERIFY(!shown || enabled(shown));
    const QStringList betsBefore = testgrid::lines(*control<FlexGrid>(f.wheel(), "ms3"));
    QStringList cameUp;
    bool hourglassStayed = false, shownRefused = false;
    testenv::AtFirstYield during([&] {
        shownRefused = shown && !enabled(shown);
        testenv::WindowWatch watch;
        c.press(f);
        hourglassStayed = QApplication::overrideCursor() != nullptr;
        cameUp = watch.seen();
    });
    control<QRadioButton>(*f.w, option)->click();
    QVERIFY(during.ran());
    QVERIFY(f.w);
    QCOMPARE(testgrid::lines(*f.grid()), expected);
    if (shown) {
        QVERIFY2(shownRefused, "the command looked enabled while it was refused");
        QVERIFY2(enabled(shown), "the command stayed disabled after the work");
    }
    if (!c.refused)
        return;
    QCOMPARE(cameUp, QStringList());
    QVERIFY(f.stillOpen());
    QVERIFY(f.wheel() && f.wheel()->isVisible());
    QCOMPARE(testgrid::lines(*control<FlexGrid>(f.wheel(), "ms3")), betsBefore);
    QVERIFY(control<QRadioButton>(*f.w, option)->isChecked());
    QVERIFY(hourglassStayed);
    QVERIFY(MessageBox::shown().empty());
    // A file name still queued was never asked for.
    if (c.name == std::string_view("导出"))
        QCOMPARE(FileDialog::getSaveFileName(nullptr, QString(), QString(), QString()), path("during.txt"));
}

void addCommandRows(const std::vector<Command>& commands)
{
    QTest::addColumn<int>("command");
    for (int i = 0; i < int(commands.size()); ++i)
        QTest::newRow(commands[std::size_t(i)].name) << i;
}

const QByteArray kPathOne = "/3d/3Dhistory.php?p=1";

QByteArray resultsPage()
{
    QString rows;
    for (int issue = 2024305; issue >= 2024300; --issue)
        rows += QStringLiteral("<tr><td align=center>%1</td><td align=center>2024-11-01</td>"
                               "<td align=center>%2</td></tr>\n")
                    .arg(issue)
                    .arg((issue * 7) % 1000, 3, 10, QLatin1Char('0'));
    return (QStringLiteral("<html><head><title>福彩3D开奖历史</title></head><body><table>\n") + rows +
            QStringLiteral("</table></body></html>"))
        .toUtf8();
}

} // namespace

class WindowWorkTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testenv::reset(); }

    // 和值合值分析 built while the window shows 综合分析.
    void analysisTableAtTheFirstYield_data() { addCommandRows(analysisCommands()); }
    void analysisTableAtTheFirstYield()
    {
        QFETCH(int, command);
        static const QStringList expected = undisturbed("m_anagrid", "frmAnaGrid", "Option1_0");
        QVERIFY(expected.size() > 10);
        pressAtTheFirstYield("m_anagrid", "frmAnaGrid", "Option1_0", analysisCommands()[std::size_t(command)],
                             expected);
    }

    // 合值 built while the window shows 和值.
    void omissionListAtTheFirstYield_data() { addCommandRows(omissionCommands()); }
    void omissionListAtTheFirstYield()
    {
        QFETCH(int, command);
        static const QStringList expected = undisturbed("m_yiloulist", "frmYiLouList", "Option1_6");
        QVERIFY(expected.size() > 5);
        pressAtTheFirstYield("m_yiloulist", "frmYiLouList", "Option1_6", omissionCommands()[std::size_t(command)],
                             expected);
    }

    // Works of two windows that overlap, one starting inside the other or
    // ending before it: a command shows disabled while any work that refuses
    // it runs, and then has exactly the state it had before the first.
    void overlappingWorksGiveEachCommandItsOwnStateBack()
    {
        QWidget one, two;
        QPushButton own(&one), keptOff(&one), list(&two);
        QAction action(&two);
        keptOff.setEnabled(false);
        WindowWork::markCommand(&own);
        WindowWork::markCommand(&keptOff);
        WindowWork::markCommand(&list, WindowWork::Refused::WhileAnyWorkRuns);
        WindowWork::markCommand(&action, WindowWork::Refused::WhileAnyWorkRuns);
        const auto states = [&] {
            return QList<bool>{own.isEnabled(), keptOff.isEnabled(), list.isEnabled(), action.isEnabled()};
        };

        auto first = std::make_unique<WindowWork>(&one);
        QCOMPARE(states(), (QList<bool>{false, false, false, false}));
        auto second = std::make_unique<WindowWork>(&two);
        // A window opened meanwhile: its command is refused from the start.
        QPushButton late(&two);
        WindowWork::markCommand(&late, WindowWork::Refused::WhileAnyWorkRuns);
        QVERIFY(!late.isEnabled());
        first.reset(); // ends before the work that started inside it
        QCOMPARE(states(), (QList<bool>{true, false, false, false}));
        QVERIFY(!late.isEnabled());
        second.reset();
        QCOMPARE(states(), (QList<bool>{true, false, true, true}));
        QVERIFY(late.isEnabled());

        // Nested the other way round, and a command released during its work.
        {
            WindowWork outer(&two);
            {
                WindowWork inner(&one);
                inner.release(&own);
                QVERIFY(own.isEnabled());
                QVERIFY(!list.isEnabled());
            }
            QCOMPARE(states(), (QList<bool>{true, false, false, false}));
        }
        QCOMPARE(states(), (QList<bool>{true, false, true, true}));
    }

    // 遗漏列表 opened from the main window while 表格分析 builds its table:
    // the list's own build runs inside the table's. Meanwhile and after it,
    // the commands refused for the outer build stay disabled; after both,
    // every command is as it was, a command its window keeps disabled too.
    void nestedBuildsLeaveEachCommandAsItWas()
    {
        Fixture f("m_anagrid", "frmAnaGrid");
        QVERIFY(f.ok);
        f.mainTool("upgrade")->setEnabled(false);
        QList<QObject*> commands{f.mainTool("playsetup"), f.mainTool("upgrade"),
                                 f.mainTool("exit"),      f.main->action(QStringLiteral("m_setup")),
                                 f.tool("refresh"),       f.tool("close")};
        for (const char* name : {"cmdSelectNo", "cmdFilter", "cmdOpenResult", "cmdClose"})
            commands << f.wheelButton(name);
        QList<bool> before;
        for (QObject* c : commands)
            before << enabled(c);
        QVERIFY(before.count(false) == 1);

        QPointer<QWidget> list;
        QList<bool> afterInner;
        bool listToolbarBack = false;
        testenv::AtFirstYield during([&] {
            testenv::press(f.mainTool("YiLouList"));
            list = WindowRegistry::instance().find(QStringLiteral("frmYiLouList"));
            listToolbarBack = list && enabled(control<QAction>(*list, "refresh"));
            for (QObject* c : commands)
                afterInner << enabled(c);
        });
        control<QRadioButton>(*f.w, "Option1_0")->click();
        QVERIFY(during.ran());
        QVERIFY(list);
        QVERIFY(listToolbarBack);
        QCOMPARE(afterInner, QList<bool>(commands.size(), false));
        QList<bool> after;
        for (QObject* c : commands)
            after << enabled(c);
        QCOMPARE(after, before);
        QVERIFY(enabled(control<QAction>(*list, "refresh")));
    }

    // 在线更新 while the page is fetched: the dialog's buttons and addresses
    // wait, it stays open, the page is fetched once and its draws stored.
    void onlineUpdateAtTheFirstYield_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("在线更新") << QStringLiteral("update");
        QTest::newRow("取消") << QStringLiteral("cancel");
        QTest::newRow("address two") << QStringLiteral("address");
        QTest::newRow("Esc") << QStringLiteral("escape");
        QTest::newRow("dialog close") << QStringLiteral("close");
    }
    void onlineUpdateAtTheFirstYield()
    {
        QFETCH(QString, command);
        testenv::reset();
        testenv::createDatabase();
        {
            DrawDatabase db;
            Draw d;
            d.issue = 2024300;
            d.number = QStringLiteral("100");
            QCOMPARE(db.insertDraw(gTableName, d), DrawDatabase::WriteResult::Ok);
        }
        WindowRegistry::instance().reset();
        LocalHttpServer server(60000);
        QVERIFY(server.listen());
        server.setPage(kPathOne, {resultsPage()});
        settings::write(QStringLiteral("Update"), QStringLiteral("Host1"), server.host());
        settings::write(QStringLiteral("Update"), QStringLiteral("TimeOut"),
                        QString::number(testenv::kWaitBoundMs / 1000));
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);

        frmUpgrade d;
        d.show();
        QStringList cameUp;
        testenv::AtFirstYield during([&] {
            testenv::WindowWatch watch;
            if (command == u"update")
                control<XpCmdButton>(d, "command1")->click();
            else if (command == u"cancel")
                control<XpCmdButton>(d, "command3")->click();
            else if (command == u"address")
                control<QRadioButton>(d, "OpAddress", 1)->click();
            else if (command == u"escape")
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
            cameUp = watch.seen();
        });
        control<XpCmdButton>(d, "command1")->click();
        QVERIFY(during.ran());

        QCOMPARE(cameUp, QStringList());
        QVERIFY(d.isVisible());
        QVERIFY(control<QRadioButton>(d, "OpAddress", 0)->isChecked());
        QCOMPARE(server.requests(), QStringList{QString::fromLatin1(kPathOne)});
        QCOMPARE(MessageBox::shown().size(), std::size_t(2));
        QCOMPARE(MessageBox::shown()[1].text, QStringLiteral("已导入5条开奖数据至全国3D彩"));
        DrawDatabase db;
        QCOMPARE(db.allDraws(gTableName).value_or(Draws{}).size(), std::size_t(6));
        QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("开奖数据更新完成"));
    }
};

QTEST_MAIN(WindowWorkTest)
#include "window_work_test.moc"
