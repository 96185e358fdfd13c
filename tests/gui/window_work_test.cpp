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

// The main window with the draws stored and one child window open in it.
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
    bool stillOpen() const { return w && WindowRegistry::instance().find(name) == w && w->isVisible(); }

    bool ok = false;
    std::unique_ptr<frmMain> main;
    QPointer<QWidget> w;
    QString name;
};

// A command of a window with a toolbar, and whether it is refused.
struct Command
{
    const char* name;
    std::function<void(Fixture&)> press;
    bool refused = true;
};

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
        {"刷新", [](Fixture& f) { testenv::press(f.tool("refresh")); }},
        {"导出",
         [](Fixture& f) {
             FileDialog::setNextFileName(path("during.txt"));
             testenv::press(f.tool("export"));
         }},
        {"打印", [](Fixture& f) { testenv::press(f.tool("print")); }},
        {"关闭", [](Fixture& f) { testenv::press(f.tool("close")); }},
        {"window close", [](Fixture& f) { f.w->parentWidget()->close(); }},
        {"grid menu", [](Fixture& f) { rightPress(f.grid()); }},
    };
}

std::vector<Command> analysisCommands()
{
    std::vector<Command> c = toolbarCommands("Option1_2");
    c.push_back({"查找", [](Fixture& f) { testenv::press(f.tool("find")); }});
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
// window or menu came up, no file was asked for, the window is open, the list
// being built stays selected, the hourglass stays.
void pressAtTheFirstYield(const char* command, const char* window, const char* option, const Command& c,
                          const QStringList& expected)
{
    Fixture f(command, window);
    QVERIFY(f.ok);
    QStringList cameUp;
    bool hourglassStayed = false;
    testenv::AtFirstYield during([&] {
        testenv::WindowWatch watch;
        c.press(f);
        hourglassStayed = QApplication::overrideCursor() != nullptr;
        cameUp = watch.seen();
    });
    control<QRadioButton>(*f.w, option)->click();
    QVERIFY(during.ran());
    QVERIFY(f.w);
    QCOMPARE(testgrid::lines(*f.grid()), expected);
    if (!c.refused)
        return;
    QCOMPARE(cameUp, QStringList());
    QVERIFY(f.stillOpen());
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
